#ifndef DATAMAPPERINVOICE_H
#define DATAMAPPERINVOICE_H

#include "appdatamapper.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QString>

class DataMapperAgent;
class DataMapperBank;
class DataMapperEmployee;
class DataMapperInvoiceDetail;
class DataMapperItem;
class DataMapperKey;
class DataMapperMember;
class DocumentWrite;
class EntityInvoiceDetail;
class EntityItem;
class Invoice;
class SaleRecord;
class HYXPaging;

// Table invoice: the headers of sales of every kind, each read with its
// employee, agent and member; its line mapper keeps invoice_detail.
//
// The same class is the base of the mapper of each kind of sale, which
// describes its own kind table, stores the header through the "invoice"
// mapper and the lines through that mapper's line mapper, and writes a sale
// with insertSale and updateSale: number, header, kind row and lines in one
// transaction, all or nothing.
class DataMapperInvoice : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperInvoice(QObject *parent, DataMapperItem *itemMapper, DataMapperEmployee *employeeMapper,
                      DataMapperAgent *agentMapper, DataMapperMember *memberMapper, DataMapperBank *bankMapper);

    // A stored header that takes another date or number moves the stock-card
    // rows of its lines along, in the same transaction.
    bool update(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the headers' first (with the account key, a unique
    // index on the number and one on the date); both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    // The header table's indexes of this version, for a database an earlier
    // one installed; a kind's mapper has none of these.
    QList<HYXMigration *> getMigrations() override;

    // The quantity of the item sold up to the end of the date, or between
    // the two dates (both included), over sales of every kind and status;
    // 0 when none was sold or the figure cannot be read.
    int getQuantityUsed(const QDate &date, EntityItem *item);
    int getQuantityUsed(const QDate &startDate, const QDate &endDate, EntityItem *item);

    // The sums over every sale of one order, as one header: its grand total
    // and, as amount paid, what the sales paid towards it, each sale at most
    // its own grand total (money tendered beyond that was change, not
    // payment of another sale); other payments are counted in it and stay
    // zero. Each a child of sums in the configured currency (zero when the
    // order has no sale); the number of sales goes to count. Read from the
    // kind table of this mapper, whose orderColumn holds the order's id.
    // False with the error text set when the statement fails.
    bool sumsByOrder(const QString &orderColumn, int orderId, Invoice *sums, int *count);
    // Whether any unit the order holds is on none of its sales: for some
    // item, its lines (table orderLines, whose orderColumn also holds the
    // order's id) hold more than the order's sales bill. False with the error
    // text set when the statement fails.
    bool hasUnbilledUnits(const QString &orderLines, const QString &orderColumn, int orderId, bool *unbilled);
    // The numbers of the order's sales, read as sumsByOrder reads their
    // sums; false with the error text set when the statement fails.
    bool numbersByOrder(const QString &orderColumn, int orderId, QStringList *numbers);

    DataMapperInvoiceDetail *getDetailMapper() const { return m_detailMapper; }
    DataMapperItem *getItemMapper() const { return m_itemMapper; }
    DataMapperEmployee *getEmployeeMapper() const { return m_employeeMapper; }
    void setEmployeeMapper(DataMapperEmployee *mapper) { m_employeeMapper = mapper; }
    DataMapperMember *getMemberMapper() const { return m_memberMapper; }
    void setMemberMapper(DataMapperMember *mapper) { m_memberMapper = mapper; }
    DataMapperAgent *getAgentMapper() const { return m_agentMapper; }
    void setAgentMapper(DataMapperAgent *mapper) { m_agentMapper = mapper; }

protected:
    // The mapper of one kind of sale: no table of its own yet (the subclass
    // describes it), the header written through headerMapper, the lines
    // through its line mapper, numbers drawn from keyMapper.
    DataMapperInvoice(QObject *parent, DataMapperInvoice *headerMapper, DataMapperKey *keyMapper);
    // A kind of sale's unique index on its invoice, in place of the plain one
    // an earlier version created: one row per invoice, so that counting
    // invoices needs no join to the kind's table (the planner drops a left
    // join to a unique key).
    bool addInvoiceKeyIndex();
    // A kind of sale's index of the invoices its agents earned, which the
    // commissions overview finds them by.
    bool addAgentIndex();
    // The index by which a kind's sales of a range are counted from the
    // invoices alone: the invoices of the type keyName by date and status.
    // A partial index whose predicate is a literal, so that the planner can
    // use it for a statement that names the type as one.
    bool addTypeDateIndex(const QString &keyName);
    // A count of a kind's sales from the invoices alone: the statement that
    // gives the invoices (countSource) and the condition that keeps those of
    // the type keyName. Reliable because every sale's header is written with
    // its kind's type in the transaction that writes its kind row, and a
    // sale is removed with both.
    static QString invoiceCountSource();
    static QString typeCondition(const QString &keyName);

    // The kind's own texts for a failed header or kind row (followed by the
    // reason, unless the mapper refused it: DocumentWrite::failRow) and for
    // failed lines (followed by each line's text).
    struct SaleTexts
    {
        QString headerFailed;
        QString linesFailed;
    };

    // A new sale: the header, the kind row (whose invoice is the header) and
    // the lines, each line with the header's id and a zero discount, then
    // the next number of the running number keyName (which is also the
    // header's invoice type), drawn last and written to the header and the
    // lines' stock-card rows. On failure nothing stays, the number is given
    // back and the header keeps the number and type it had.
    bool insertSale(HYXEntity *sale, Invoice *header, const QList<EntityInvoiceDetail *> &lines, const QString &keyName,
                    const SaleTexts &texts);
    // A stored sale again: the header (version-checked, number and type
    // kept), the kind row, and the stored lines replaced by the given ones.
    bool updateSale(HYXEntity *sale, Invoice *header, const QList<EntityInvoiceDetail *> &lines,
                    const SaleTexts &texts);
    // The header of the row the query stands on (with its member, also
    // where the statement did not join one) and its lines, both made the
    // sale's; null when the row has no header.
    Invoice *loadSaleHeader(QSqlQuery &query, HYXEntity *sale);
    QList<EntityInvoiceDetail *> loadSaleLines(Invoice *header, HYXEntity *sale);
    // The stored header and lines of the row the query stands on in place
    // of those the record held; the empty header a new record starts with
    // goes.
    void loadSale(QSqlQuery &query, SaleRecord *sale);

    // The first row of the kind's table whose column holds the id, or all
    // of them in the order stored; a failing query reads as none and keeps
    // no error.
    HYXEntity *findSaleBy(const QString &column, int id);
    QList<HYXEntity *> findSalesBy(const QString &column, int id);
    // The sales of the kind that meet every condition, newest first by
    // invoice date and id (the page of them the paging asks for, see
    // HYXPaging), with the lines of all of them read in one statement after
    // the rows.
    // A countSource (with countNarrowing) counts them by fewer tables, as
    // findPage does.
    QList<HYXEntity *> findSales(const QStringList &conditions, const Binds &binds, HYXPaging *page,
                                 const QStringList &countNarrowing = QStringList(),
                                 const QString &countSource = QString());
    // After the rows and lines of a list of the kind's sales: what the kind
    // reads for all of them at once (the orders of dine-in sales). While
    // BatchLoad is active for the kind's mapper its rows leave that out.
    virtual void attachOrders(const QList<HYXEntity *> &sales);
    // The next number of the running number, drawn in the caller's open
    // transaction (which gives it back if it rolls back); empty when none
    // can be drawn.
    QString nextNumber(const QString &keyName);

    DataMapperInvoice *headerMapper() const { return m_headerMapper; }
    DataMapperKey *keyMapper() const { return m_keyMapper; }

private:
    void describeTable();
    // The indexes of the lists over the headers: by date and id (the key of
    // their pages) and by member (a member's unpaid invoices).
    bool addListIndexes();
    // The stored lines of every sale, read in one statement, each sale's
    // its children.
    void attachSaleLines(const QList<HYXEntity *> &sales);
    // Each line with the header's id and a zero discount, inserted.
    void insertLines(DocumentWrite &write, Invoice *header, const QList<EntityInvoiceDetail *> &lines);

    DataMapperItem *m_itemMapper;
    DataMapperEmployee *m_employeeMapper;
    DataMapperAgent *m_agentMapper;
    DataMapperMember *m_memberMapper;
    DataMapperInvoice *m_headerMapper;
    DataMapperKey *m_keyMapper = nullptr;
    DataMapperInvoiceDetail *m_detailMapper;
};

#endif
