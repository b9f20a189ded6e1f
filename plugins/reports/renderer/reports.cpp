/*
 * Builds the page of one named report from the database. buildReport finds the request's report
 * name in a fixed table of builders, fills in the company name and hands over to that builder.
 * Each builder checks its parameters and the tables it needs, runs its statements through run with
 * bound values, and fills the page's title, criteria, columns, rows and totals. Money goes through
 * amountOf into ReportAmount, so totals are sums of parsed amounts, and counts go through
 * ReportPage::count. Every helper returns false with a message in error, and the first failure
 * ends the builder.
 */
#include "reports.h"

#include "cashbookstatements.h"
#include "cashflowfilter.h"
#include "reportamount.h"
#include "reportpage.h"
#include "reportrequest.h"
#include "salesstatements.h"
#include "stockcardstatements.h"

#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <functional>

namespace {

using Binds = QVector<QPair<QString, QVariant>>;
using Builder = std::function<bool(const ReportRequest &, const QSqlDatabase &, ReportPage *, QString *)>;

// The one date form used in criteria lines and date columns, with zero-padded month and day.
QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Prepares, binds each value by its placeholder name, then executes. A failed prepare skips
// binding and takes the same error path as a failed exec, leaving the driver's message with its
// whitespace collapsed to single spaces.
bool run(QSqlQuery &query, const QString &sql, const Binds &binds, QString *error)
{
    // Amounts arrive as the database's own text, never as a double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (query.prepare(sql)) {
        for (const auto &bind : binds)
            query.bindValue(bind.first, bind.second);
        if (query.exec())
            return true;
    }
    *error = query.lastError().text().simplified();
    return false;
}

// A stored amount for the page; false with the reason when it is no number.
bool amountOf(const QVariant &value, ReportAmount *amount, QString *error)
{
    // The message quotes the stored value as text, so a bad row can be found in the database.
    if (ReportAmount::fromStored(value, amount))
        return true;
    *error = QStringLiteral("an amount that is no number: \"%1\"").arg(value.toString());
    return false;
}

// Run before a builder's statements, so a database of another kind reports the first missing table
// by name instead of an SQL error. The names are matched exactly as the driver lists them.
bool needTables(const QSqlDatabase &database, const QStringList &tables, QString *error)
{
    const QStringList present = database.tables();
    for (const QString &table : tables) {
        if (!present.contains(table)) {
            *error = QStringLiteral("this database has no table \"%1\"").arg(table);
            return false;
        }
    }
    return true;
}

// The order a screen asks for, "column direction", checked against the
// report's columns: the only text from outside that reaches a statement.
bool orderBy(const QString &text, const QStringList &columns, QString *order, QString *error)
{
    // The text is split at its last blank: "item.nama DESC" gives the column "item.nama" and the
    // direction "desc". A text without a blank, including a missing orderby, has blank -1 and
    // fails. The column must equal one of the allowed names exactly, case included.
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    const QString column = text.left(blank);
    const QString direction = text.mid(blank + 1).toLower();
    if (blank < 0 || !columns.contains(column)
        || (direction != QLatin1String("asc") && direction != QLatin1String("desc"))) {
        *error = QStringLiteral("invalid order: \"%1\"").arg(text);
        return false;
    }
    *order = column + QLatin1Char(' ') + direction;
    return true;
}

bool dateRange(const ReportRequest &request, QDate *from, QDate *to, QString *error)
{
    // Evaluation stops at the first bad date, so a bad "from" is reported and "to" is not read.
    return request.date(QStringLiteral("from"), from, error) && request.date(QStringLiteral("to"), to, error);
}

// Accepts 0 through last. A missing or non-numeric reporttype fails because toInt reports it was
// not a number. Sales and purchases pass last 1 (0 daily, 1 monthly); the other reports pass 0, so
// only 0 passes for them.
bool reportType(const ReportRequest &request, int last, int *type, QString *error)
{
    bool ok = false;
    *type = request.value(QStringLiteral("reporttype")).toInt(&ok);
    if (ok && *type >= 0 && *type <= last)
        return true;
    *error = QStringLiteral("invalid report type: \"%1\"").arg(request.value(QStringLiteral("reporttype")));
    return false;
}

