#ifndef DATAMAPPERPENJUALANINFO_H
#define DATAMAPPERPENJUALANINFO_H

#include "appdatamapper.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class DataMapperAgent;
class DataMapperEmployee;
class DataMapperInvoice;
class DataMapperInvoiceBawaPulang;
class DataMapperInvoiceFastFood;
class DataMapperInvoiceMakanDitempat;
class DataMapperMember;
class DataMapperUser;
class EntityPenjualanInfo;
class EntitySalesSummaryInfo;
class EntitySoldItem;
class HYXPaging;
class PenjualanFilter;

// The sales invoices of every kind (dine-in, fast food, take-away) read
// together, with their creating user, member, kind rows, dine-in order and
// waiter; and the sales summaries of the dashboard. It reads the invoice
// table through the invoice mapper's own description and writes nothing.
//
// Each operation starts with no error: after it, hasError tells whether
// that operation failed (the rows are then those read before the failure,
// none when the statement failed).
class DataMapperPenjualanInfo : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperPenjualanInfo(QObject *parent, DataMapperInvoice *invoiceMapper,
                            DataMapperInvoiceMakanDitempat *dineInMapper, DataMapperInvoiceFastFood *fastFoodMapper,
                            DataMapperInvoiceBawaPulang *takeAwayMapper, DataMapperEmployee *employeeMapper,
                            DataMapperAgent *agentMapper, DataMapperMember *memberMapper, DataMapperUser *userMapper);

    // Creates nothing: the invoice mapper keeps the table.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The invoices of the filter, newest first (by invoice date and id),
    // the filter's page of them when it names one.
    QList<EntityPenjualanInfo *> search(const PenjualanFilter &filter);
    // The dine-in and fast-food invoices of the agent, of any date and
    // status, that no commission payment holds yet, newest first.
    QList<EntityPenjualanInfo *> searchPendingInvoiceForAgentCommision(int agentId);
    // The sales per invoice date or per month (dated its first day) of the
    // range, oldest first; userId -1 for every user's.
    QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &end, int userId);
    QList<EntitySalesSummaryInfo *> getMonthlySales(const QDate &start, const QDate &end, int userId);
    // Quantity and amount per item sold in the range, of the item type code
    // (empty for all), ordered by one of the summary's columns ("kode",
    // "nama", "item_type", "total_qty", "total_price") "asc" or "desc";
    // another order is refused with an error.
    QList<EntitySoldItem *> getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                         const QString &orderColumn, const QString &orderDirection);

private:
    QList<EntityPenjualanInfo *> rowsWhere(const QStringList &conditions, const Binds &binds, HYXPaging *page);

    DataMapperInvoice *m_invoiceMapper;
    DataMapperEmployee *m_employeeMapper;
    DataMapperMember *m_memberMapper;
    DataMapperUser *m_userMapper;
};

#endif
