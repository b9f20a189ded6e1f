/*
 * Builds and reads back the state the system fault tests work on. setUp makes a fresh database,
 * the printing tables, an optional cashier printer and two items whose ids go into Menu.
 * storeOrder then places an order of both items, and the query helpers read back the order's
 * status, its billed units and its invoice number. setUp must run first, because the others use
 * its database and its ids.
 */
#include "systemfixture.h"

#include "billfixture.h"
#include "printingfixture.h"
#include "rawsocketprinter.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QCoreApplication>

namespace SystemFixture {

bool setUp(const QString &cashierQueue, Menu *menu)
{
    if (!TestDatabase::createFresh() || !PrintingFixture::createTables())
        return false;
    // An empty queue name skips the cashier printer; a failed store ends setUp with false.
    if (!cashierQueue.isEmpty() && !PrintingFixture::storeCashier(cashierQueue))
        return false;
    menu->nasi = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    menu->beer = StockFixture::storeItem(QStringLiteral("BIR"), 50);
    return menu->nasi > 0 && menu->beer > 0;
}

std::unique_ptr<RawSocketPrinter> installPrinter(const QString &what, QString *why)
{
    if (!RawSocketPrinter::testServerSet(why))
        return nullptr;
    auto printer = std::make_unique<RawSocketPrinter>(
        QStringLiteral("kovar_%1_%2").arg(what).arg(QCoreApplication::applicationPid()));
    if (!printer->install(why))
        return nullptr;
    return printer;
}

int storeOrder(const Menu &menu)
{
    return SalesFixture::storeOrder(QStringLiteral("A1"), BillFixture::Day, {{menu.nasi, 3}, {menu.beer, 2}});
}

int orderStatus(int orderId)
{
    return BillFixture::scalarInt(QStringLiteral("select status from makan_ditempat where id = %1").arg(orderId));
}

int billedUnits(int orderId, int itemId)
{
    // coalesce gives 0 rather than null when no invoice line of the order holds the item.
    return BillFixture::scalarInt(
        QStringLiteral("select coalesce(sum(d.qty), 0) from invoice_detail d join invoice_makan_ditempat m "
                       "on m.invoice_id = d.invoice_id where m.makan_ditempat_id = %1 and d.item_id = %2")
            .arg(orderId)
            .arg(itemId));
}

QString invoiceNumber(int orderId)
{
    return TestDatabase::scalar(QStringLiteral("select i.no from invoice i join invoice_makan_ditempat m on "
                                               "m.invoice_id = i.id where m.makan_ditempat_id = %1 order by i.id")
                                    .arg(orderId))
        .toString();
}

}