// The user the report is limited to: -1 for all, else one that exists.
bool userCriterion(const ReportRequest &request, const QSqlDatabase &database, int *userId, QString *line,
                   QString *error)
{
    // userid is required; a missing value fails rather than meaning all users.
    bool ok = false;
    *userId = request.value(QStringLiteral("userid")).toInt(&ok);
    if (!ok) {
        *error = QStringLiteral("invalid user id: \"%1\"").arg(request.value(QStringLiteral("userid")));
        return false;
    }
    if (*userId == -1) {
        *line = QStringLiteral("User: All");
        return true;
    }
    // Any id other than -1 must name a row in users, and its name goes into the criteria line.
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("select username from users where id = :id"), {{QStringLiteral(":id"), *userId}},
             error))
        return false;
    if (!query.next()) {
        *error = QStringLiteral("no user with id %1").arg(*userId);
        return false;
    }
    *line = QStringLiteral("User: ") + query.value(0).toString();
    return true;
}

// The order is checked before the tables, so a bad orderby is reported even on a database without
// these tables.
bool itemsReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    QString order;
    if (!orderBy(request.value(QStringLiteral("orderby")),
                 {QStringLiteral("item.kode"), QStringLiteral("item.nama"), QStringLiteral("jenis_item.kode")}, &order,
                 error)
        || !needTables(database, {QStringLiteral("item"), QStringLiteral("jenis_item")}, error))
        return false;
    QSqlQuery query(database);
    // item.kode is appended as a tie-break, so items that share the ordered value still come out
    // in a fixed order. The inner join leaves out items whose type row is missing. The left join
    // keeps items without a unit, which show an empty unit.
    if (!run(query,
             QStringLiteral("select item.kode, item.nama, jenis_item.kode, jenis_item.nama, satuan.nama,"
                            " item.harga_beli_amount, item.harga_jual_lokal_amount"
                            " from item inner join jenis_item on jenis_item.id = item.jenis"
                            " left join satuan on satuan.id = item.satuan order by ")
                 + order + QLatin1String(", item.kode"),
             {}, error))
        return false;
    page->title = QStringLiteral("Items");
    page->criteria << QStringLiteral("Order by: ") + order;
    page->columns = {{QStringLiteral("Code")},
                     {QStringLiteral("Name")},
                     {QStringLiteral("Type")},
                     {QStringLiteral("Unit")},
                     {QStringLiteral("Purchase Price"), true},
                     {QStringLiteral("Sales Price"), true}};
    while (query.next()) {
        ReportAmount purchasePrice;
        ReportAmount salesPrice;
        // One price that is not a number fails the whole report instead of skipping the row.
        if (!amountOf(query.value(5), &purchasePrice, error) || !amountOf(query.value(6), &salesPrice, error))
            return false;
        page->rows.append({query.value(0).toString(), query.value(1).toString(),
                           query.value(2).toString() + QLatin1Char(' ') + query.value(3).toString(),
                           query.value(4).toString(), purchasePrice.text(), salesPrice.text()});
    }
    // A single total cell holding the row count, such as "12 items".
    page->totals = QStringList {QStringLiteral("%1 items").arg(page->rows.size())};
    return true;
}

bool suppliersReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    QString order;
    // Same scheme as the items report: only kode or nama may be ordered by, and kode breaks ties.
    if (!orderBy(request.value(QStringLiteral("orderby")), {QStringLiteral("kode"), QStringLiteral("nama")}, &order,
                 error)
        || !needTables(database, {QStringLiteral("supplier")}, error))
        return false;
    QSqlQuery query(database);
    if (!run(query,
             QStringLiteral("select kode, nama, alamat, telp, email from supplier order by ") + order
                 + QLatin1String(", kode"),
             {}, error))
        return false;
    page->title = QStringLiteral("Suppliers");
    page->criteria << QStringLiteral("Order by: ") + order;
    page->columns = {{QStringLiteral("Code")},
                     {QStringLiteral("Name")},
                     {QStringLiteral("Address")},
                     {QStringLiteral("Phone")},
                     {QStringLiteral("E-mail")}};
    while (query.next()) {
        page->rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           query.value(3).toString(), query.value(4).toString()});
    }
    page->totals = QStringList {QStringLiteral("%1 suppliers").arg(page->rows.size())};
    return true;
}

