#ifndef DATAMAPPERINVOICEDETAIL_H
#define DATAMAPPERINVOICEDETAIL_H

#include "stockcard.h"
#include "stockrowmapper.h"

#include <QList>

class DataMapperInvoice;
class DataMapperItem;
class EntityInvoiceDetail;

// Table invoice_detail: the lines of sales of every kind, each read with
// its item and the item's type and unit. A line of a stock item takes its
// quantity out of stock: its stock-card row is written, rewritten and
// removed with the line, in the same transaction.
class DataMapperInvoiceDetail : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperInvoiceDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperInvoice *invoiceMapper);

    bool insert(HYXEntity *entity) override;
    // A sale's lines written together, with their stock-card rows.
    bool insertMany(const QList<HYXEntity *> &entities) override;
    bool update(HYXEntity *entity) override;
    bool remove(HYXEntity *entity) override;
    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The stored lines of the invoice, in the order they were stored. A
    // failing query gives no lines and leaves its text as the error.
    QList<EntityInvoiceDetail *> findByInvoiceId(int invoiceId);
    // The lines of all the invoices in one statement, in the order stored.
    QList<EntityInvoiceDetail *> findByInvoiceIds(const QList<int> &invoiceIds);

    // Where sales keep the lines whose stock-card rows this mapper keeps.
    static StockCard::Lines stockLines();
};

#endif
