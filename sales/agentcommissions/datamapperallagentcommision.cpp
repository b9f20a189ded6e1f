/*
 * Reads one row per invoice for the agent commission list. Each row joins the invoice with its
 * dine-in, take-away and fast-food rows, the agents of the dine-in and fast-food rows under
 * separate aliases, the invoice's member, and whether any payment line holds the invoice.
 * loadProperties builds each row and works out the commission from the grand total and the agent's
 * percentage. search turns the filter into conditions for findPage: a whole list filters the
 * joined rows, while a page first narrows the invoices through the kinds' rows that name an agent
 * and is counted from a lighter source.
 */
#include "datamapperallagentcommision.h"

#include "allkomisiagenfilter.h"
#include "datamapperagent.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermember.h"
#include "entityallkomisiagen.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"

#include <QStringList>

namespace {

// The agent table is joined twice, so each join needs its own alias; loadProperties reads the
// agent columns back under these same aliases.
const QString kDineInAgent = QStringLiteral("agent_mkn");
const QString kFastFoodAgent = QStringLiteral("agent_ff");

// The base and own columns of a mapper's table under an alias.
QString columnsOf(const HYXDataMapper *mapper, const QString &alias)
{
    // Base columns come first, then the mapper's own columns, each prefixed with the alias so that
    // equal column names from different tables stay apart.
    const HYXMetaDataMap *map = mapper->getMetaDataMap();
    return HYXDataMapper::selectColumns(alias, map->getBaseColumns()) + QLatin1String(" , ")
        + HYXDataMapper::selectColumns(alias, map->getColumns());
}

}

DataMapperAllAgentCommision::DataMapperAllAgentCommision(QObject *parent, DataMapperInvoice *invoiceMapper,
                                                         DataMapperInvoiceMakanDitempat *dineInMapper,
                                                         DataMapperInvoiceFastFood *fastFoodMapper,
                                                         DataMapperInvoiceBawaPulang *takeAwayMapper,
                                                         DataMapperAgent *agentMapper)
    : AppDataMapper(parent)
    , m_invoiceMapper(invoiceMapper)
    , m_dineInMapper(dineInMapper)
    , m_fastFoodMapper(fastFoodMapper)
    , m_takeAwayMapper(takeAwayMapper)
    , m_agentMapper(agentMapper)
{
    setName(QStringLiteral("all agent commision"));
    // The invoice mapper's own description; that mapper keeps it.
    setMetaDataMap(invoiceMapper->getMetaDataMap());
}

// Every join is a left join, so an invoice with no row of a kind still appears with nulls in those
// columns. Narrowing to invoices that have an agent is left to the conditions built in search.
QString DataMapperAllAgentCommision::selectStatement()
{
    const QString invoice = m_invoiceMapper->getTableName();
    const QString dineIn = m_dineInMapper->getTableName();
    const QString fastFood = m_fastFoodMapper->getTableName();
    const QString takeAway = m_takeAwayMapper->getTableName();
    const QString agent = m_agentMapper->getTableName();
    // The member table is the one the invoice mapper uses for its member, so the member columns
    // load through that mapper's description.
    const DataMapperMember *members = m_invoiceMapper->getMemberMapper();
    const QString member = members->getTableName();
    // The invoice's member is read with it: the invoice would otherwise read
    // it row by row.
    const QStringList columns {columnsOf(m_invoiceMapper, invoice),
                               columnsOf(m_dineInMapper, dineIn),
                               columnsOf(m_fastFoodMapper, fastFood),
                               columnsOf(m_takeAwayMapper, takeAway),
                               columnsOf(m_agentMapper, kDineInAgent),
                               columnsOf(m_agentMapper, kFastFoodAgent),
                               columnsOf(members, member)};
    // An invoice counts once, however many payment lines hold it.
    return QLatin1String("select ") + columns.join(QLatin1String(" , "))
        + QLatin1String(" , paid.invoice_id as paid_invoice_id from ") + invoice + QLatin1String(" left join ") + dineIn
        + QLatin1String(" on ") + invoice + QLatin1String(".id = ") + dineIn + QLatin1String(".invoice_id left join ")
        + takeAway + QLatin1String(" on ") + invoice + QLatin1String(".id = ") + takeAway
        + QLatin1String(".invoice_id left join ") + fastFood + QLatin1String(" on ") + invoice + QLatin1String(".id = ")
        + fastFood + QLatin1String(".invoice_id left join ") + agent + QLatin1Char(' ') + kDineInAgent
        + QLatin1String(" on ") + dineIn + QLatin1String(".agent_id = ") + kDineInAgent
        + QLatin1String(".id left join ") + agent + QLatin1Char(' ') + kFastFoodAgent + QLatin1String(" on ") + fastFood
        + QLatin1String(".agent_id = ") + kFastFoodAgent + QLatin1String(".id left join ") + member
        + QLatin1String(" on ") + invoice + QLatin1String(".member_id = ") + member
        + QLatin1String(".id left join (select distinct invoice_id from komisi_agen_detail) paid on paid.invoice_id = ")
        + invoice + QLatin1String(".id");
}

