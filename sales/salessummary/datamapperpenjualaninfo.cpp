/*
 * Reads the sales list, one row per invoice, with its creating user, its dine-in, take-away or
 * fast-food kind row, its member, the dine-in order and the waiter joined on through left joins.
 * It borrows the invoice mapper's description and loading and creates no table. The search methods
 * turn a filter into conditions and binds for rowsWhere, which pages the result. The daily,
 * monthly and sold-item figures come from SalesSummaries and only file its error here.
 */
#include "datamapperpenjualaninfo.h"

#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermakanditempat.h"
#include "datamappermember.h"
#include "datamapperuser.h"
#include "entitypenjualaninfo.h"
#include "penjualanfilter.h"
#include "salessummaries.h"
#include "sqltext.h"

namespace {

// Aliases of the employee table's two joins; loadProperties reads each waiter under the same
// alias.
const QString kDineInWaiter = QStringLiteral("mkn_employee");
const QString kFastFoodWaiter = QStringLiteral("ff_employee");

}

// The dine-in order join and both waiter joins qualify their left column with the kind table's
// name, so that column is read from the joined kind table and not from the invoice.
DataMapperPenjualanInfo::DataMapperPenjualanInfo(QObject *parent, DataMapperInvoice *invoiceMapper,
                                                 DataMapperInvoiceMakanDitempat *dineInMapper,
                                                 DataMapperInvoiceFastFood *fastFoodMapper,
                                                 DataMapperInvoiceBawaPulang *takeAwayMapper,
                                                 DataMapperEmployee *employeeMapper, DataMapperAgent *agentMapper,
                                                 DataMapperMember *memberMapper, DataMapperUser *userMapper)
    : AppDataMapper(parent)
    , m_invoiceMapper(invoiceMapper)
    , m_employeeMapper(employeeMapper)
    , m_memberMapper(memberMapper)
    , m_userMapper(userMapper)
{
    // The agent of a sale is read from its kind row; no join needs its table.
    Q_UNUSED(agentMapper)
    setName(QStringLiteral("penjualan info"));
    // The invoice mapper's own description; that mapper keeps it.
    setMetaDataMap(invoiceMapper->getMetaDataMap());
    const QString none;
    // Left, not inner: an invoice whose creating user is gone is still a sale.
    addJoin(none, userMapper, QStringLiteral("left"), QStringLiteral("createdby"), QStringLiteral("id"));
    // Left, so an invoice is listed whichever kind tables hold a row for it; the columns of the
    // others come back null.
    addJoin(none, dineInMapper, QStringLiteral("left"), QStringLiteral("id"), QStringLiteral("invoice_id"));
    addJoin(none, takeAwayMapper, QStringLiteral("left"), QStringLiteral("id"), QStringLiteral("invoice_id"));
    addJoin(none, fastFoodMapper, QStringLiteral("left"), QStringLiteral("id"), QStringLiteral("invoice_id"));
    addJoin(none, memberMapper, QStringLiteral("left"), QStringLiteral("member_id"), QStringLiteral("id"));
    // The dine-in order is reached through the dine-in invoice's makan_ditempat_id; search's table
    // filter reads makan_ditempat.meja_id from this join, so only dine-in sales can match it.
    addJoin(none, dineInMapper->getMakanDitempatMapper(), QStringLiteral("left"),
            dineInMapper->getTableName() + QLatin1String(".makan_ditempat_id"), QStringLiteral("id"));
    // The employee table joins twice, under its two aliases, once from each kind that has a waiter
    // column.
    addJoin(none, employeeMapper, QStringLiteral("left"), dineInMapper->getTableName() + QLatin1String(".employee_id"),
            QStringLiteral("id"), kDineInWaiter);
    addJoin(none, employeeMapper, QStringLiteral("left"),
            fastFoodMapper->getTableName() + QLatin1String(".employee_id"), QStringLiteral("id"), kFastFoodWaiter);
}

// Nothing to create, since the rows come from the joined tables; every mode succeeds.
bool DataMapperPenjualanInfo::createTable(int mode)
{
    Q_UNUSED(mode)
    return true;
}

HYXEntity *DataMapperPenjualanInfo::createEntity()
{
    return new EntityPenjualanInfo(getEntityParent());
}