// One item's stock card: the screen's rows, order and balances, from the
// statements the Item History screen reads (StockCardStatements).
bool stockReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    // Needs from, to and the item code. A missing code is looked up as an empty text and ends in
    // the no-item error.
    QDate from;
    QDate to;
    if (!dateRange(request, &from, &to, error)
        || !needTables(database, {QStringLiteral("item"), QStringLiteral("item_history"), QStringLiteral("stok_awal")},
                       error))
        return false;
    const QString code = request.value(QStringLiteral("code"));
    QSqlQuery item(database);
    if (!run(item, QStringLiteral("select id, kode, nama from item where kode = :code"),
             {{QStringLiteral(":code"), code}}, error))
        return false;
    if (!item.next()) {
        *error = QStringLiteral("no item with code \"%1\"").arg(code);
        return false;
    }
    // The same three values feed both the balance statement and the movement statement, so both
    // cover the same item and range.
    const Binds range {{QStringLiteral(":item"), item.value(0)},
                       {QStringLiteral(":from"), from},
                       {QStringLiteral(":to"), to}};
    QSqlQuery balances(database);
    if (!run(balances, StockCardStatements::rangeBalances(), range, error))
        return false;
    // The balance statement must return a row. Its first value is the stock at the start of the
    // range and its second the stock at the end.
    if (!balances.next()) {
        *error = QStringLiteral("no balances for item \"%1\"").arg(code);
        return false;
    }
    QSqlQuery query(database);
    if (!run(query, StockCardStatements::movements(), range, error))
        return false;
    page->title = QStringLiteral("Item History");
    page->criteria << QStringLiteral("Item: ") + item.value(1).toString() + QLatin1Char(' ') + item.value(2).toString()
                   << QStringLiteral("From %1 to %2").arg(dateText(from), dateText(to));
    page->columns = {{QStringLiteral("Date")},        {QStringLiteral("Number")},
                     {QStringLiteral("In"), true},    {QStringLiteral("Out"), true},
                     {QStringLiteral("Stock"), true}, {QStringLiteral("Unit Price"), true}};
    // The opening balance is the first row, dated at the range's start, with only the stock cell
    // filled.
    page->rows.append({dateText(from), QStringLiteral("Opening Balance"), QString(), QString(),
                       ReportPage::count(balances.value(0).toLongLong()), QString()});
    qlonglong in = 0;
    qlonglong out = 0;
    // Each movement row carries in, out, running stock and unit price. In and out are summed here
    // for the totals.
    while (query.next()) {
        ReportAmount price;
        if (!amountOf(query.value(5), &price, error))
            return false;
        in += query.value(3).toLongLong();
        out += query.value(4).toLongLong();
        page->rows.append({dateText(query.value(0).toDate()), query.value(1).toString(),
                           ReportPage::count(query.value(3).toLongLong()),
                           ReportPage::count(query.value(4).toLongLong()),
                           ReportPage::count(query.value(6).toLongLong()), price.text()});
    }
    // The stock total is the closing balance from the balance statement, not the last row's
    // running stock.
    page->totals = QStringList {QStringLiteral("Total"),
                                QString(),
                                ReportPage::count(in),
                                ReportPage::count(out),
                                ReportPage::count(balances.value(1).toLongLong()),
                                QString()};
    return true;
}

// Sales and purchases by day or month: a period, a count and sums.
bool periodRows(QSqlQuery &query, ReportPage *page, int type, QString *error)
{
    // Each row is a period, a document count and three amounts. Those three go into sums[0] to
    // sums[2] in column order.
    QVector<ReportAmount> sums(3);
    qlonglong documents = 0;
    while (query.next()) {
        const QDate day = query.value(0).toDate();
        // Monthly rows show the period as year and month of the date the statement groups by;
        // daily rows show the full date.
        QStringList row {type == 1 ? day.toString(QStringLiteral("yyyy-MM")) : dateText(day),
                         ReportPage::count(query.value(1).toLongLong())};
        documents += query.value(1).toLongLong();
        for (int i = 0; i < 3; ++i) {
            ReportAmount figure;
            if (!amountOf(query.value(2 + i), &figure, error))
                return false;
            sums[i] += figure;
            row << figure.text();
        }
        page->rows.append(row);
    }
    // The totals line up with the columns: "Total", the summed count, then the three summed
    // amounts.
    page->totals = QStringList {QStringLiteral("Total"), ReportPage::count(documents)};
    for (const ReportAmount &sum : qAsConst(sums))
        page->totals << sum.text();
    return true;
}

