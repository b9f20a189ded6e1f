// A restaurant with two years of history: every read a screen makes on a
// database of that size, through the screen's own code, against the same
// statements run alone. The database is installed by the program's own
// installer; one document of each kind is stored through its mapper and the
// bulk written by SQL whose rows are checked to carry the same columns as the
// mappers' (the run fails when they do not). At scale 1 it holds 300,000
// invoices with 1.5 million lines, 180,000 dine-in and 45,000 take-away
// orders with their lines, about 540,000 stock-card rows, 110,000 member
// payments, 5,000 members and 2,000 items; KOVAR_SCALE (or --scale=x) makes
// it smaller or larger. Each read is timed in rounds with its floor, the two
// interleaved and their order swapped every round (medians printed); it
// reports the statements of one read of each side and the memory the
// screen's rows take after it. The goals: every screen's first page within
// 2x its statements alone and under 100 ms, and the memory flat whatever the
// range searched. Needs the KOVAR_TEST_PG* variables (see README).

#include "allkomisiagenfilter.h"
#include "datamapperitem.h"
#include "entityagent.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitylisttab.h"
#include "entitypiutang.h"
#include "invoice.h"
#include "money.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "tabmakanditempat.h"
#include "tabpesananmasuk.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuser.h"
#include "businesspenjualan.h"
#include "datamapperallagentcommision.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperitemhistory.h"
#include "datamapperkomisiagen.h"
#include "datamapperpenjualaninfo.h"
#include "datamapperpiutang.h"
#include "entityitem.h"
#include "entitymember.h"
#include "entitypiutangdetail.h"
#include "hyxinstaller.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "installmode.h"
#include "kovarbusinessregistry.h"
#include "kovarinstaller.h"
#include "kovarmapperregistry.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "programmodules.h"
#include "sqltext.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 9;
double scale = 1.0;
QStringList failures;

int scaled(int full, int least)
{
    return std::max(least, int(full * scale));
}

bool run(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(sql))
        return true;
    failures << q.lastError().text() + QLatin1String("\n") + sql.left(300);
    return false;
}

QVariant scalar(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

// Bytes the program holds on the heap.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// Statements the database has seen: each outside a transaction is one.
qint64 statementsSoFar()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("select pg_stat_force_next_flush()"));
    q.exec(
        QStringLiteral("select xact_commit + xact_rollback from pg_stat_database where datname = current_database()"));
    return q.next() ? q.value(0).toLongLong() : 0;
}

const QString AdminName = QStringLiteral("owner");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

// Installs as the program's installer wizard does, then logs in as the
// administrator it created, as the cashier and the back office work.
bool install()
{
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setLocale(QStringLiteral("en_US"));
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    bool failed = false;
    QObject::connect(&installer, &HYXInstaller::onProgress, &installer, [&failed](int, const QString &status) {
        if (status.contains(QLatin1String(" error: "))) {
            failed = true;
            failures << status;
        }
    });
    installer.process();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    if (failed)
        return false;
    BusinessUser *users = AppBusinessRegistry::instance()->getUser();
    if (!users->login(AdminName, AdminPassword)) {
        failures << QStringLiteral("the administrator could not log in");
        return false;
    }
    return true;
}

// The non-null columns of a row, as text, for comparing the shape of a row
// the SQL wrote with one a mapper wrote.
QString shapeOf(const QString &table, const QString &where)
{
    return scalar(QStringLiteral("select string_agg(key, ',' order by key) from (select * from %1 where %2 limit 1) r, "
                                 "jsonb_each(to_jsonb(r)) where value <> 'null'::jsonb")
                      .arg(table, where))
        .toString();
}

// One document of every kind stored through its mapper, as the screens store
// them, on the codes the sales fixture uses; their rows are the shape the
// bulk must have.
struct Stored
{
    int dineIn = -1, fastFood = -1, takeAway = -1, payment = -1, commission = -1, stockItem = -1, menuItem = -1;
} stored;

bool storeThroughMappers()
{
    const QStringList codes {
        // The item types, units and accounts the items fixture gives its items.
        QStringLiteral("insert into jenis_item (kode, nama, version) select v.kode, v.nama, 1 from (values ('FD', "
                       "'Foods'), ('DR', 'Drinks')) v(kode, nama) where not exists (select 1 from jenis_item j where "
                       "j.kode = v.kode)"),
        QStringLiteral("insert into satuan (nama, kode, version) select v.nama, v.kode, 1 from (values ('Kilogram', "
                       "'kg'), ('Portion', 'pt')) v(nama, kode) where not exists (select 1 from satuan s where s.kode "
                       "= v.kode)"),
        QStringLiteral("insert into bank (kode, nama, account_type, active, version) select v.kode, v.nama, v.t, true, "
                       "1 from (values ('4000', 'Sales', 4), ('1200', 'Inventory', 1), ('5000', 'Cost of Sales', 5)) "
                       "v(kode, nama, t) where not exists (select 1 from bank b where b.kode = v.kode)"),
        QStringLiteral(
            "insert into bank (kode, nama, account_type, active, version) values ('1010', 'Cash on Hand', 1, "
            "true, 1) on conflict do nothing"),
        QStringLiteral("insert into meja (kode, nama, version) values ('A1', 'Garden', 1), ('B2', 'Terrace', 1) "
                       "on conflict do nothing"),
        QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, version) values ('M1', "
                       "'Member One', '-', '-', 5, 1) on conflict do nothing"),
        QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values ('E1', 'Waiter One', "
                       "'-', '-', '-', 1) on conflict do nothing"),
        QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, version) values ('G1', "
                       "'Agent One', '-', '-', '-', 10, 1) on conflict do nothing")};
    for (const QString &statement : codes) {
        if (!run(statement))
            return false;
    }
    stored.stockItem = StockFixture::storeItem(QStringLiteral("MAPPER-S"), 5);
    stored.menuItem = SalesFixture::storeMenuItem(QStringLiteral("MAPPER-M"));
    if (stored.stockItem < 0 || stored.menuItem < 0) {
        failures << QStringLiteral("the items could not be stored through their mapper");
        return false;
    }
    SalesFixture::DineIn values;
    values.date = QDate::currentDate().addDays(-400);
    values.member = QStringLiteral("M1");
    values.employee = QStringLiteral("E1");
    values.agent = QStringLiteral("G1");
    // The dine-in sale is left unpaid for the member payment to pay.
    values.amountPaid = 0;
    stored.dineIn = SalesFixture::storeDineIn(stored.stockItem, values);
    values.amountPaid = values.grandTotal;
    stored.fastFood = SalesFixture::storeFastFood(stored.stockItem, values);
    stored.takeAway = SalesFixture::storeTakeAway(stored.menuItem, values);
    if (stored.dineIn < 0 || stored.fastFood < 0 || stored.takeAway < 0) {
        failures << QStringLiteral("the sales could not be stored through their mappers");
        return false;
    }
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    EntityPiutang payment;
    auto *member = new EntityMember(&payment);
    member->setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")));
    payment.setMember(member);
    payment.setDate(values.date);
    payment.setPaymentType(EntityPiutang::CASH);
    auto *paid = new EntityPiutangDetail(&payment);
    auto *paidInvoice = new Invoice(paid);
    paidInvoice->setId(stored.dineIn);
    paid->setInvoice(paidInvoice);
    paid->setAmountPaid(new Money(paid, 1000, QStringLiteral("Rp")));
    paid->setAmountDue(new Money(paid, 1000, QStringLiteral("Rp")));
    payment.setDetails({paid});
    payment.setGrandTotal(new Money(&payment, 1000, QStringLiteral("Rp")));
    if (!sales->insert(&payment)) {
        failures << sales->errorString();
        return false;
    }
    stored.payment = payment.getId();
    EntityKomisiAgen commission;
    auto *agent = new EntityAgent(&commission);
    agent->setId(SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1")));
    commission.setAgent(agent);
    commission.setPaymentDate(values.date);
    auto *earned = new EntityKomisiAgenDetail(&commission);
    auto *earnedInvoice = new Invoice(earned);
    earnedInvoice->setId(stored.fastFood);
    earned->setInvoice(earnedInvoice);
    earned->setCommisionPerc(10);
    earned->setCommision(new Money(earned, 1000, QStringLiteral("Rp")));
    commission.setDetails({earned});
    commission.setGrandTotal(new Money(&commission, 1000, QStringLiteral("Rp")));
    commission.setAmountPaid(new Money(&commission, 1000, QStringLiteral("Rp")));
    commission.setNetDue(new Money(&commission, 0, QStringLiteral("Rp")));
    if (!sales->insertCommision(&commission)) {
        failures << sales->errorString();
        return false;
    }
    stored.commission = commission.getId();
    AppContext::instance()->clearMemory();
    return true;
}

