#ifndef BUSINESSDATAPERUSAHAAN_H
#define BUSINESSDATAPERUSAHAAN_H

#include "hyxbusinesslogic.h"

class DataMapperDataPerusahaan;
class DataMapperImages;
class EntityDataPerusahaan;

// The company profile with its logo.
class BusinessDataPerusahaan : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { MANAGE_DATA_PERUSAHAAN = 0 };
    Q_ENUM(PERMISSIONS)

    BusinessDataPerusahaan(QObject *parent, DataMapperDataPerusahaan *mapper, DataMapperImages *imagesMapper);

    // The stored profile with its logo (the logo is the profile's child), or
    // null when none is stored. Records no error.
    EntityDataPerusahaan *getData();
    // Inserts a new profile or updates the stored one, then stores its logo.
    bool updateData(EntityDataPerusahaan *profile);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperDataPerusahaan *m_mapper;
    DataMapperImages *m_imagesMapper;
};

#endif