// The row is first filled as an invoice from the same query, then each joined record is loaded and
// reparented to the row, so deleting the row deletes them too.
HYXEntity *DataMapperPenjualanInfo::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    auto *row = static_cast<EntityPenjualanInfo *>(entity);
    // The row's own invoice values (amounts and member included) as stored.
    m_invoiceMapper->loadProperties(query, row);
    // The member the invoice mapper set is adopted as well, when there is one.
    if (EntityMember *member = row->getMember())
        member->setParent(row);
    const auto adopt = [row](HYXEntity *loaded) {
        if (loaded)
            loaded->setParent(row);
        return loaded;
    };
    row->setUser(static_cast<EntityUser *>(adopt(m_userMapper->load(query))));
    // A separate Invoice object read from the same columns, kept as the row's invoice.
    auto *invoice = static_cast<Invoice *>(adopt(m_invoiceMapper->load(query)));
    row->setInvoice(invoice);
    // The fast-food waiter, where there is one, stands before the dine-in one.
    EntityEmployee *waiter = nullptr;
    // Each alias that yields an employee overwrites waiter: with dine-in waiter 3 and fast-food
    // waiter 5 the row gets 5, and none leaves nullptr. Every loaded employee is parented to the
    // row either way.
    for (const QString &alias : {kDineInWaiter, kFastFoodWaiter}) {
        if (auto *employee = static_cast<EntityEmployee *>(adopt(m_employeeMapper->load(query, alias))))
            waiter = employee;
    }
    // The one employee serves as waitress and employee, and below as the invoice's employee.
    row->setWaitress(waiter);
    row->setEmployee(waiter);
    // With no joined invoice loaded, the row keeps no kind text.
    if (!invoice)
        return row;
    invoice->setEmployee(waiter);
    row->setInvoiceType(EntityPenjualanInfo::kindText(invoice->getInvoiceType()));
    return row;
}

// Clears the last error, then hands findPage the conditions, their binds, the invoice date and id
// columns and the page; its entities come back typed as sales rows.
QList<EntityPenjualanInfo *> DataMapperPenjualanInfo::rowsWhere(const QStringList &conditions, const Binds &binds,
                                                                HYXPaging *page)
{
    clearError();
    return typed<EntityPenjualanInfo>(
        findPage(conditions, binds, QStringLiteral("invoice.invoice_date"), QStringLiteral("invoice.id"), page));
}