// A table the bulk writes, a row of it a mapper wrote, and a bulk row to
// compare with it.
struct Check
{
    QString table, mapperRow, bulkRow;
};

QList<Check> shapeChecks()
{
    const QString dineInOrder =
        QStringLiteral("id = (select makan_ditempat_id from invoice_makan_ditempat where invoice_id = %1)")
            .arg(stored.dineIn);
    const QString takeAwayOrder =
        QStringLiteral("id = (select bawa_pulang_id from invoice_bawa_pulang where invoice_id = %1)")
            .arg(stored.takeAway);
    return {
        {QStringLiteral("invoice"), QStringLiteral("id = %1").arg(stored.dineIn),
         QStringLiteral("no like 'TRD____0%' and member_id is not null and employee_id is not null")},
        {QStringLiteral("invoice_detail"), QStringLiteral("invoice_id = %1").arg(stored.dineIn),
         QStringLiteral("invoice_id = (select min(id) from invoice where no like 'TRD____0%')")},
        {QStringLiteral("item_history"),
         QStringLiteral("tran_type = 2 and tran_id in (select id from invoice_detail where invoice_id = %1)")
             .arg(stored.dineIn),
         QStringLiteral("tran_type = 2 and no like 'TRD____0%'")},
        {QStringLiteral("invoice_makan_ditempat"), QStringLiteral("invoice_id = %1").arg(stored.dineIn),
         QStringLiteral("agent_id is not null and id > (select min(id) from invoice_makan_ditempat)")},
        {QStringLiteral("invoice_fast_food"), QStringLiteral("invoice_id = %1").arg(stored.fastFood),
         QStringLiteral("agent_id is not null and member_id is not null and id > (select min(id) from "
                        "invoice_fast_food)")},
        {QStringLiteral("invoice_bawa_pulang"), QStringLiteral("invoice_id = %1").arg(stored.takeAway),
         QStringLiteral("member_id is not null and id > (select min(id) from invoice_bawa_pulang)")},
        {QStringLiteral("makan_ditempat"), dineInOrder,
         QStringLiteral("pemesan like 'Guest %' and member_id is not null")},
        {QStringLiteral("makan_ditempat_detail"),
         QStringLiteral("makan_ditempat_id = (select id from makan_ditempat "
                        "where %1)")
             .arg(dineInOrder),
         QStringLiteral("id > (select min(id) from makan_ditempat_detail)")},
        {QStringLiteral("bawa_pulang"), takeAwayOrder,
         QStringLiteral("pemesan like 'Guest %' and member_id is not null")},
        {QStringLiteral("piutang"), QStringLiteral("id = %1").arg(stored.payment),
         QStringLiteral("no like 'PIU____0%'")},
        {QStringLiteral("piutang_detail"), QStringLiteral("piutang_id = %1").arg(stored.payment),
         QStringLiteral("id > (select min(id) from piutang_detail)")},
        {QStringLiteral("komisi_agen"), QStringLiteral("id = %1").arg(stored.commission),
         QStringLiteral("no like 'KAG____0%'")},
        {QStringLiteral("komisi_agen_detail"), QStringLiteral("komisi_agen_id = %1").arg(stored.commission),
         QStringLiteral("id > (select min(id) from komisi_agen_detail)")},
        {QStringLiteral("item"), QStringLiteral("id = %1").arg(stored.stockItem), QStringLiteral("kode = 'S1'")},
        {QStringLiteral("stok_awal"), QStringLiteral("item_id = %1").arg(stored.stockItem),
         QStringLiteral("item_id = (select id from item where kode = 'S1')")},
    };
}

struct Sizes
{
    int members, stockItems, menuItems, invoices, payments, tables, openDineIn, openTakeAway;
};

