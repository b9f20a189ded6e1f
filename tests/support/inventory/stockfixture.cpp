#include "stockfixture.h"

#include "businessinventory.h"
#include "businessitem.h"
#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "kartustokfilter.h"
#include "itemsfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "testdatabase.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// The protocol trace of one connection: what libpq sent and received on it,
// one message a line, and how much of it is counted.
struct ConnectionTrace
{
    PGconn *connection = nullptr;
    int backend = 0;
    FILE *file = nullptr;
    off_t counted = 0;
    qint64 sent = 0;
    qint64 refused = 0;
    qint64 syncs = 0;
};

PGconn *defaultConnection()
{
    const QSqlDatabase database = QSqlDatabase::database();
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// Counts the trace's lines written since the last count: a statement is a
// simple query or an execution the client sends, a refusal an error the
// server answers with.
void countNewLines(ConnectionTrace *trace)
{
    std::fflush(trace->file);
    QByteArray text;
    char chunk[65536];
    ssize_t got = 0;
    while ((got = pread(fileno(trace->file), chunk, sizeof chunk, trace->counted + text.size())) > 0)
        text.append(chunk, int(got));
    // A line still being written is counted next time.
    const int end = text.lastIndexOf('\n') + 1;
    trace->counted += end;
    for (const QByteArray &line : text.left(end).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3)
            continue;
        if (fields.at(0) == "F" && (fields.at(2) == "Query" || fields.at(2) == "Execute"))
            ++trace->sent;
        if (fields.at(0) == "F" && (fields.at(2) == "Query" || fields.at(2) == "Sync"))
            ++trace->syncs;
        else if (fields.at(0) == "B" && fields.at(2) == "ErrorResponse")
            ++trace->refused;
    }
}

}

namespace StockFixture {

StatementCount StatementCount::now()
{
    static ConnectionTrace trace;
    PGconn *connection = defaultConnection();
    // Without a count no comparison of counts may pass.
    if (!connection)
        qFatal("statement count: the default connection is not an open PostgreSQL one");
    if (connection != trace.connection || PQbackendPID(connection) != trace.backend) {
        // A new connection (each test case opens one) is traced from here on.
        // The file of the one before stays open: a copy of that connection
        // may still be alive and write to it.
        trace = ConnectionTrace();
        trace.connection = connection;
        trace.backend = PQbackendPID(connection);
        trace.file = std::tmpfile();
        if (!trace.file)
            qFatal("statement count: no file for the trace");
        PQtrace(connection, trace.file);
        PQsetTraceFlags(connection, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    countNewLines(&trace);
    return {trace.sent - trace.refused, trace.refused, trace.syncs};
}

bool createTables()
{
    return TestDatabase::fromTemplate(QStringLiteral("stock"), [] {
        PosMapperRegistry *r = PosMapperRegistry::instance();
        return ItemsFixture::createTables() && r->getStockTake()->createTable(1) && r->getItemHistory()->createTable(1);
    });
}

QString sqlDate(const QDate &date)
{
    return QLatin1Char('\'') + date.toString(Qt::ISODate) + QLatin1Char('\'');
}

int storeItem(const QString &kode, int openingStock)
{
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(kode, QStringLiteral("Item ") + kode);
    if (!PosBusinessRegistry::instance()->getItem()->insert(item.get()))
        return -1;
    TestDatabase::exec(
        QStringLiteral("update stok_awal set jumlah = %1 where item_id = %2").arg(openingStock).arg(item->getId()));
    return item->getId();
}

bool stockTake(int itemId, const QDate &date, int qty)
{
    return TestDatabase::exec(QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, "
                                             "source_acct_code, version) values (%1, %2, %3, 0, 0, '1200', 1)")
                                  .arg(itemId)
                                  .arg(sqlDate(date))
                                  .arg(qty));
}

bool movement(int itemId, const QDate &date, int type, int transId, int qtyIn, int qtyOut, const QString &no)
{
    return TestDatabase::exec(
        QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                       "unit_price_currency, unit_price_amount, tran_type, tran_id, no, version) "
                       "values (%1, %2, %3, %4, 0, 'Rp', 12500, %5, %6, '%7', 1)")
            .arg(sqlDate(date))
            .arg(itemId)
            .arg(qtyIn)
            .arg(qtyOut)
            .arg(type)
            .arg(transId)
            .arg(no));
}

QStringList stockCardDisagreements(int itemId, const QDate &first, const QDate &last)
{
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    EntityItem item;
    item.setId(itemId);
    QStringList days;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        KartuStokFilter filter;
        filter.itemId = itemId;
        filter.dateFrom = first;
        filter.dateTo = date;
        const QList<EntityItemHistory *> card = inventory->findAllKartuStok(filter);
        // Newest first: the balance the range closes with is the first row's.
        const int balance = card.isEmpty() ? 0 : card.first()->getQtyRemain();
        qDeleteAll(card);
        const int onHand = inventory->getQtyOnHand(&item, date);
        if (balance != onHand)
            days.append(
                QStringLiteral("%1: card %2, on hand %3").arg(date.toString(Qt::ISODate)).arg(balance).arg(onHand));
    }
    return days;
}

}