// Sales and purchases by day or month, of every user or one: the statement
// of the period and the user's choice, its rows and their totals.
using PeriodStatement = std::function<QString(bool monthly, bool oneUser)>;
bool periodReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error,
                  const QString &table, const PeriodStatement &statement, const QString &title,
                  const QStringList &figures)
{
    QDate from;
    QDate to;
    int type = 0;
    int userId = -1;
    QString userLine;
    // Checked in order: type, dates, table, then user. The first failure's message is the one
    // returned.
    if (!reportType(request, 1, &type, error) || !dateRange(request, &from, &to, error)
        || !needTables(database, {table}, error) || !userCriterion(request, database, &userId, &userLine, error))
        return false;
    // The end bound is the day after "to" and is compared with "<" in the statements, so the whole
    // last day is included even when the column holds times.
    Binds binds {{QStringLiteral(":startdate"), from}, {QStringLiteral(":afterend"), to.addDays(1)}};
    // :userid is bound only when the statement is built with the user filter, so binds and
    // placeholders match.
    if (userId != -1)
        binds.append({QStringLiteral(":userid"), userId});
    QSqlQuery query(database);
    if (!run(query, statement(type == 1, userId != -1), binds, error))
        return false;
    page->title = title;
    page->criteria << (type == 1 ? QStringLiteral("Monthly") : QStringLiteral("Daily"))
                   << QStringLiteral("From %1 to %2").arg(dateText(from), dateText(to)) << userLine;
    // Five columns: the period, then the four figure names (the count, then three amounts),
    // matching the five cells periodRows writes per row.
    page->columns = {{type == 1 ? QStringLiteral("Month") : QStringLiteral("Date")}};
    for (const QString &figure : figures)
        page->columns.append({figure, true});
    return periodRows(query, page, type, error);
}

bool salesReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    const auto statement = [](bool monthly, bool oneUser) {
        // The sales statement comes from SalesStatements::salesSummary, built for daily or monthly
        // periods and with or without the user filter.
        return SalesStatements::salesSummary(monthly ? SalesStatements::Monthly : SalesStatements::Daily, oneUser);
    };
    return periodReport(request, database, page, error, QStringLiteral("invoice"), statement,
                        QStringLiteral("Customer Payments"),
                        {QStringLiteral("Invoices"), QStringLiteral("Sales"), QStringLiteral("Paid"),
                         QStringLiteral("Other Payments")});
}

bool purchaseReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    const auto statement = [](bool monthly, bool oneUser) {
        // date_trunc gives a timestamp; the cast back to date lets periodRows read it as a date
        // like the daily column. The selected columns are in the order periodRows reads: period,
        // count, then three amounts.
        QString sql = QStringLiteral("select ")
            + (monthly ? QLatin1String("cast(date_trunc('month', purchase_date) as date)")
                       : QLatin1String("purchase_date"))
            + QLatin1String(", count(*), sum(grandtotal_amount), sum(amount_paid_amount), sum(net_due_amount)"
                            " from acquisition where purchase_date >= :startdate and purchase_date < :afterend");
        if (oneUser)
            sql += QLatin1String(" and createdby = :userid");
        return sql + QLatin1String(" group by 1 order by 1");
    };
    return periodReport(request, database, page, error, QStringLiteral("acquisition"), statement,
                        QStringLiteral("Purchases"),
                        {QStringLiteral("Purchases"), QStringLiteral("Total"), QStringLiteral("Paid"),
                         QStringLiteral("Owed")});
}