// The bulk, written by SQL in the mappers' row shapes. Invoices are spread
// over two years to today; twelve in twenty are dine-in (with their
// orders), three take-away (with theirs), the rest fast food; five lines
// each, the first always and the second mostly a stock item (its stock-card
// row with it); three in eight are a member's, one in eleven of those
// unpaid; a fifth of the dine-in and fast-food sales earned an agent a
// commission, half of them paid; every stock item was counted each month.
bool fillHistory(const Sizes &z)
{
    const QString days = QStringLiteral("730");
    const QStringList sql {
        QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, version) select 'MB' || g, "
                       "'Member ' || g, 'Street ' || g, '0812' || g, 0, 1 from generate_series(1, %1) g")
            .arg(z.members),
        QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) select 'EB' || g, 'Waiter ' "
                       "|| g, '-', '-', '-', 1 from generate_series(1, 20) g"),
        QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, version) select 'GB' || g, "
                       "'Agent ' || g, '-', '-', '-', 5 + g % 5, 1 from generate_series(1, 10) g"),
        QStringLiteral("insert into meja (kode, nama, version) select 'T' || g, 'Table ' || g, 1 "
                       "from generate_series(1, %1) g")
            .arg(z.tables),
        QStringLiteral(
            "insert into item (kode, item_type, is_group, nama, jenis, satuan, harga_beli_currency, "
            "harga_beli_amount, harga_jual_lokal_currency, harga_jual_lokal_amount, sales_acct_code, "
            "inventory_acct_code, cost_of_sales_acct_code, notes, createdTime, version) select case when g <= "
            "%1 then 'S' else 'M' end || g, case when g <= %1 then 1 else 2 end, false, 'Item ' || g, i.jenis, "
            "i.satuan, 'Rp', 5000, 'Rp', 10000, i.sales_acct_code, i.inventory_acct_code, "
            "i.cost_of_sales_acct_code, i.notes, now(), 1 from generate_series(1, %2) g, (select * from item "
            "where id = %3) i")
            .arg(z.stockItems)
            .arg(z.stockItems + z.menuItems)
            .arg(stored.stockItem),
        QStringLiteral("insert into stok_awal (item_id, harga_currency, harga_amount, jumlah, createdTime, "
                       "version) select id, 'Rp', 5000, 500 + id % 50, now(), 1 from item "
                       "where kode ~ '^[SM][0-9]'"),
        QStringLiteral("create temp table stock_items as select id, row_number() over (order by id) as n from item "
                       "where kode ~ '^S[0-9]'"),
        QStringLiteral("create temp table menu_items as select id, row_number() over (order by id) as n from item "
                       "where kode ~ '^M[0-9]'"),
        QStringLiteral("create temp table members as select id, row_number() over (order by id) as n from member "
                       "where kode like 'MB%'"),
        // One row per invoice: its day, kind and parties.
        QStringLiteral("create temp table sale as select g, current_date - (%2 - 1) + ((g - 1) * %2 / %1) as day, "
                       "case when g % 20 < 12 then 'TRD' when g % 20 < 15 then 'TRP' else 'TRF' end as kind, "
                       "case when g % 8 < 3 then (select id from members where n = 1 + g % %3) end as member_id, "
                       "case when g % 20 >= 15 or g % 20 < 12 then (select min(id) from employee where kode like "
                       "'EB%') + g % 20 end as employee_id, "
                       "case when g % 5 = 1 and g % 20 not between 12 and 14 then (select min(id) from agent where "
                       "kode like 'GB%') + g % 10 end as agent_id, "
                       "case when g % 8 < 3 and g % 11 = 0 then 2 else 1 end as status from generate_series(1, %1) g")
            .arg(z.invoices)
            .arg(days)
            .arg(z.members),
        QStringLiteral("create temp table sale_item as select s.g, k, case when k = 0 or (k = 1 and s.g % 10 < 8) "
                       "then (select id from stock_items where n = 1 + (s.g * 7 + k) % %1) else (select id from "
                       "menu_items where n = 1 + (s.g * 13 + k) % %2) end as item_id, 1 + (s.g + k) % 3 as qty "
                       "from sale s, generate_series(0, 4) k")
            .arg(z.stockItems)
            .arg(z.menuItems),
        QStringLiteral("alter table sale add column total numeric"),
        QStringLiteral("update sale set total = t.total from (select g, sum(qty * 10000) as total from sale_item "
                       "group by g) t where t.g = sale.g"),
        QStringLiteral(
            "insert into invoice (invoice_date, no, note, status, invoice_type, sub_total_currency, "
            "sub_total_amount, disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, "
            "tax_amount, grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, "
            "net_due_currency, net_due_amount, other_payment_currency, other_payment_amount, service_perc, "
            "service_currency, service_amount, member_id, agent_id, pemesan, employee_id, acct_code, "
            "createdTime, version) select day, kind || to_char(day, 'MMYY') || lpad(g::text, 7, '0'), '', "
            "status, kind, 'Rp', total, 0, 'Rp', 0, 0, 'Rp', 0, 'Rp', total, 'Rp', case when status = 2 then "
            "0 else total end, 'Rp', case when status = 2 then total else 0 end, 'Rp', 0, 0, 'Rp', 0, "
            "member_id, null, 'Guest ' || g, employee_id, '1010', day, 1 from sale order by g"),
        QStringLiteral("create temp table sale_invoice as select s.g, i.id from sale s join invoice i on i.no = "
                       "s.kind || to_char(s.day, 'MMYY') || lpad(s.g::text, 7, '0')"),
        QStringLiteral("create index on sale_invoice (g)"),
        QStringLiteral("insert into invoice_detail (invoice_id, item_id, qty, price_each_currency, price_each_amount, "
                       "discount_currency, discount_amount, total_currency, total_amount, createdTime, version) "
                       "select si.id, x.item_id, x.qty, 'Rp', 10000, 'Rp', 0, 'Rp', x.qty * 10000, now(), 1 "
                       "from sale_item x join sale_invoice si on si.g = x.g order by si.id, x.k"),
        QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                       "unit_price_currency, unit_price_amount, tran_type, tran_id, no, createdTime, version) "
                       "select h.invoice_date, d.item_id, 0, d.qty, 0, d.price_each_currency, d.price_each_amount, 2, "
                       "d.id, h.no, now(), 1 from invoice_detail d join invoice h on h.id = d.invoice_id join item on "
                       "item.id = d.item_id where item.item_type = 1 and h.no ~ '^TR[DFP][0-9]{11}$' order by d.id"),
        // The orders: one finished dine-in order a dine-in sale, one finished
        // take-away order a take-away sale, with the sale's lines.
        QStringLiteral("insert into makan_ditempat (status, member_id, meja_id, pemesan, pindah_meja, tgl, "
                       "createdTime, version) select 6, s.member_id, (select min(id) from meja where kode like 'T%') "
                       "+ s.g % %1, 'Guest ' || s.g, '', s.day, s.day, 1 from sale s where s.kind = 'TRD' order by s.g")
            .arg(z.tables),
        QStringLiteral("create temp table sale_order as select s.g, m.id from (select g, row_number() over (order by "
                       "g) as n from sale where kind = 'TRD') s join (select id, row_number() over (order by id) as n "
                       "from makan_ditempat where pemesan like 'Guest %') m on m.n = s.n"),
        QStringLiteral("insert into makan_ditempat_detail (makan_ditempat_id, item_id, qty, status, total_currency, "
                       "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
                       "createdTime, version) select o.id, x.item_id, x.qty, 1, 'Rp', x.qty * 10000, 'Rp', 10000, '', "
                       "'', now(), 1 from sale_item x join sale_order o on o.g = x.g order by o.id, x.k"),
        QStringLiteral("insert into invoice_makan_ditempat (invoice_id, makan_ditempat_id, employee_id, agent_id, "
                       "createdTime, version) select si.id, o.id, s.employee_id, s.agent_id, now(), 1 "
                       "from sale s join sale_invoice si on si.g = s.g join sale_order o on o.g = s.g order by s.g"),
        QStringLiteral("insert into bawa_pulang (status, member_id, pemesan, tgl, createdTime, version) select 6, "
                       "s.member_id, 'Guest ' || s.g, s.day, s.day, 1 from sale s where s.kind = 'TRP' order by s.g"),
        QStringLiteral("create temp table sale_takeaway as select s.g, b.id from (select g, row_number() over (order "
                       "by g) as n from sale where kind = 'TRP') s join (select id, row_number() over (order by id) as "
                       "n from bawa_pulang where pemesan like 'Guest %') b on b.n = s.n"),
        QStringLiteral("insert into bawa_pulang_detail (bawa_pulang_id, item_id, qty, status, total_currency, "
                       "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
                       "createdTime, version) select b.id, x.item_id, x.qty, 1, 'Rp', x.qty * 10000, 'Rp', 10000, '', "
                       "'', now(), 1 from sale_item x join sale_takeaway b on b.g = x.g order by b.id, x.k"),
        QStringLiteral("insert into invoice_bawa_pulang (invoice_id, bawa_pulang_id, member_id, pemesan, createdTime, "
                       "version) select si.id, b.id, s.member_id, 'Guest ' || s.g, now(), 1 from sale s join "
                       "sale_invoice si on si.g = s.g join sale_takeaway b on b.g = s.g order by s.g"),
        QStringLiteral("insert into invoice_fast_food (invoice_id, employee_id, agent_id, member_id, pemesan, "
                       "createdTime, version) select si.id, s.employee_id, s.agent_id, s.member_id, 'Guest ' || s.g, "
                       "now(), 1 from sale s join sale_invoice si on si.g = s.g where s.kind = 'TRF' order by s.g"),
        // Member payments, each of one invoice of its member.
        QStringLiteral("insert into piutang (payment_type, member_id, payment_date, no, check_no, note, "
                       "grandtotal_currency, grandtotal_amount, bank_id, noref, createdTime, version) select 1, "
                       "s.member_id, s.day, 'PIU' || to_char(s.day, 'MMYY') || lpad(p::text, 7, '0'), '', '', 'Rp', "
                       "1000, null, '', now(), 1 from (select row_number() over (order by g) as p, * from sale where "
                       "member_id is not null) s where s.p <= %1 order by s.p")
            .arg(z.payments),
        QStringLiteral("insert into piutang_detail (piutang_id, invoice_id, amount_paid_currency, amount_paid_amount, "
                       "amount_due_currency, amount_due_amount, createdTime, version) select p.id, si.id, 'Rp', 1000, "
                       "'Rp', 1000, now(), 1 from piutang p join (select row_number() over (order by g) as n, g from "
                       "sale where member_id is not null) s on s.n = cast(right(p.no, 7) as integer) join "
                       "sale_invoice si on si.g = s.g where p.id > %1")
            .arg(stored.payment),
        // Commission payments, ten paid invoices each.
        QStringLiteral(
            "create temp table paid_commission as select row_number() over (order by s.g) as n, s.g, s.day, "
            "s.agent_id, si.id as invoice_id from sale s join sale_invoice si on si.g = s.g where s.agent_id "
            "is not null and s.g % 2 = 1"),
        QStringLiteral("insert into komisi_agen (no, agent_id, payment_date, grandtotal_currency, grandtotal_amount, "
                       "amount_paid_currency, amount_paid_amount, net_due_currency, net_due_amount, bank_id, noref, "
                       "note, createdTime, version) select 'KAG' || to_char(max(day), 'MMYY') || lpad(((n - 1) / "
                       "10)::text, 7, '0'), min(agent_id), max(day), 'Rp', 10000, 'Rp', 10000, 'Rp', 0, null, '', '', "
                       "now(), 1 from paid_commission group by (n - 1) / 10 order by (n - 1) / 10"),
        QStringLiteral("insert into komisi_agen_detail (komisi_agen_id, invoice_id, commision_perc, "
                       "commision_currency, commision_amount, createdTime, version) select k.id, c.invoice_id, 10, "
                       "'Rp', 1000, now(), 1 from paid_commission c join komisi_agen k on cast(right(k.no, 7) as "
                       "integer) = (c.n - 1) / 10 where k.id > %1")
            .arg(stored.commission),
        // A stock take of every stock item each month, with its row.
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, reason, qty_before, qty_adj, source_acct_code, "
                       "createdTime, version) select i.id, current_date - %1 + m * 30, 400 + (i.id + m) % 40, 'Count', "
                       "400, (i.id + m) % 40, (select min(kode) from bank), now(), 1 from stock_items i, "
                       "generate_series(1, 24) m order by m, i.id")
            .arg(days),
        QStringLiteral(
            "insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
            "unit_price_currency, unit_price_amount, tran_type, tran_id, no, createdTime, version) "
            "select t.tanggal, t.item_id, greatest(t.qty_adj, 0), greatest(-t.qty_adj, 0), 0, 'Rp', 5000, "
            "3, t.id, null, now(), 1 from stock_take t join stock_items i on i.id = t.item_id order by t.id"),
        // What is open today: orders on the tables and take-away orders.
        QStringLiteral("insert into makan_ditempat (status, member_id, meja_id, pemesan, pindah_meja, tgl, "
                       "createdTime, version) select 1, null, (select min(id) from meja where kode like 'T%') + g, "
                       "'Open ' || g, '', current_date, now(), 1 from generate_series(1, %1) g")
            .arg(z.openDineIn),
        QStringLiteral(
            "insert into bawa_pulang (status, member_id, pemesan, tgl, createdTime, version) select 1, null, "
            "'Open ' || g, current_date, now(), 1 from generate_series(1, %1) g")
            .arg(z.openTakeAway),
        QStringLiteral(
            "insert into makan_ditempat_detail (makan_ditempat_id, item_id, qty, status, total_currency, "
            "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
            "createdTime, version) select o.id, (select id from menu_items where n = 1 + (o.id + k) % 50), "
            "1, 1, 'Rp', 10000, 'Rp', 10000, '', '', now(), 1 from makan_ditempat o, generate_series(1, 8) k "
            "where o.status = 1"),
        QStringLiteral("insert into bawa_pulang_detail (bawa_pulang_id, item_id, qty, status, total_currency, "
                       "total_amount, price_each_currency, price_each_amount, description, kitchen_status, "
                       "createdTime, version) select o.id, (select id from menu_items where n = 1 + (o.id + k) % 50), "
                       "1, 1, 'Rp', 10000, 'Rp', 10000, '', '', now(), 1 from bawa_pulang o, generate_series(1, 8) k "
                       "where o.status = 1"),
    };
    // The bulk rows carry the user who stored them where the mappers' rows
    // do: the user's id is each such column's default while the bulk is
    // written.
    QStringList stamped;
    for (const Check &check : shapeChecks()) {
        const QVariant user =
            scalar(QStringLiteral("select createdby from %1 where %2 limit 1").arg(check.table, check.mapperRow));
        if (!user.isNull())
            stamped << QStringLiteral("alter table %1 alter column createdby set default %2")
                           .arg(check.table)
                           .arg(user.toInt());
    }
    // Each table written is analysed at once, so that the statements after
    // it that read it are planned on its true size.
    const QRegularExpression written(QStringLiteral("^(?:insert into|create temp table|update) (\\w+)"));
    for (const QString &statement : stamped + sql) {
        if (!run(statement))
            return false;
        const QRegularExpressionMatch table = written.match(statement);
        if (table.hasMatch() && !run(QStringLiteral("analyze ") + table.captured(1)))
            return false;
    }
    for (QString statement : qAsConst(stamped)) {
        if (!run(statement.replace(QRegularExpression(QStringLiteral("default .*$")), QStringLiteral("default null"))))
            return false;
    }
    return run(QStringLiteral("vacuum analyze"));
}

