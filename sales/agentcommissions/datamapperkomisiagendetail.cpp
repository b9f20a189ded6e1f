/*
 * Maps commission lines to komisi_agen_detail. Each line stores the payment's id, the invoice's
 * id, the percentage and the commission as currency and amount. The constructor joins both the
 * payment table and the invoice table. loadProperties adds the commission money and the invoice
 * header read from the same row. The two finders return either the lines of one payment or the
 * first line that holds a given invoice.
 */
#include "datamapperkomisiagendetail.h"

#include "datamapperinvoice.h"
#include "datamapperkomisiagen.h"
#include "entitykomisiagendetail.h"
#include "hyxmetadatamap.h"

DataMapperKomisiAgenDetail::DataMapperKomisiAgenDetail(QObject *parent, DataMapperKomisiAgen *paymentMapper,
                                                       DataMapperInvoice *invoiceMapper)
    : AppDataMapper(parent)
    , m_invoiceMapper(invoiceMapper)
{
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("komisi_agen_detail"));
    map->addColumn(QStringLiteral("komisi_agen_id"), QStringLiteral("integer not null"),
                   QStringLiteral("KomisiAgenID"));
    map->addColumn(QStringLiteral("invoice_id"), QStringLiteral("integer not null"), QStringLiteral("Invoice.Id"));
    map->addColumn(QStringLiteral("commision_perc"), QStringLiteral("numeric not NULL"),
                   QStringLiteral("CommisionPerc"));
    map->addColumn(QStringLiteral("commision_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Commision.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("commision_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("Commision.Amount"));
    // Both joins are inner joins, so a line whose payment row or invoice row is missing is never
    // read.
    addJoin(QStringLiteral("KomisiAgenID"), paymentMapper, QStringLiteral("inner"), QStringLiteral("komisi_agen_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Invoice"), invoiceMapper, QStringLiteral("inner"), QStringLiteral("invoice_id"),
            QStringLiteral("id"));
}

HYXEntity *DataMapperKomisiAgenDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityKomisiAgenDetail *>(entity);
    // The line is passed as parent, so the commission Money belongs to the line.
    line->setCommision(readMoney(query, columnAlias(QStringLiteral("commision_currency")),
                                 columnAlias(QStringLiteral("commision_amount")), line));
    // The loaded invoice is reparented to the line, so it is deleted along with the line. The
    // empty invoice made by the line's constructor also stays a child of the line.
    if (auto *invoice = static_cast<Invoice *>(m_invoiceMapper->load(query))) {
        invoice->setParent(line);
        line->setInvoice(invoice);
    }
    return line;
}

bool DataMapperKomisiAgenDetail::createTable(int mode)
{
    // An invoice's commission is paid once: one line of one payment holds
    // it. The index also finds the payment of an invoice.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("komisi_agen_detail_payment"), QStringLiteral("komisi_agen_id"))
        && addIndex(QStringLiteral("komisi_agen_detail_invoice_unique"), QStringLiteral("invoice_id"), true);
}

HYXEntity *DataMapperKomisiAgenDetail::createEntity()
{
    return new EntityKomisiAgenDetail(getEntityParent());
}

QList<EntityKomisiAgenDetail *> DataMapperKomisiAgenDetail::findByKomisiAgenId(int komisiAgenId)
{
    // The where text carries its own order by id, which keeps the lines in the order they were
    // stored.
    return typed<EntityKomisiAgenDetail>(
        findWhere(QStringLiteral("komisi_agen_detail.komisi_agen_id = :id order by komisi_agen_detail.id"),
                  {{QStringLiteral(":id"), komisiAgenId}}));
}

EntityKomisiAgenDetail *DataMapperKomisiAgenDetail::findByInvoiceId(int invoiceId)
{
    // Under the unique invoice index at most one row can match. The order by keeps the choice
    // fixed even when several rows match.
    return static_cast<EntityKomisiAgenDetail *>(
        findFirstWhere(QStringLiteral("komisi_agen_detail.invoice_id = :id order by komisi_agen_detail.id"),
                       {{QStringLiteral(":id"), invoiceId}}));
}