// Maps the values the screen sends to the summary's column names; only these four can be ordered
// by.
bool soldItemsReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    // The screen's order values and the summary columns they stand for.
    static const QList<QPair<QString, QString>> orders = {{QStringLiteral("total_qty"), QStringLiteral("total_qty")},
                                                          {QStringLiteral("item.kode"), QStringLiteral("kode")},
                                                          {QStringLiteral("item.nama"), QStringLiteral("nama")},
                                                          {QStringLiteral("jenis_item.kode"),
                                                           QStringLiteral("item_type")}};
    QDate from;
    QDate to;
    int type = 0;
    // Type 0 is the only one accepted here.
    if (!reportType(request, 0, &type, error) || !dateRange(request, &from, &to, error))
        return false;
    const QString asked = request.value(QStringLiteral("order"));
    const QString direction = request.value(QStringLiteral("sort")).toLower();
    QString column;
    // An unknown order value leaves column empty; validSoldItemsOrder then decides on it with the
    // lower-cased direction.
    for (const auto &order : orders) {
        if (order.first == asked)
            column = order.second;
    }
    if (!SalesStatements::validSoldItemsOrder(column, direction)) {
        *error = QStringLiteral("invalid order: \"%1\" \"%2\"").arg(asked, request.value(QStringLiteral("sort")));
        return false;
    }
    if (!needTables(database,
                    {QStringLiteral("invoice"), QStringLiteral("invoice_detail"), QStringLiteral("item"),
                     QStringLiteral("jenis_item")},
                    error))
        return false;
    // itemtype is optional. When it is given, its name is added to the criteria if a type has that
    // code, and an unknown code still runs with the code alone.
    const QString itemType = request.value(QStringLiteral("itemtype"));
    QString typeLine = QStringLiteral("Type: All");
    if (!itemType.isEmpty()) {
        QSqlQuery typeQuery(database);
        if (!run(typeQuery, QStringLiteral("select nama from jenis_item where kode = :code"),
                 {{QStringLiteral(":code"), itemType}}, error))
            return false;
        typeLine = QStringLiteral("Type: ") + itemType;
        if (typeQuery.next())
            typeLine += QLatin1Char(' ') + typeQuery.value(0).toString();
    }
    Binds binds {{QStringLiteral(":startdate"), from}, {QStringLiteral(":afterend"), to.addDays(1)}};
    // :itemType is bound only when soldItems is asked for the type filter, matching the statement
    // built below.
    if (!itemType.isEmpty())
        binds.append({QStringLiteral(":itemType"), itemType});
    QSqlQuery query(database);
    if (!run(query, SalesStatements::soldItems(!itemType.isEmpty(), column, direction), binds, error))
        return false;
    page->title = QStringLiteral("Sold Items");
    page->criteria << QStringLiteral("Sales per Item")
                   << QStringLiteral("From %1 to %2").arg(dateText(from), dateText(to)) << typeLine
                   << QStringLiteral("Order by: %1 %2").arg(asked, direction);
    page->columns = {{QStringLiteral("Code")},
                     {QStringLiteral("Name")},
                     {QStringLiteral("Type")},
                     {QStringLiteral("Qty"), true},
                     {QStringLiteral("Total"), true}};
    qlonglong qty = 0;
    ReportAmount total;
    // Qty and total are summed from the rows as read, so the totals match the printed rows.
    while (query.next()) {
        ReportAmount sold;
        if (!amountOf(query.value(4), &sold, error))
            return false;
        qty += query.value(3).toLongLong();
        total += sold;
        page->rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           ReportPage::count(query.value(3).toLongLong()), sold.text()});
    }
    page->totals = QStringList {QStringLiteral("Total"), QString(), QString(), ReportPage::count(qty), total.text()};
    return true;
}