// Each bulk table's rows carry the columns the mapper's row carries.
bool sameShapes()
{
    bool same = true;
    for (const Check &check : shapeChecks()) {
        const QString mapper = shapeOf(check.table, check.mapperRow);
        const QString bulk = shapeOf(check.table, check.bulkRow);
        if (mapper.isEmpty() || mapper != bulk) {
            failures << QStringLiteral("%1: the mapper writes %2, the bulk %3").arg(check.table, mapper, bulk);
            same = false;
        }
    }
    return same;
}

// One side of a read: what it runs, timed.
using Side = std::function<int()>;

struct Read
{
    QString name;
    Side program;
    Side floor;
    double programMs = 0, floorMs = 0;
    qint64 programStatements = 0, floorStatements = 0;
    int rows = 0;
    qint64 heapKb = -1;
};

// The floor: statements prepared once and run with their named values,
// every value of every row read and kept until the next run.
class Statements
{
public:
    int run(const QString &sql, const QList<QPair<QString, QVariant>> &binds)
    {
        auto &query = m_queries[sql];
        if (!query) {
            query = std::make_unique<QSqlQuery>(QSqlDatabase::database());
            query->setForwardOnly(true);
            if (!query->prepare(sql))
                failures << query->lastError().text() + QLatin1String("\n") + sql.left(300);
        }
        for (const auto &bind : binds)
            query->bindValue(bind.first, bind.second);
        m_rows.clear();
        if (!query->exec()) {
            failures << query->lastError().text() + QLatin1String("\n") + sql.left(300);
            return -1;
        }
        const QSqlRecord record = query->record();
        const int columns = record.count();
        m_names.clear();
        for (int i = 0; i < columns; ++i)
            m_names.append(record.fieldName(i));
        while (query->next()) {
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(query->value(i));
            m_rows.push_back(std::move(row));
        }
        query->finish();
        return int(m_rows.size());
    }
    const std::vector<QVariantList> &rows() const { return m_rows; }
    // The position of a result column of the last run, -1 for none.
    int column(const QString &name) const { return m_names.indexOf(name); }

private:
    std::map<QString, std::unique_ptr<QSqlQuery>> m_queries;
    std::vector<QVariantList> m_rows;
    QStringList m_names;
};

