#ifndef DATAMAPPERINVOICEFASTFOOD_H
#define DATAMAPPERINVOICEFASTFOOD_H

#include "datamapperinvoice.h"
#include "fastfoodfilter.h"

#include <QList>
#include <QString>

class DataMapperAgent;
class DataMapperBank;
class DataMapperEmployee;
class DataMapperItem;
class DataMapperKey;
class DataMapperMember;
class EntityInvoiceFastFood;

// Table invoice_fast_food: fast-food sales. Each row ties an invoice
// header (table invoice) and its lines to the member, the guest's name,
// the waitress and the agent. A sale is written whole in one transaction
// with a "TRF" number; removing one through this mapper removes its row
// alone.
class DataMapperInvoiceFastFood : public DataMapperInvoice
{
    Q_OBJECT

public:
    DataMapperInvoiceFastFood(QObject *parent, DataMapperItem *itemMapper, DataMapperEmployee *employeeMapper,
                              DataMapperAgent *agentMapper, DataMapperKey *keyMapper, DataMapperInvoice *invoiceMapper,
                              DataMapperMember *memberMapper, DataMapperBank *bankMapper);

    // Header (numbered and typed "TRF", with the sale's member, waitress
    // and guest name), fast-food row and lines, all or nothing.
    bool insert(HYXEntity *entity) override;
    // Header (version-checked; number and type kept), fast-food row, and
    // the stored lines replaced by the sale's, all or nothing.
    bool update(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The next "TRF" number, drawn in the caller's open transaction, which
    // gives it back if it rolls back.
    QString newInvoiceNo();
    // The fast-food sale of the invoice header, or null (also when the
    // query fails; no error is kept).
    EntityInvoiceFastFood *findByInvoiceId(int invoiceId);
    // The sales of the filter, newest invoice date first, each with its
    // header, member, waitress, agent and lines. A failing query leaves its
    // text as the error.
    QList<EntityInvoiceFastFood *> search(const FastFoodFilter &filter);

private:
    void initMapping(DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper, DataMapperInvoice *invoiceMapper,
                     DataMapperMember *memberMapper);
    // The header takes the sale's member, waitress and guest name.
    static void copyToHeader(EntityInvoiceFastFood *sale);
};

#endif