// The general journal: the cash book's own statement (the screen's rows and
// totals), oldest first, of every account or one.
bool journalReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    QDate from;
    QDate to;
    int type = 0;
    // The cash book statement reads all these tables, so each is checked before it runs.
    if (!reportType(request, 0, &type, error) || !dateRange(request, &from, &to, error)
        || !needTables(database,
                       {QStringLiteral("purchase_order"), QStringLiteral("acquisition"), QStringLiteral("credit_note"),
                        QStringLiteral("payment"), QStringLiteral("piutang"), QStringLiteral("komisi_agen"),
                        QStringLiteral("invoice"), QStringLiteral("cash_flow"), QStringLiteral("accounting_trans"),
                        QStringLiteral("bank"), QStringLiteral("users")},
                       error))
        return false;
    CashFlowFilter filter;
    filter.setFromDate(from);
    filter.setToDate(to);
    // The account code is taken as given; the filter decides whether it limits the rows.
    filter.setAccountCode(request.value(QStringLiteral("accountcode")));
    CashBookStatements::Binds statementBinds;
    // The cash book statement supplies its own placeholders and values, which are copied into this
    // file's bind list below.
    const QString sql = CashBookStatements::rows(filter, &statementBinds) + CashBookStatements::oldestFirst();
    // Read as the cash book reads it, without parallel workers.
    QSqlDatabase connection = database;
    if (!connection.transaction()) {
        *error = connection.lastError().text().simplified();
        return false;
    }
    // A setting, not a statement that takes values: run as it stands.
    QSqlQuery serial(database);
    // Run with exec(sql) rather than run(), so it is neither prepared nor bound.
    if (!serial.exec(CashBookStatements::serialRead())) {
        *error = serial.lastError().text().simplified();
        return false;
    }
    QSqlQuery query(database);
    // Forward-only, because the rows are read once, from first to last.
    query.setForwardOnly(true);
    if (!run(query, sql, Binds(statementBinds.cbegin(), statementBinds.cend()), error))
        return false;
    page->title = QStringLiteral("General Journal Entries");
    // Nine columns, as the cash book shows them.
    page->landscape = true;
    // A code that is blank after trimming counts as all accounts. The account name is printed as
    // the request gives it and is not looked up.
    const QString code = filter.getAccountCode().trimmed();
    page->criteria << QStringLiteral("General Journal")
                   << QStringLiteral("From %1 to %2").arg(dateText(from), dateText(to))
                   << (code.isEmpty()
                           ? QStringLiteral("Account: All")
                           : QStringLiteral("Account: %1 %2").arg(code, request.value(QStringLiteral("accountname"))));
    page->columns = {{QStringLiteral("Date")},         {QStringLiteral("Account Code")},
                     {QStringLiteral("Account Name")}, {QStringLiteral("Debit"), true},
                     {QStringLiteral("Credit"), true}, {QStringLiteral("Trans. No.")},
                     {QStringLiteral("Type")},         {QStringLiteral("Description")},
                     {QStringLiteral("Operator")}};
    using Column = CashBookStatements::Column;
    // Each row rounded to the hundredth, as the cash book's money shows it,
    // and the totals summed from the rounded rows.
    ReportAmount debit;
    ReportAmount credit;
    while (query.next()) {
        ReportAmount rowDebit;
        ReportAmount rowCredit;
        if (!amountOf(query.value(Column::DebitAmount), &rowDebit, error)
            || !amountOf(query.value(Column::CreditAmount), &rowCredit, error)) {
            // The query is finished before the rollback so the connection has no open result while
            // the transaction ends.
            query.finish();
            connection.rollback();
            return false;
        }
        debit += rowDebit;
        credit += rowCredit;
        page->rows.append({dateText(query.value(Column::Date).toDate()), query.value(Column::AccountCode).toString(),
                           query.value(Column::AccountName).toString(), rowDebit.text(), rowCredit.text(),
                           query.value(Column::Number).toString(), query.value(Column::Type).toString(),
                           query.value(Column::Note).toString(), query.value(Column::UserName).toString()});
    }
    query.finish();
    // Committed only after every row has been read.
    connection.commit();
    page->totals = QStringList {QStringLiteral("Total"), QString(), QString(), debit.text(), credit.text()};
    // Debit total minus credit total, from the rounded row amounts. For example, debits summing to
    // 150.00 and credits to 100.00 give "Ending Balance: 50.00".
    page->footer << QStringLiteral("Ending Balance: ") + (debit - credit).text();
    return true;
}

// A missing table, a failed query or an empty table all give an empty name. The error text is
// discarded so the report still builds without a company.
QString companyName(const QSqlDatabase &database)
{
    if (!database.tables().contains(QStringLiteral("data_perusahaan")))
        return QString();
    QSqlQuery query(database);
    QString ignored;
    if (!run(query, QStringLiteral("select nama_perusahaan from data_perusahaan order by id limit 1"), {}, &ignored)
        || !query.next())
        return QString();
    return query.value(0).toString();
}

// The reports by name.
const QList<QPair<QString, Builder>> &builders()
{
    // The keys are the values accepted as the request's report. This order is the order
    // reportNames returns.
    static const QList<QPair<QString, Builder>> reports = {{QStringLiteral("items"), itemsReport},
                                                           {QStringLiteral("suppliers"), suppliersReport},
                                                           {QStringLiteral("stock"), stockReport},
                                                           {QStringLiteral("sales"), salesReport},
                                                           {QStringLiteral("purchase"), purchaseReport},
                                                           {QStringLiteral("cashflow"), journalReport},
                                                           {QStringLiteral("solditems"), soldItemsReport}};
    return reports;
}

}

QStringList reportNames()
{
    QStringList names;
    for (const auto &report : builders())
        names << report.first;
    return names;
}

bool buildReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error)
{
    // Matched exactly, case included. The company name is read only for a known report, just
    // before its builder runs.
    for (const auto &report : builders()) {
        if (report.first == request.report) {
            page->company = companyName(database);
            return report.second(request, database, page, error);
        }
    }
    *error = QStringLiteral("unknown report: \"%1\"").arg(request.report);
    return false;
}