Statements floorStatements;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double timed(const Side &side)
{
    QElapsedTimer timer;
    timer.start();
    side();
    // What the screen left for later (the old proxy) goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(timer.nsecsElapsed()) / 1e6;
}

void measure(Read &read)
{
    // Warm: both sides prepared, caches of both filled.
    read.rows = read.program();
    read.floor();
    qint64 before = statementsSoFar();
    const qint64 empty = statementsSoFar() - before;
    before = statementsSoFar();
    read.program();
    read.programStatements = statementsSoFar() - before - empty;
    before = statementsSoFar();
    read.floor();
    read.floorStatements = statementsSoFar() - before - empty;
    std::vector<double> program, floor;
    for (int round = 0; round < Rounds; ++round) {
        if (round % 2 == 0) {
            program.push_back(timed(read.program));
            floor.push_back(timed(read.floor));
        } else {
            floor.push_back(timed(read.floor));
            program.push_back(timed(read.program));
        }
    }
    read.programMs = median(program);
    read.floorMs = median(floor);
}

QDate today()
{
    return QDate::currentDate();
}

// The screens, opened as the main window opens them.
template<class Tab> Tab *openScreen(const QString &className)
{
    TabFactories::Factory factory = TabFactories::get(className);
    return factory ? qobject_cast<Tab *>(factory()) : nullptr;
}