HYXEntity *DataMapperAllAgentCommision::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    auto *row = static_cast<EntityAllKomisiAgen *>(entity);
    // The invoice is loaded from the same query row and parented to the list row, so it is freed
    // along with it.
    auto *invoice = static_cast<Invoice *>(m_invoiceMapper->load(query));
    if (invoice)
        invoice->setParent(row);
    row->setInvoice(invoice);
    // The fast-food agent, where there is one, stands before the dine-in one.
    EntityAgent *agent = nullptr;
    // Each agent found is parented to the row, including a dine-in agent that the fast-food one
    // then replaces.
    for (const QString &alias : {kDineInAgent, kFastFoodAgent}) {
        if (auto *found = static_cast<EntityAgent *>(m_agentMapper->load(query, alias))) {
            found->setParent(row);
            agent = found;
        }
    }
    row->setAgent(agent);
    // The commission is the grand total times the agent's percentage over 100; a grand total of
    // 200000 at 5 gives 10000. Without an invoice, an agent or a grand total, no commission is
    // set.
    if (invoice && agent && invoice->getGrandTotal()) {
        Money *commision = *invoice->getGrandTotal() * (agent->getCommisionPerc() / 100.0);
        if (commision)
            commision->setParent(row);
        row->setCommision(commision);
    }
    // The joined paid_invoice_id is null when no payment line holds the invoice; in that case the
    // row keeps the status it was created with.
    if (!value(query, QStringLiteral("paid_invoice_id")).isNull())
        row->setStatus(EntityAllKomisiAgen::PAID);
    return row;
}

HYXEntity *DataMapperAllAgentCommision::createEntity()
{
    return new EntityAllKomisiAgen(getEntityParent());
}

// There is no table of its own, since the rows come from other mappers' tables, so creating
// reports success with nothing done.
bool DataMapperAllAgentCommision::createTable(int mode)
{
    Q_UNUSED(mode)
    return true;
}

