#ifndef SYSTEMFIXTURE_H
#define SYSTEMFIXTURE_H

#include <QString>

#include <memory>

class RawSocketPrinter;

// What the fault tests of the whole system stand on: a restaurant with a
// menu item and a stock item, an order of both on a table, and the cashier's
// printer on the test print server.
namespace SystemFixture {

struct Menu
{
    int nasi = -1;
    // A stock item: its sale writes stock-card rows with the invoice.
    int beer = -1;
};

// A fresh database with the sales and printing tables (PrintingFixture),
// the cashier printer on the queue (none for an empty name), the menu item
// "NSG" and the stock item "BIR" with 50 in stock; false when a step failed.
bool setUp(const QString &cashierQueue, Menu *menu);
// The cashier's printer of the test program, a queue named after what it is
// and the process; null with the reason when it could not be installed.
std::unique_ptr<RawSocketPrinter> installPrinter(const QString &what, QString *why);

// A stored order on table "A1" of 3 "NSG" and 2 "BIR"; its id, or -1.
int storeOrder(const Menu &menu);
int orderStatus(int orderId);
// The units of the item on the order's invoices.
int billedUnits(int orderId, int itemId);
// The number of the order's (first) invoice.
QString invoiceNumber(int orderId);

}

#endif