void setRange(QWidget *screen, const QDate &from, const QDate &to)
{
    screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(from);
    screen->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(to);
}

int shownRows(QWidget *screen, const char *view)
{
    auto *table = screen->findChild<QTableView *>(QLatin1String(view));
    return table && table->model() ? table->model()->rowCount() : -1;
}

// Counts and pages of a mapper's select statement with its conditions, as
// the mapper's paged finder writes them.
QString countOf(const QString &select, const QString &conditions)
{
    return QStringLiteral("select count(*) from (") + select + QLatin1String(" where ") + conditions
        + QLatin1String(") counted");
}

QString pageOf(const QString &select, const QString &conditions, const QString &key, const QString &id)
{
    return select + QLatin1String(" where (") + conditions + QLatin1String(") order by ") + key
        + QLatin1String(" desc, ") + id + QLatin1String(" desc limit ") + QString::number(ListPager::PageRows);
}

// The floor's statement must be the one the program ran.
void sameStatement(const QString &name, HYXDataMapper *mapper, const QString &floor)
{
    if (mapper->getLastStatement() != floor)
        failures << QStringLiteral("%1: the floor's statement is not the program's:\n program %2\n floor   %3")
                        .arg(name, mapper->getLastStatement(), floor);
}

using Binds = QList<QPair<QString, QVariant>>;