QList<EntityAllKomisiAgen *> DataMapperAllAgentCommision::search(const AllKomisiAgenFilter &filter)
{
    clearError();
    const QString invoice = m_invoiceMapper->getTableName();
    const QString dineIn = m_dineInMapper->getTableName();
    const QString fastFood = m_fastFoodMapper->getTableName();
    HYXPaging *page = filter.getPage();
    // Paging applies only when a page is given and that page says it is paged; otherwise every
    // matching row is read.
    const bool paged = page && page->isPaged();
    QStringList conditions;
    Binds binds;
    // These conditions serve the paged subqueries, where k is a kind's row and i its invoice. Only
    // rows naming an agent ever count as earning a commission.
    QStringList earned {QStringLiteral("k.agent_id is not null")};
    if (filter.getFromDate().isValid()) {
        conditions.append(QStringLiteral("invoice.invoice_date >= :from"));
        // Each date bound is written twice under different placeholder names: once for the outer
        // list and once for the paged subqueries, which are bound later through pageBinds.
        binds.append({QStringLiteral(":from"), filter.getFromDate()});
        earned.append(QStringLiteral("i.invoice_date >= :earnedFrom"));
    }
    // Dates compare as dates: every moment of the last day is in.
    if (filter.getToDate().isValid()) {
        conditions.append(QStringLiteral("invoice.invoice_date < :afterTo"));
        // A to date of the 31st binds the 1st of the next month, and the less-than comparison
        // keeps every moment of the 31st.
        binds.append({QStringLiteral(":afterTo"), filter.getToDate().addDays(1)});
        earned.append(QStringLiteral("i.invoice_date < :earnedAfterTo"));
    }
    // A page and its count find the invoices with an agent through the
    // kinds' indexes on their agent (below); a whole list asks the joins.
    QStringList countNarrowing;
    Binds countBinds;
    // NoValue as the agent means any agent.
    const bool anyAgent = filter.getAgentId() == HYXEntity::NoValue;
    if (!anyAgent) {
        earned.append(QStringLiteral("k.agent_id = :earnedAgent"));
        // The count's narrowing names the earned alias from countSource below, and has binds of
        // its own.
        countNarrowing.append(QStringLiteral("earned.agent_id = :countAgent"));
        countBinds.append({QStringLiteral(":countAgent"), filter.getAgentId()});
    }
    if (!paged) {
        if (anyAgent) {
            conditions.append(
                QStringLiteral("(%1.agent_id is not null or %2.agent_id is not null)").arg(dineIn, fastFood));
        } else {
            // The same id is bound under two names, one for each placeholder in the condition.
            conditions.append(QStringLiteral("(%1.agent_id = :agent1 or %2.agent_id = :agent2)").arg(dineIn, fastFood));
            binds.append({QStringLiteral(":agent1"), filter.getAgentId()});
            binds.append({QStringLiteral(":agent2"), filter.getAgentId()});
        }
    }
    // The paged subqueries test payment through this exists clause on i, while the outer
    // conditions use the joined paid alias.
    const QString paidLine = QStringLiteral("exists (select 1 from komisi_agen_detail p where p.invoice_id = i.id)");
    if (filter.getStatus() == AllKomisiAgenFilter::UNPAID) {
        conditions.append(QStringLiteral("paid.invoice_id is null"));
        earned.append(QLatin1String("not ") + paidLine);
    } else if (filter.getStatus() == AllKomisiAgenFilter::PAID) {
        conditions.append(QStringLiteral("paid.invoice_id is not null"));
        earned.append(paidLine);
    }
    // A whole list filters on the joins alone and is ordered by invoice date with the id breaking
    // ties.
    if (!paged)
        return typed<EntityAllKomisiAgen>(
            findPage(conditions, binds, QStringLiteral("invoice.invoice_date"), QStringLiteral("invoice.id"), page));

    // The count reads the range's invoices once, against the kinds' rows
    // that name an agent, without the list's joins: the agent is on the
    // kinds' rows and the date on the invoice, so no index holds both.
    const QString withAgent = QStringLiteral("select invoice_id, agent_id from %1 where agent_id is not null");
    // The invoices are joined to the union of both kinds' rows that name an agent, plus the paid
    // join the status condition reads.
    const QString countSource = QLatin1String("select ") + invoice + QLatin1String(".id from ") + invoice
        + QLatin1String(" join (") + withAgent.arg(dineIn) + QLatin1String(" union all ") + withAgent.arg(fastFood)
        + QLatin1String(") earned on earned.invoice_id = ") + invoice
        + QLatin1String(".id left join (select distinct invoice_id from komisi_agen_detail) paid on paid.invoice_id = ")
        + invoice + QLatin1String(".id");
    // A page is among each kind's first rows after the key: each kind's are
    // found in key order by the invoices' index on (date, id), so the page
    // reads a page's worth of invoices of each kind, never the whole range.
    Binds pageBinds;
    if (filter.getFromDate().isValid())
        pageBinds.append({QStringLiteral(":earnedFrom"), filter.getFromDate()});
    if (filter.getToDate().isValid())
        pageBinds.append({QStringLiteral(":earnedAfterTo"), filter.getToDate().addDays(1)});
    if (!anyAgent)
        pageBinds.append({QStringLiteral(":earnedAgent"), filter.getAgentId()});
    // A following page keeps only the rows strictly after the last one shown, in descending (date,
    // id) order. If the last row was dated D with id 120, the next page takes earlier dates, or
    // date D with ids below 120.
    if (page->hasAfter()) {
        earned.append(QStringLiteral("(i.invoice_date, i.id) < (:sideKey, :sideId)"));
        pageBinds.append({QStringLiteral(":sideKey"), page->getAfterKey()});
        pageBinds.append({QStringLiteral(":sideId"), page->getAfterId()});
    }
    // For the kind table put in at %1, this selects at most the page limit of invoice ids, newest
    // first. With a limit of 50, the two kinds give at most 100 candidate ids.
    const QString first = QStringLiteral("(select k.invoice_id from %1 k join ") + invoice
        + QLatin1String(" i on i.id = k.invoice_id where (") + earned.join(QLatin1String(") and ("))
        + QLatin1String(") order by i.invoice_date desc, i.id desc limit ") + QString::number(page->getLimit())
        + QLatin1Char(')');
    // The candidates of both kinds are combined into one array, which the outer query matches its
    // invoice id against.
    const QStringList pageNarrowing {invoice + QLatin1String(".id = any(array(") + first.arg(dineIn)
                                     + QLatin1String(" union all ") + first.arg(fastFood) + QLatin1String("))")};
    // findPage receives the list's conditions and binds, the count's narrowing and binds, the
    // page's narrowing and binds, and the count source.
    return typed<EntityAllKomisiAgen>(findPage(conditions, binds, QStringLiteral("invoice.invoice_date"),
                                               QStringLiteral("invoice.id"), page, countNarrowing, countBinds,
                                               pageNarrowing, pageBinds, countSource));
}
