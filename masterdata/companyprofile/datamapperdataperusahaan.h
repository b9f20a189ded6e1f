#ifndef DATAMAPPERDATAPERUSAHAAN_H
#define DATAMAPPERDATAPERUSAHAAN_H

#include "appdatamapper.h"

class EntityDataPerusahaan;

// Table data_perusahaan; its first row is the company profile.
class DataMapperDataPerusahaan : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the name and the numbers keep (the address is text).
    static constexpr int NameLength = 200;
    static constexpr int PhoneLength = 20;
    static constexpr int FaxLength = 20;
    static constexpr int TaxIdLength = 20;
    static constexpr int EstablishmentDateLength = 20;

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
