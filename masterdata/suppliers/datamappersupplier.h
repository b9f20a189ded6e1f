#ifndef DATAMAPPERSUPPLIER_H
#define DATAMAPPERSUPPLIER_H

#include "payeedatamapper.h"

#include <QList>
#include <QString>

class DataMapperBank;
class EntitySupplier;
class HYXPaging;

// Table supplier, read together with each supplier's linked account.
class DataMapperSupplier : public PayeeDataMapper
{
    Q_OBJECT

public:
    DataMapperSupplier(QObject *parent, DataMapperBank *bankMapper);

    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // The supplier whose code matches without regard to case, or null.
    EntitySupplier *findByCode(const QString &code);
    // Suppliers whose code or name contains the filter, without regard to
    // case and with % and _ matched as typed; by name, then by id.
    QList<EntitySupplier *> search(const QString &filter);
    // The same search with the code text taken from the named value "kode"
    // and the name text from "nama".
    QList<EntitySupplier *> search(HYXPaging *criteria);

private:
    QList<EntitySupplier *> searchCodeOrName(const QString &kode, const QString &nama);
};

#endif
