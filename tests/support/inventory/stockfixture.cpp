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
#include "stockquantities.h"
#include "testdatabase.h"

#include <memory>

namespace StockFixture {

bool createTables()
{
    PosMapperRegistry *r = PosMapperRegistry::instance();
    return ItemsFixture::createTables() && r->getStockTake()->createTable(1) && r->getItemHistory()->createTable(1);
}

bool createCreditNoteTables()
{
    return TestDatabase::exec(QStringLiteral("create table credit_note (id bigserial primary key, "
                                             "credit_note_date date not null, status integer not null)"))
        && TestDatabase::exec(QStringLiteral(
            "create table credit_note_detail (id bigserial primary key, credit_note_id integer not null "
            "references credit_note(id), item_id integer not null references item(id), "
            "qty_returned integer not null)"));
}

QString sqlDate(const QDate &date)
{
    return QLatin1Char('\'') + date.toString(Qt::ISODate) + QLatin1Char('\'');
}

bool document(const QString &header, const QString &dateColumn, const QString &extraColumn, const QString &extraValue,
              const QString &lineKey, const QString &qtyColumn, int itemId, const QDate &date, int qty)
{
    const QString head =
        QStringLiteral("insert into %1 (%2%3) values (%4%5)")
            .arg(header, dateColumn, extraColumn.isEmpty() ? QString() : QLatin1String(", ") + extraColumn,
                 sqlDate(date), extraValue.isEmpty() ? QString() : QLatin1String(", ") + extraValue);
    const QString line = QStringLiteral("insert into %1_detail (%2, item_id, %3) values "
                                        "((select max(id) from %1), %4, %5)")
                             .arg(header, lineKey, qtyColumn)
                             .arg(itemId)
                             .arg(qty);
    return TestDatabase::exec(head) && TestDatabase::exec(line);
}

namespace {

// The stock-card row of the document line just stored, as the document's
// writer puts it in the document's transaction.
bool lineMovement(const QString &lineTable, int type, int itemId, const QDate &date, int qtyIn, int qtyOut)
{
    return TestDatabase::exec(
        QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                       "unit_price_currency, unit_price_amount, tran_type, tran_id, version) "
                       "values (%1, %2, %3, %4, 0, 'Rp', 12500, %5, (select max(id) from %6), 1)")
            .arg(sqlDate(date))
            .arg(itemId)
            .arg(qtyIn)
            .arg(qtyOut)
            .arg(type)
            .arg(lineTable));
}

}

bool creditNote(int itemId, const QDate &date, int qty, int status)
{
    if (!document(QStringLiteral("credit_note"), QStringLiteral("credit_note_date"), QStringLiteral("status"),
                  QString::number(status), QStringLiteral("credit_note_id"), QStringLiteral("qty_returned"), itemId,
                  date, qty))
        return false;
    // A cancelled credit note moves no stock.
    return status == StockQuantities::CreditNoteCancelled
        || lineMovement(QStringLiteral("credit_note_detail"), EntityItemHistory::CREDIT_NOTE, itemId, date, 0, qty);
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
