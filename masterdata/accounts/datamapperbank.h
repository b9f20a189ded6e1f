#ifndef DATAMAPPERBANK_H
#define DATAMAPPERBANK_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityBank;

// Table bank, the chart of accounts.
class DataMapperBank : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the code and the name keep.
    static constexpr int CodeLength = 20;
    static constexpr int NameLength = 200;

    explicit DataMapperBank(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Accounts whose code or name holds the filter without regard to case,
    // in the order of creation.
    QList<EntityBank *> search(const QString &filter);
    // The account whose code matches without regard to case, or null.
    EntityBank *findByCode(const QString &code);

private:
    void initMapping();
};

#endif
