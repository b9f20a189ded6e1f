#ifndef PURCHASINGFIXTURE_H
#define PURCHASINGFIXTURE_H

#include "entityacquisition.h"
#include "entitypurchaseorder.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

// The purchasing tables through their mappers, on top of the item and
// stock tables, and orders and purchases stored the way the purchasing
// screens store them.
namespace PurchasingFixture {

// Registers the modules that purchasing stands on and the purchasing
// module, and sets the restaurant's locale (rupiah), as the program does.
void registerModules();

// Items and stock (StockFixture::createTables), then createPurchasingTables.
bool createTables();
// On top of the item and stock tables: the running numbers, suppliers and
// accounts (made where missing) and the purchase-order and purchase tables,
// with the running numbers "PO" and "NB" from 1 (seeded as the installer
// seeds them), suppliers "S1" and "S2" and the accounts-payable account
// "2000".
bool createPurchasingTables();

// Fresh tables (createTables) with the stock item "RICE" ("Beras", bought
// at 100 rupiah) stored; the item's id, or -1.
int createTablesWithRice();
// The stock item "RICE" ("Beras") bought at the price (rupiah) stored; its
// id, or -1.
int storeRice(double purchasePrice);

// The supplier of the code as a caller without a form gives it (its id
// and code), the owner's child.
EntitySupplier *supplierStub(const QString &code, QObject *owner);
// The code of the supplier stored on the row of the document table
// ("acquisition", "purchase_order").
QString storedSupplier(const QString &table, int id);

// (item id, quantity) of one line.
using Line = QPair<int, int>;

// An unsaved order of the supplier, dated, with one line per entry at the
// price each (rupiah); totals summed from the lines. The supplier and items
// are the order's children.
std::unique_ptr<EntityPurchaseOrder> newOrder(const QString &supplierCode, const QDateTime &date,
                                              const QList<Line> &lines, int priceEach = 10000);
// An unsaved free purchase of the supplier, dated and due a month later,
// with one line per entry at the price each (rupiah), its grand total the
// sum of the lines, and the amount paid with it.
std::unique_ptr<EntityAcquisition> newPurchase(const QString &supplierCode, const QDate &date, const QList<Line> &lines,
                                               int priceEach = 10000, int amountPaid = 0);
// Sets a figure of a document's header by its property: a percentage as
// the number, an amount as that many rupiah (the document's child).
void setFigure(QObject *document, const QString &figure, double value);
// The lines' totals, the sub total and the grand total made again from the
// lines and the header's discount and tax, as the form sums them after an
// edit (in rupiah).
void sumTotals(EntityAcquisition *purchase);
void sumTotals(EntityPurchaseOrder *order);
// A new line of the item for the purchase (its child).
EntityAcquisitionDetail *newLine(EntityAcquisition *purchase, int itemId, int qty, int priceEach = 10000);
// One purchase of the item stored through the purchases' business object;
// its id, or -1.
int storePurchase(int itemId, const QDate &date, int qty);
bool purchase(int itemId, const QDate &date, int qty);

// The number the running number of the key gives its counter this month,
// as the installer seeds it ("<key>MMyy" and four digits).
QString number(const QString &key, int counter);

// The item's purchase stock-card rows, each as "<number> <date> in <qty>",
// in the order of their lines.
QString stockIn(int itemId);

}

#endif
