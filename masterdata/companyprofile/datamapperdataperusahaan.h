#ifndef DATAMAPPERDATAPERUSAHAAN_H
#define DATAMAPPERDATAPERUSAHAAN_H

#include "appdatamapper.h"

class EntityDataPerusahaan;

// Table data_perusahaan; its first row is the company profile.
class DataMapperDataPerusahaan : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperDataPerusahaan(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The first row of the plain select, or null (the error text is kept
    // when the query failed).
    EntityDataPerusahaan *findFirst();

private:
    void initMapping();
};

#endif
