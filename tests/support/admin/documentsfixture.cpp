/*
 * Stores one document of each kind through the same business objects the screens call, on a
 * database already holding the seeded items and accounts, and reads back what the admin tests
 * compare. storeEveryKind chains the stores for each seeded item and stops at the first failure,
 * naming it in *error. stockDisagreements runs the stock card check for each seeded item.
 * tableDigests turns every public table into one comparable line, so two databases can be compared
 * as plain lists.
 */
#include "documentsfixture.h"

#include "adminmodule.h"
#include "appcontext.h"
#include "businesscreditnote.h"
#include "businessinventory.h"
#include "businesspayment.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "datamapperitem.h"
#include "entityitem.h"
#include "entitystocktake.h"
#include "payablesfixture.h"
#include "pgclientprogram.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "printingmodule.h"
#include "purchasingfixture.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

namespace DocumentsFixture {

namespace {

int itemId(const QString &kode)
{
    return TestDatabase::scalar(QStringLiteral("select id from item where kode = '%1'").arg(kode)).toInt();
}

// Always returns false, so a caller can return it directly; the message reads "what: why", for
// example "item: 7".
bool failed(QString *error, const QString &what, const QString &why = QString())
{
    *error = what + QStringLiteral(": ") + why;
    return false;
}

// Counts the item one below what the inventory holds on the date: with 18 on hand, the take
// records 18 before, an adjustment of -1 and 17 counted, as a loss against account "5000".
bool stockTake(int id, const QDate &date, QString *error)
{
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    // The mapper's result is owned here and freed on return; a missing id is reported as "item"
    // with that number.
    std::unique_ptr<EntityItem> item(static_cast<EntityItem *>(PosMapperRegistry::instance()->getItem()->find(id)));
    if (!item)
        return failed(error, QStringLiteral("item"), QString::number(id));
    const int onHand = inventory->getQtyOnHand(item.get(), date);
    EntityStockTake take;
    take.setItem(item.get());
    take.setStockTakeDate(date);
    take.setQtyBefore(onHand);
    take.setQtyAdj(-1);
    take.setQty(onHand - 1);
    take.setReason(QStringLiteral("Loss"));
    take.setSourceAcctCode(QStringLiteral("5000"));
    if (!inventory->addInventoryAdjustment(&take))
        return failed(error, QStringLiteral("stock take"), inventory->errorString());
    return true;
}

}

void registerModules()
{
    PayablesFixture::registerModules();
    SalesFixture::registerModules();
    registerPrintingModule();
    registerAdminModule();
    // The folder is set only when the variable is unset and the folder exists; otherwise the tools
    // folder is left as it is.
    const QString serverTools = QStringLiteral("/usr/lib/postgresql/15/bin");
    if (qEnvironmentVariableIsEmpty("KOVAR_PG_TOOLS_DIR") && QFileInfo(serverTools).isDir())
        PgClientProgram::setToolsFolder(serverTools);
}

bool storeEveryKind(const QDate &date, QString *error)
{
    // The table is inserted only when no "A1" exists, so a seeded one or one from an earlier call
    // is kept; the supplier insert has no such guard.
    if (!TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) select 'A1', 'Table A1', 1 where "
                                           "not exists (select 1 from meja where kode = 'A1')"),
                            error)
        || !TestDatabase::exec(QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) "
                                              "values ('S1', 'Supplier S1', '-', '-', '-', 1)"),
                               error))
        return false;
    for (const QString &kode : {QStringLiteral("aym"), QStringLiteral("ns")}) {
        const int id = itemId(kode);
        // A purchase of 20 of the item gives stock for the sales and the credit note to draw on,
        // and its id is what the payment of 50,000 below settles.
        const int purchaseId = PurchasingFixture::storePurchase(id, date, 20);
        if (purchaseId < 0)
            return failed(error, QStringLiteral("purchase"),
                          PosBusinessRegistry::instance()->getPurchases()->errorString());
        auto order = PurchasingFixture::newOrder(QStringLiteral("S1"), QDateTime(date, QTime(9, 0)), {{id, 5}});
        if (!PosBusinessRegistry::instance()->getPurchaseOrder()->insert(order.get()))
            return failed(error, QStringLiteral("purchase order"),
                          PosBusinessRegistry::instance()->getPurchaseOrder()->errorString());
        auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), date, {{purchaseId, 50000}});
        if (!PosBusinessRegistry::instance()->getPayment()->insert(payment.get()))
            return failed(error, QStringLiteral("payment"),
                          PosBusinessRegistry::instance()->getPayment()->errorString());
        if (!PayablesFixture::creditNote(id, date, 2))
            return failed(error, QStringLiteral("credit note"));
        // The dine-in sale keeps the default fields of SalesFixture::DineIn; the fast-food and
        // take-away sales reuse the same record with its table cleared.
        SalesFixture::DineIn sale;
        sale.date = date;
        if (SalesFixture::storeDineIn(id, sale) < 0)
            return failed(error, QStringLiteral("dine-in sale"));
        sale.meja.clear();
        if (SalesFixture::storeFastFood(id, sale) < 0)
            return failed(error, QStringLiteral("fast-food sale"));
        if (SalesFixture::storeTakeAway(id, sale) < 0)
            return failed(error, QStringLiteral("take-away sale"));
        // The count holds the day's movements: it is taken the day after.
        if (!stockTake(id, date.addDays(1), error))
            return false;
    }
    return true;
}

QStringList stockDisagreements(const QDate &first, const QDate &last)
{
    QStringList days;
    for (const QString &kode : {QStringLiteral("aym"), QStringLiteral("ns")}) {
        // Each day is prefixed with the item code and a space, with the days for "aym" listed
        // before those for "ns".
        for (const QString &day : StockFixture::stockCardDisagreements(itemId(kode), first, last))
            days << kode + QLatin1Char(' ') + day;
    }
    return days;
}

QStringList tableDigests(const QString &connectionName)
{
    // An empty name means Qt's default connection.
    const QSqlDatabase db =
        connectionName.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connectionName);
    QSqlQuery tables(db);
    QStringList names;
    // When the catalogue cannot be read, the whole result is the single line "no tables".
    if (!tables.exec(QStringLiteral("select tablename from pg_tables where schemaname = 'public' order by tablename")))
        return {QStringLiteral("no tables")};
    while (tables.next())
        names << tables.value(0).toString();
    QStringList digests;
    for (const QString &name : qAsConst(names)) {
        // The names come from the catalogue; each row as its text form.
        QSqlQuery rows(db);
        // Sorting the rows' text before hashing makes the digest independent of row order; an
        // empty table gives a count of 0 and an empty digest through coalesce.
        if (!rows.exec(QStringLiteral("select count(*), coalesce(md5(string_agg(t::text, '|' order by t::text)), '') "
                                      "from \"%1\" t")
                           .arg(name))
            || !rows.next()) {
            // A table that cannot be read still gets a line, so the list keeps one line per table.
            digests << name + QStringLiteral(" unreadable");
            continue;
        }
        digests << QStringLiteral("%1 %2 %3").arg(name, rows.value(0).toString(), rows.value(1).toString());
    }
    return digests;
}

}
