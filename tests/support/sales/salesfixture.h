#ifndef SALESFIXTURE_H
#define SALESFIXTURE_H

#include "entitybawapulang.h"
#include "entityitem.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "money.h"
#include "salerecord.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BusinessPenjualan;

// The sales tables through their mappers, on top of the item and stock
// tables, and sales stored the way the sales screens store them.
namespace SalesFixture {

// Registers the modules that sales stand on and the sales module, and sets
// the restaurant's locale (rupiah), as the program does at start.
void registerModules();

// Items and stock (StockFixture::createTables), then createSalesTables.
bool createTables();
// On top of the item and stock tables: the tables sales refer to (made
// where missing) and the sales tables (the payments' tables too, without
// their running numbers), with a cash account "1010", the
// running numbers "TRD", "TRF" and "TRP" from 1 (seeded as the installer
// seeds them),
// restaurant tables "A1" and "B2", a member "M1", an employee "E1" and an
// agent "G1".
bool createSalesTables();

int idOf(const QString &table, const QString &kode);
// A stub of the row of the code in the table (none for an empty code),
// a child of the owner.
template<class T> T *stubOf(const QString &table, const QString &kode, QObject *owner)
{
    if (kode.isEmpty())
        return nullptr;
    auto *row = new T(owner);
    row->setId(idOf(table, kode));
    return row;
}
// A new line of the item (a stub of its id) added to the order's lines, at
// priceEach a piece in rupiah; a child of the order.
template<class Line, class Order> Line *addLine(Order *order, int itemId, int qty, double priceEach = 10000)
{
    auto *line = new Line(order);
    auto *item = new EntityItem(line);
    item->setId(itemId);
    line->setItem(item);
    line->setQty(qty);
    line->setPriceEach(new Money(line, priceEach, QStringLiteral("Rp")));
    line->setTotal(new Money(line, priceEach * qty, QStringLiteral("Rp")));
    order->setDetails(order->getDetails() << line);
    return line;
}
// A stored menu item (no stock) of the code, named "Menu <code>" unless a
// name is given, of the kind (jenis); its id, or -1.
int storeMenuItem(const QString &kode, const QString &nama = QString(), const QString &jenis = QStringLiteral("FD"));

// (item id, quantity) of one line.
using Line = QPair<int, int>;

// An unsaved order on the restaurant table, dated, with one line per entry
// at 10,000 a piece; the table and items are the order's children.
std::unique_ptr<EntityMakanDitempat> newOrder(const QString &mejaKode, const QDate &date, const QList<Line> &lines);
// An unsaved take-away order for the guest, dated and waiting for its menu,
// with one line per entry at 10,000 a piece; the items are its children.
std::unique_ptr<EntityBawaPulang> newTakeAwayOrder(const QDate &date, const QList<Line> &lines,
                                                   const QString &guest = QStringLiteral("Guest"));
// A stored order's id (the order is stored through its mapper), or -1.
int storeOrder(const QString &mejaKode, const QDate &date, const QList<Line> &lines);
// The stored order's version, or HYXEntity::NoValue when there is none.
int orderVersion(int orderId);
// An unsaved dine-in sale of the order as it is stored now (its id and
// version), dated, with one line per entry at 10,000 a piece, paid in full
// into account "1010"; every amount in rupiah.
std::unique_ptr<EntityInvoiceMakanDitempat> newSale(int orderId, const QDate &date, const QList<Line> &lines);
// newSale of the order at a version the caller has loaded, read from nowhere.
std::unique_ptr<EntityInvoiceMakanDitempat> newSale(int orderId, int orderVersion, const QDate &date,
                                                    const QList<Line> &lines);
// Runs work on a thread of its own, with its own connection and sales
// object, as another terminal would, and waits for it; what it filed goes
// to errors.
bool onOtherStation(const std::function<bool(BusinessPenjualan *)> &work, QString *errors = nullptr);
// The sale dated, with one line per entry at 10,000 a piece (children of
// the sale), paid in full into account "1010".
void fillSale(SaleRecord *sale, const QDate &date, const QList<Line> &lines);
// One dine-in sale of the item, stored with its order through the mappers.
bool sale(int itemId, const QDate &date, int qty);

// The member-payment and agent-commission tables, with the running numbers
// "PIU" and "KAG" from 1 (seeded as the installer seeds them), a member
// "M2" and an agent "G2" (commission 2.5%).
bool createAccountTables();

// A dine-in sale as the sales screens leave it: the order (on the table,
// for the member) and its invoice, of one line of the item, with the grand
// total and amount paid in rupiah, the member, waiter and agent by code
// (empty for none) and the guest's name.
struct DineIn
{
    QDate date;
    int grandTotal = 10000;
    int amountPaid = 10000;
    QString member;
    QString employee;
    QString agent;
    QString guest = QStringLiteral("Guest");
    QString meja = QStringLiteral("A1");
};
// The stored sale's invoice id, or -1.
int storeDineIn(int itemId, const DineIn &sale);
// The same values as a fast-food sale (no table) or as the invoice of a
// finished take-away order of one line of the item (no table, waiter or
// agent); the invoice id, or -1.
int storeFastFood(int itemId, const DineIn &sale);
int storeTakeAway(int itemId, const DineIn &sale);

// The number the running number of the key gives its counter this month, as
// the installer seeds it ("<key>MMyy" and four digits).
QString saleNumber(const QString &key, int counter);

// The item's sale stock-card rows, each as "<number> out <quantity>", in the
// order they were written.
QString saleStockOut(int itemId);

}

#endif