// Chooses an item on a screen by its code, as the lookup's popup offers it.
bool pickItem(QWidget *screen, const QString &code)
{
    auto *edit = screen->findChild<QLineEdit *>(QStringLiteral("txtKode"));
    auto *lookup = edit ? edit->findChild<HYXTextBoxExtender *>() : nullptr;
    if (!lookup)
        return false;
    edit->setFocus();
    QTest::keyClicks(edit, code);
    QElapsedTimer waited;
    waited.start();
    while (!lookup->popup()->isVisible() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!lookup->popup()->isVisible() || lookup->popup()->topLevelItemCount() == 0)
        return false;
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
    return true;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    scale = qEnvironmentVariable("KOVAR_SCALE", QStringLiteral("1")).toDouble();
    for (const QString &argument : app.arguments()) {
        if (argument.startsWith(QLatin1String("--scale=")))
            scale = argument.mid(8).toDouble();
    }
    if (scale <= 0) {
        std::fprintf(stderr, "scale must be above 0\n");
        return 2;
    }
    registerProgramModules();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    const Sizes
        z {scaled(5000, 50), scaled(600, 20), scaled(1400, 60), scaled(300000, 2000), scaled(110000, 500), 100, 60, 10};
    QElapsedTimer building;
    building.start();
    if (!install() || !storeThroughMappers() || !fillHistory(z) || !sameShapes()) {
        std::fprintf(stderr, "The database could not be built:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        TestDatabase::dropCurrent();
        return 1;
    }
    std::printf("scale %.3g: %s invoices, %s lines, %s dine-in and %s take-away orders, %s stock-card rows, %s member "
                "payments, %s members, %s items; built in %.0f s\n",
                scale, qPrintable(scalar(QStringLiteral("select count(*) from invoice")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from invoice_detail")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from makan_ditempat")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from bawa_pulang")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from item_history")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from piutang")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from member")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from item")).toString()),
                building.elapsed() / 1000.0);
    std::fflush(stdout);

    KovarMapperRegistry *kovar = KovarMapperRegistry::instance();
    const QDate yearAgo = today().addYears(-1);
    const QDate monthStart(today().year(), today().month(), 1);
    std::vector<Read> reads;
    HYXTab *stockCard = nullptr;

    // Customer Payments over a year, a month and a day: the first page.
    auto *customerPayments = openScreen<HYXTab>(QStringLiteral("TabDaftarPenjualan"));
    DataMapperPenjualanInfo *salesRows = kovar->getPenjualanInfo();
    const QString datesCondition =
        QStringLiteral("(invoice.invoice_date >= :from) and (invoice.invoice_date < :afterTo)");
    for (const auto &range :
         {qMakePair(QStringLiteral("a year"), yearAgo), qMakePair(QStringLiteral("a month"), monthStart),
          qMakePair(QStringLiteral("a day"), today())}) {
        const QDate from = range.second;
        const Binds binds {{QStringLiteral(":from"), from}, {QStringLiteral(":afterTo"), today().addDays(1)}};
        const QString page = pageOf(salesRows->selectStatement(), datesCondition,
                                    QStringLiteral("invoice.invoice_date"), QStringLiteral("invoice.id"));
        const QString count = countOf(salesRows->selectStatement(), datesCondition);
        reads.push_back({QStringLiteral("Customer Payments, ") + range.first,
                         [=] {
                             setRange(customerPayments, from, today());
                             QMetaObject::invokeMethod(customerPayments, "on_btnSearch_clicked");
                             return shownRows(customerPayments, "tblMeja");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             return floorStatements.run(page, binds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, salesRows, page);
    }

    // The commissions overview, a year.
    auto *overview = openScreen<HYXTab>(QStringLiteral("TabAllKomisiAgen"));
    {
        DataMapperAllAgentCommision *mapper = kovar->getAllAgentCommision();
        const QString condition = datesCondition
            + QLatin1String(" and ((invoice_makan_ditempat.agent_id is not null or invoice_fast_food.agent_id is not "
                            "null))");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":afterTo"), today().addDays(1)}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("invoice.invoice_date"),
                                    QStringLiteral("invoice.id"));
        // The count finds the invoices with an agent by the kinds' indexes.
        const QString earned = QStringLiteral(
            "select k.invoice_id from %1 k join invoice i on i.id = k.invoice_id where (k.agent_id is not null) and "
            "(i.invoice_date >= :earnedFrom) and (i.invoice_date < :earnedAfterTo)");
        const QString count =
            countOf(mapper->selectStatement(),
                    QLatin1Char('(') + condition + QLatin1String(") and (invoice.id = any(array(")
                        + earned.arg(QStringLiteral("invoice_makan_ditempat")) + QLatin1String(" union all ")
                        + earned.arg(QStringLiteral("invoice_fast_food")) + QLatin1String(")))"));
        const Binds countBinds = binds
            + Binds {{QStringLiteral(":earnedFrom"), yearAgo}, {QStringLiteral(":earnedAfterTo"), today().addDays(1)}};
        reads.push_back({QStringLiteral("commissions overview, a year"),
                         [=] {
                             setRange(overview, yearAgo, today());
                             QMetaObject::invokeMethod(overview, "on_btnSearch_clicked");
                             return shownRows(overview, "tbl");
                         },
                         [=] {
                             floorStatements.run(count, countBinds);
                             return floorStatements.run(page, binds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, mapper, page);
    }

    // Member payments and commission payments, a year.
    auto *memberPayments = openScreen<HYXTab>(QStringLiteral("TabPiutang"));
    {
        DataMapperPiutang *mapper = kovar->getPiutang();
        const QString condition = QStringLiteral("(piutang.payment_date >= :from) and (piutang.payment_date <= :to)");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":to"), today()}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("piutang.payment_date"),
                                    QStringLiteral("piutang.id"));
        const QString count = countOf(mapper->selectStatement(), condition);
        reads.push_back({QStringLiteral("member payments, a year"),
                         [=] {
                             setRange(memberPayments, yearAgo, today());
                             QMetaObject::invokeMethod(memberPayments, "on_btnSearch_clicked");
                             return shownRows(memberPayments, "tblMeja");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             return floorStatements.run(page, binds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, mapper, page);
    }
    auto *commissionPayments = openScreen<HYXTab>(QStringLiteral("TabKomisiAgen"));
    {
        DataMapperKomisiAgen *mapper = kovar->getKomisiAgen();
        const QString condition =
            QStringLiteral("(komisi_agen.payment_date >= :from) and (komisi_agen.payment_date <= :to)");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":to"), today()}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("komisi_agen.payment_date"),
                                    QStringLiteral("komisi_agen.id"));
        const QString count = countOf(mapper->selectStatement(), condition);
        reads.push_back({QStringLiteral("commission payments, a year"),
                         [=] {
                             setRange(commissionPayments, yearAgo, today());
                             QMetaObject::invokeMethod(commissionPayments, "on_btnSearch_clicked");
                             return shownRows(commissionPayments, "tbl");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             return floorStatements.run(page, binds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, mapper, page);
    }

    // The fast-food list over a year: the page and the lines of its sales.
    auto *fastFood = openScreen<HYXTab>(QStringLiteral("TabFastFood"));
    {
        DataMapperInvoiceFastFood *mapper = kovar->getInvoiceFastFood();
        DataMapperInvoiceDetail *lines = mapper->getDetailMapper();
        const QString condition = QStringLiteral("(invoice.invoice_date >= :from) and (invoice.invoice_date <= :to)");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":to"), today()}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("invoice.invoice_date"),
                                    QStringLiteral("invoice.id"));
        const QString count = countOf(mapper->selectStatement(), condition);
        const QString lineSql =
            lines->selectStatement()
            + QLatin1String(
                " where invoice_detail.invoice_id = any(cast(:ids as integer[])) order by invoice_detail.id");
        reads.push_back({QStringLiteral("fast-food list, a year"),
                         [=] {
                             setRange(fastFood, yearAgo, today());
                             QMetaObject::invokeMethod(fastFood, "on_btnSearch_clicked");
                             return shownRows(fastFood, "tblMeja");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             const int rows = floorStatements.run(page, binds);
                             const int header = floorStatements.column(QStringLiteral("invoice_fast_food_invoice_id"));
                             QList<int> headerIds;
                             for (const QVariantList &row : floorStatements.rows())
                                 headerIds.append(row.value(header).toInt());
                             floorStatements.run(lineSql, {{QStringLiteral(":ids"), integerArray(headerIds)}});
                             return rows;
                         }});
        reads.back().program();
    }

    // The take-away orders (the open ones, as the screen opens).
    auto *takeAway = openScreen<HYXTab>(QStringLiteral("TabBawaPulang"));
    reads.push_back(
        {QStringLiteral("take-away orders"),
         [=] {
             QMetaObject::invokeMethod(takeAway, "on_btnSearch_clicked");
             return shownRows(takeAway, "tblMeja");
         },
         [=] {
             floorStatements.run(QStringLiteral("select count(*) from bawa_pulang where status <> 6"), {});
             return floorStatements.run(QStringLiteral(
                                            "select o.*, d.*, item.* from (select * from bawa_pulang where status <> 6 "
                                            "order by tgl desc, id desc limit 100) o left join bawa_pulang_detail d on "
                                            "d.bawa_pulang_id = o.id left join item on item.id = d.item_id"),
                                        {});
         }});

    // The tables screen and the kitchen queue.
    auto *tables = openScreen<TabMakanDitempat>(QStringLiteral("TabMakanDitempat"));
    const QString openDineIn = QStringLiteral(
        "select meja.*, o.*, d.*, item.* from meja left join makan_ditempat o on o.meja_id = meja.id and "
        "o.status <> 6 left join makan_ditempat_detail d on d.makan_ditempat_id = o.id left join item "
        "on item.id = d.item_id order by meja.nama, o.id, d.id");
    reads.push_back({QStringLiteral("tables screen refresh"),
                     [=] {
                         tables->refresh();
                         return shownRows(tables, "tblMeja");
                     },
                     [=] { return floorStatements.run(openDineIn, {}); }});
    auto *queue = openScreen<TabPesananMasuk>(QStringLiteral("TabPesananMasuk"));
    reads.push_back(
        {QStringLiteral("kitchen queue refresh"),
         [=] {
             queue->refresh();
             return shownRows(queue, "tblQueue");
         },
         [=] {
             floorStatements.run(QStringLiteral(
                                     "select o.*, d.*, item.*, meja.* from makan_ditempat o join meja on meja.id "
                                     "= o.meja_id left join makan_ditempat_detail d on d.makan_ditempat_id = o.id "
                                     "left join item on item.id = d.item_id where o.status <> 6 order by o.id, "
                                     "d.id"),
                                 {});
             return floorStatements.run(QStringLiteral(
                                            "select o.*, d.*, item.* from bawa_pulang o left join bawa_pulang_detail d "
                                            "on d.bawa_pulang_id = o.id left join item on item.id = d.item_id where "
                                            "o.status <> 6 order by o.id, d.id"),
                                        {});
         }});

    // The unpaid invoices of one member, as the member payment form reads
    // them when the member is chosen.
    {
        const int member = scalar(QStringLiteral("select member_id from invoice where status = 2 and member_id is not "
                                                 "null group by member_id order by count(*) desc limit 1"))
                               .toInt();
        BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
        const QString condition =
            QStringLiteral("(invoice.invoice_date >= :from) and (invoice.invoice_date < :afterTo) and "
                           "(invoice.status <> :paid) and (invoice.member_id = :member)");
        const Binds binds {{QStringLiteral(":from"), today().addYears(-100)},
                           {QStringLiteral(":afterTo"), today().addDays(1)},
                           {QStringLiteral(":paid"), 1},
                           {QStringLiteral(":member"), member}};
        const QString rows = salesRows->selectStatement() + QLatin1String(" where (") + condition
            + QLatin1String(") order by invoice.invoice_date desc, invoice.id desc");
        reads.push_back({QStringLiteral("unpaid invoices of one member"),
                         [=] {
                             EntityMember chosen;
                             chosen.setId(member);
                             const QList<EntityPiutangDetail *> lines = sales->getUnpaidInvoices(&chosen);
                             QSet<QObject *> owners;
                             for (EntityPiutangDetail *line : lines)
                                 owners.insert(line->parent());
                             qDeleteAll(owners);
                             return lines.size();
                         },
                         [=] { return floorStatements.run(rows, binds); }});
        reads.back().program();
        sameStatement(reads.back().name, salesRows, rows);
    }

    // The item list with its stock column, every item.
    auto *items = openScreen<EntityListTab>(QStringLiteral("TabItem"));
    {
        DataMapperItem *itemMapper = PosMapperRegistry::instance()->getItem();
        reads.push_back(
            {QStringLiteral("item list with its stock column"),
             [=] {
                 items->refresh();
                 return shownRows(items, "tbl");
             },
             [=] {
                 floorStatements.run(itemMapper->selectStatement() + QLatin1String(" order by item.kode"), {});
                 const int rows = int(floorStatements.rows().size());
                 floorStatements
                     .run(QStringLiteral(
                              "with prm as (select cast(:date as date) as day) select item.id, coalesce(take.qty, "
                              "stok_awal.jumlah, 0) + coalesce(moves.qty, 0) from item cross join prm left join "
                              "lateral (select t.tanggal, t.qty from stock_take t where t.item_id = item.id and "
                              "t.tanggal <= prm.day order by t.tanggal desc, t.id desc limit 1) take on true "
                              "left join stok_awal on stok_awal.item_id = item.id left join lateral (select "
                              "sum(h.qty_in - h.qty_out) as qty from item_history h where h.item_id = item.id and "
                              "h.trans_date <= prm.day and h.trans_date >= coalesce(take.tanggal, "
                              "cast('-infinity' as date)) and h.tran_type <> 3) moves on true where "
                              "item.item_type = 1"),
                          {{QStringLiteral(":date"), today()}});
                 return rows;
             }});
    }

    // The stock card of the busiest stock item, a year.
    {
        const int item = scalar(QStringLiteral("select item_id from item_history group by item_id order by count(*) "
                                               "desc limit 1"))
                             .toInt();
        DataMapperItemHistory *history = PosMapperRegistry::instance()->getItemHistory();
        const QString condition = QStringLiteral("(item_history.trans_date >= :from) and (item_history.trans_date <= "
                                                 ":to) and (item_history.item_id = :item)");
        const Binds binds {{QStringLiteral(":from"), yearAgo},
                           {QStringLiteral(":to"), today()},
                           {QStringLiteral(":item"), item}};
        const QString page = pageOf(history->selectStatement(), condition, QStringLiteral("item_history.trans_date"),
                                    QStringLiteral("item_history.id"));
        const QString count = countOf(history->selectStatement(), condition);
        // The range's opening and closing balances in one statement; the
        // page's running balance follows from the closing one.
        const QString balances = QStringLiteral(
            "select coalesce((select jumlah from stok_awal where item_id = :item), 0), coalesce(sum(qty_in - qty_out) "
            "filter (where trans_date < :from), 0), coalesce(sum(qty_in - qty_out), 0) from item_history where "
            "item_id = :item and trans_date <= :to");
        stockCard = openScreen<HYXTab>(QStringLiteral("TabKartuStok"));
        if (!pickItem(stockCard, scalar(QStringLiteral("select kode from item where id = %1").arg(item)).toString()))
            failures << QStringLiteral("the stock card's item could not be chosen");
        reads.push_back({QStringLiteral("stock card of one item, a year"),
                         [=] {
                             setRange(stockCard, yearAgo, today());
                             QMetaObject::invokeMethod(stockCard, "on_btnRefresh_clicked");
                             return shownRows(stockCard, "tbl");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             floorStatements.run(balances, binds);
                             return floorStatements.run(page, binds);
                         }});
    }

    for (Read &read : reads) {
        measure(read);
        std::printf("  %s: %.1f ms (%lld statements) against %.1f ms (%lld)\n", qPrintable(read.name), read.programMs,
                    read.programStatements, read.floorMs, read.floorStatements);
        std::fflush(stdout);
    }

    // Memory: what the Customer Payments screen holds after each range's
    // search, against what it held with no row.
    const qint64 base = [&] {
        setRange(customerPayments, today().addYears(10), today().addYears(10));
        QMetaObject::invokeMethod(customerPayments, "on_btnSearch_clicked");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return heapInUse();
    }();
    for (Read &read : reads) {
        if (!read.name.startsWith(QLatin1String("Customer Payments")))
            continue;
        read.program();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        read.heapKb = (heapInUse() - base) / 1024;
    }

    std::printf("\n| read | screen | statements | statements alone | statements | ratio | rows | memory held |\n"
                "|---|---|---|---|---|---|---|---|\n");
    bool met = true;
    for (const Read &read : reads) {
        const double ratio = read.floorMs > 0 ? read.programMs / read.floorMs : 0;
        met = met && read.programMs < 100 && ratio <= 2;
        std::printf("| %s | %.1f ms | %lld | %.1f ms | %lld | %.2fx | %d | %s |\n", qPrintable(read.name),
                    read.programMs, read.programStatements, read.floorMs, read.floorStatements, ratio, read.rows,
                    read.heapKb < 0 ? "" : qPrintable(QString::number(read.heapKb) + QLatin1String(" KB")));
    }
    std::printf("\ngoals (first page under 100 ms and within 2x its statements alone): %s\n", met ? "met" : "not met");
    delete customerPayments;
    delete overview;
    delete memberPayments;
    delete commissionPayments;
    delete fastFood;
    delete takeAway;
    delete tables;
    delete queue;
    delete items;
    delete stockCard;
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