// Each filter field that is set adds one condition and, for most, a bind; with nothing set, no
// condition is added.
QList<EntityPenjualanInfo *> DataMapperPenjualanInfo::search(const PenjualanFilter &filter)
{
    QStringList conditions;
    Binds binds;
    const auto add = [&](const QString &condition, const QString &name, const QVariant &value) {
        conditions.append(condition);
        binds.append({name, value});
    };
    if (filter.getFromDate().isValid())
        add(QStringLiteral("invoice.invoice_date >= :from"), QStringLiteral(":from"), filter.getFromDate());
    // Dates compare as dates: every moment of the last day is in.
    if (filter.getToDate().isValid())
        add(QStringLiteral("invoice.invoice_date < :afterTo"), QStringLiteral(":afterTo"),
            filter.getToDate().addDays(1));
    // NOT_FULLY_PAID matches every status but Invoice::Paid, ALL adds nothing, and any other value
    // must equal the stored status.
    if (filter.getStatus() == PenjualanFilter::NOT_FULLY_PAID)
        add(QStringLiteral("invoice.status <> :paid"), QStringLiteral(":paid"), Invoice::Paid);
    else if (filter.getStatus() != PenjualanFilter::ALL)
        add(QStringLiteral("invoice.status = :status"), QStringLiteral(":status"), filter.getStatus());
    // Lowercasing both the column and the text makes the match case-blind; containsPattern builds
    // the like pattern from the lowered text.
    if (!filter.getInvoiceNo().isEmpty())
        add(QStringLiteral("lower(invoice.no) like :no"), QStringLiteral(":no"),
            containsPattern(filter.getInvoiceNo().toLower()));
    if (filter.getTableId() != HYXEntity::NoValue)
        add(QStringLiteral("makan_ditempat.meja_id = :table"), QStringLiteral(":table"), filter.getTableId());
    // Every kind of sale stores its member on the invoice itself, so one
    // indexed column finds a member's invoices.
    if (filter.getMemberId() != HYXEntity::NoValue)
        add(QStringLiteral("invoice.member_id = :member"), QStringLiteral(":member"), filter.getMemberId());
    // Take-away invoices have no employee column in this condition, so an employee filter leaves
    // them out; the one id is bound under both placeholders.
    if (filter.getEmployeeId() != HYXEntity::NoValue) {
        add(QStringLiteral("(invoice_makan_ditempat.employee_id = :employee1 "
                           "or invoice_fast_food.employee_id = :employee2)"),
            QStringLiteral(":employee1"), filter.getEmployeeId());
        binds.append({QStringLiteral(":employee2"), filter.getEmployeeId()});
    }
    if (filter.getAgentId() != HYXEntity::NoValue) {
        add(QStringLiteral("(invoice_makan_ditempat.agent_id = :agent1 or invoice_fast_food.agent_id = :agent2)"),
            QStringLiteral(":agent1"), filter.getAgentId());
        binds.append({QStringLiteral(":agent2"), filter.getAgentId()});
    }
    // Cash only means some amount paid and no other payment; with other payment means any nonzero
    // other payment. Neither needs a bind.
    if (filter.getPaymentType() == PenjualanFilter::CASH_ONLY)
        conditions.append(QStringLiteral("invoice.amount_paid_amount <> 0 and invoice.other_payment_amount = 0"));
    else if (filter.getPaymentType() == PenjualanFilter::WITH_OTHER_PAYMENT)
        conditions.append(QStringLiteral("invoice.other_payment_amount <> 0"));
    if (!filter.getGuest().isEmpty())
        add(QStringLiteral("lower(invoice.pemesan) like :guest"), QStringLiteral(":guest"),
            containsPattern(filter.getGuest().toLower()));
    return rowsWhere(conditions, binds, filter.getPage());
}

// The agent's dine-in or fast-food invoices that have no komisi_agen_detail line, with no page
// passed.
QList<EntityPenjualanInfo *> DataMapperPenjualanInfo::searchPendingInvoiceForAgentCommision(int agentId)
{
    return rowsWhere({QStringLiteral("(invoice_makan_ditempat.agent_id = :agent1 "
                                     "or invoice_fast_food.agent_id = :agent2)"),
                      QStringLiteral("not exists (select 1 from komisi_agen_detail "
                                     "where komisi_agen_detail.invoice_id = invoice.id)")},
                     {{QStringLiteral(":agent1"), agentId}, {QStringLiteral(":agent2"), agentId}}, nullptr);
}

// SalesSummaries reports failure through the error string; a non-empty one is filed here, and its
// rows are returned either way.
QList<EntitySalesSummaryInfo *> DataMapperPenjualanInfo::getDailySales(const QDate &start, const QDate &end, int userId)
{
    clearError();
    QString error;
    const QList<EntitySalesSummaryInfo *> rows =
        SalesSummaries::sales(SalesSummaries::Daily, start, end, userId, &error);
    if (!error.isEmpty())
        setError(error);
    return rows;
}

QList<EntitySalesSummaryInfo *> DataMapperPenjualanInfo::getMonthlySales(const QDate &start, const QDate &end,
                                                                         int userId)
{
    clearError();
    QString error;
    const QList<EntitySalesSummaryInfo *> rows =
        SalesSummaries::sales(SalesSummaries::Monthly, start, end, userId, &error);
    if (!error.isEmpty())
        setError(error);
    return rows;
}

// Column and direction go to SalesSummaries as given; its error is filed as for the sales figures.
QList<EntitySoldItem *> DataMapperPenjualanInfo::getSoldItems(const QDate &start, const QDate &end,
                                                              const QString &itemType, const QString &orderColumn,
                                                              const QString &orderDirection)
{
    clearError();
    QString error;
    const QList<EntitySoldItem *> rows =
        SalesSummaries::soldItems(start, end, itemType, orderColumn, orderDirection, &error);
    if (!error.isEmpty())
        setError(error);
    return rows;
}
