#ifndef PAYEEDATAMAPPER_H
#define PAYEEDATAMAPPER_H

#include "appdatamapper.h"

#include <QString>

class DataMapperBank;

// Base of the mappers of the contacts the restaurant pays (suppliers,
// agents): their table's contact and payment columns (kode, nama, alamat,
// telp, email, bank_id, norek, norek_atasnama, notes), each row read with
// its linked account as the contact's Bank.
class PayeeDataMapper : public AppDataMapper
{
    Q_OBJECT

public:
    bool createTable(int mode) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

protected:
    // Maps the shared columns of table; a mapper adds its own after them.
    PayeeDataMapper(const QString &table, DataMapperBank *bankMapper, QObject *parent);

    // The contact whose code matches without regard to case, or null.
    HYXEntity *findContactByCode(const QString &code);

private:
    DataMapperBank *m_bankMapper;
};

#endif
