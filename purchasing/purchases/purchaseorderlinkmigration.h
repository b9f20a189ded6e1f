#ifndef PURCHASEORDERLINKMIGRATION_H
#define PURCHASEORDERLINKMIGRATION_H

#include "hyxmigration.h"

#include <QString>

// A purchase table's link to a purchase order becomes a foreign key: the
// rows that held 0 for "no order" hold NULL, then the key is added unless
// the table has it already (a table created with the link holds it).
class PurchaseOrderLinkMigration : public HYXMigration
{
    Q_OBJECT

public:
    bool up() override;
    void down() override;
    double version() override;

protected:
    PurchaseOrderLinkMigration(QObject *parent, const QString &table, const QString &column,
                               const QString &referencedTable);

private:
    QString m_table;
    QString m_column;
    QString m_referencedTable;
};

#endif
