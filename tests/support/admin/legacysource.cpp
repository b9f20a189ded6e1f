/*
 * Builds a legacy schema in the current test database and fills it with master data, documents
 * and, optionally, generated bulk purchases and payments. It then runs KovarConverter on a worker
 * thread and collects its progress reports. The tables are plain text and numeric columns with no
 * keys, so createTables, addMasterData, addDocuments and addBulkDocuments must run in that order,
 * and the documents refer to the codes the master data stores. Each step stops at its first
 * failing statement.
 */
#include "legacysource.h"

#include "kovarconverter.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QtGlobal>

namespace {

// No column carries a constraint, so blanks, duplicates and overlong values can all be stored;
// only the two detail tables get indexes, on nonota and idbeli.
const QStringList kLegacySchema {
    "create table tblprs (nama text, alamat text, alamat2 text, telp text, fax text, npwp text, tglpkp date)",
    "create table tbljenisbrg (kode text, keterangan text)",
    "create table tblsatuan (id text, ket text)",
    "create table tblmejacustomer (kode text, namameja text)",
    "create table tblbank (kode text, nama text)",
    QStringLiteral("create table tblsupplier (kode text, supplier text, alamat text, telp text, kontak text, rek text, "
                   "atsnama text, keterangan text)"),
    "create table tblmember (barkode text, nama text, alamat text, notlp text, email text, diskon numeric)",
    QStringLiteral(
        "create table tblagent (kode text, agent text, alamat text, tlp text, rek text, email text, keterangan text, "
        "persen numeric)"),
    "create table tblrpelayan (id text, nama text)",
    QStringLiteral("create table tblbarang (kode text, nama text, hargajual numeric, jenisbrg text, hargabeli numeric, "
                   "satuan text, keterangan text, tipeitem integer, rakitan integer)"),
    QStringLiteral(
        "create table tblbeli (nonota text, kodesupplier text, jtempo date, diskon numeric, pajak numeric, "
        "total numeric, sisa numeric, nosup text, stpajak numeric, noporder text, deposit numeric, bank text, "
        "tunai numeric, kredit numeric, tgl date, totaldiskon numeric, keterangan text)"),
    "create table tblbelidetail (nonota text, kode text, jumlah integer, hargabeli numeric, diskon numeric)",
    QStringLiteral("create table tblbayarbeli (idbeli text, kodemember text, tanggal date, kodetipebayar text, "
                   "jumlahbayar numeric, keterangan text, nocek text, norek text, bank text)"),
    "create table tblbayarbelidetail (idbeli text, nonota text, jumlah numeric, sisa numeric)",
    "create index on tblbelidetail (nonota)",
    "create index on tblbayarbelidetail (idbeli)",
};

// Some codes carry surrounding spaces or are unusually long, one member's phone is 300 characters,
// and item BRG3 names a group that no row of tbljenisbrg has.
const QStringList kLegacyMasterData {
    "insert into tblprs values ('Warung Lama', 'Jl. Kuta', '', '0361 1', '0361 2', '01.234', '2020-01-02')",
    "insert into tbljenisbrg values (' MKN ', 'Makanan'), ('MNM', 'Minuman')",
    "insert into tblsatuan values (' PCS ', 'Pieces')",
    "insert into tblmejacustomer values ('T1', 'Meja 1')",
    "insert into tblbank values ('4050', 'Penjualan Lama'), ('1300', 'Kas Kecil')",
    QStringLiteral(
        "insert into tblsupplier values ('  SUPPLIER-DENGAN-KODE-PANJANG ', 'Toko Panjang', 'Jl. A', '', 'a@b', "
        "'123', 'Ani', 'catatan'), ('S1', 'Toko Satu', 'Jl. B', '0361 3', '', '', '', '')"),
    "insert into tblmember values ('M1', 'Ani', 'Jl', repeat('9', 300), '', 0), ('M2', 'Budi', 'Jl. C', '', '', 5)",
    "insert into tblagent values ('A1', 'Agen Satu', '', '', '999', '', 'catatan', 2.5)",
    "insert into tblrpelayan values ('E1', 'Wayan')",
    QStringLiteral("insert into tblbarang values ('BRG1', 'Nasi', 15000, ' MKN ', 100, 'PCS ', '', 1, 0), "
                   "('BRG2', 'Paket', 30000, 'MNM', 800, 'PCS', '', 1, 1), ('BRG3', 'Hilang', 1000, 'NOPE', 500, "
                   "'PCS', '', 1, 0)"),
};

// :po is the stored order's number.
const QStringList kLegacyDocuments {
    "insert into tblbeli values ('B001', 'S1', '2021-02-01', 0, 10, 1100, 1000, 'INV-1', 1000, '', 0, '1300', "
    "100, 0, '2021-01-01', 0, 'pertama'), "
    "('   ', 'S1', '2021-02-01', 0, 0, 10, 10, '', 10, '', 0, '1300', 0, 0, '2021-01-01', 0, 'kosong'), "
    "('B002-NOMOR-YANG-SANGAT-PANJANG', 'S1', '2021-02-02', 0, 0, 600, 600, '', 600, '', 0, '1300', 0, 0, "
    "'2021-01-02', 0, 'panjang'), "
    "('B003', 'S1', '2021-02-03', 0, 0, 100, 100, '', 100, '', 0, '1300', 0, 0, '2021-01-03', 0, 'tanpa barang'), "
    "('B004', 'SUP1', '2021-02-04', 0, 0, 100, 100, '', 100, :po, 0, '1300', 0, 0, '2021-01-04', 0, 'pesanan'), "
    "('B005', 'S1', '2021-02-05', 0, 0, 500, 500, '', 500, 'PO-NONE', 50, '1300', 100, 25, '2021-01-05', 0, "
    "'lain')",
    "insert into tblbelidetail values ('B001', 'BRG1', 2, 100, 4), ('B001', 'BRG2', 1, 800, 0), "
    "('B002-NOMOR-YANG-SANGAT-PANJANG', 'BRG1', 3, 200, 0), ('B003', 'BRG1', 1, 50, 0), "
    "('B003', 'NOPE', 1, 50, 0), ('B004', 'BRG1', 1, 100, 0), ('B005', 'BRG2', 1, 500, 0)",
    "insert into tblbayarbeli values ('TB01', 'S1', '2021-03-01', 'Tunai', 300, 'bayar', '', '', '1300'), "
    "('TB02', 'S1', '2021-03-02', 'tunai', 100, 'cek', 'CK1', 'R1', '1300'), "
    "('', 'S1', '2021-03-03', 'Tunai', 50, 'tanpa nomor', '', '', '1300')",
    "insert into tblbayarbelidetail values ('TB01', 'B001', 300, 1000), "
    "('TB02', 'B002-NOMOR-YANG-SANGAT-PANJANG', 100, 600), ('', 'B005', 50, 500)",
};

// Runs each statement on the default connection with one reused query. Statements containing :po
// are prepared with orderNo bound; the rest are executed directly. The first failure is logged
// with the driver's error text and ends the run, leaving earlier statements applied.
bool execAll(const QStringList &statements, const QString &orderNo = QString())
{
    QSqlQuery query(QSqlDatabase::database());
    for (const QString &sql : statements) {
        bool ok = false;
        if (sql.contains(QLatin1String(":po"))) {
            query.prepare(sql);
            query.bindValue(QStringLiteral(":po"), orderNo);
            ok = query.exec();
        } else {
            ok = query.exec(sql);
        }
        if (!ok) {
            qWarning("%s", qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

}

bool LegacySource::createTables()
{
    return execAll(kLegacySchema);
}

bool LegacySource::addMasterData()
{
    return execAll(kLegacyMasterData);
}

bool LegacySource::addDocuments(const QString &orderNo)
{
    return execAll(kLegacyDocuments, orderNo);
}

bool LegacySource::addBulkDocuments(int purchases, int linesPerPurchase, int payments, int purchasesPerPayment)
{
    // Purchase n is "LB" and n; its lines are items n + 0 .. n + lines - 1
    // of as many items, each priced differently in whole rupiah (the
    // restaurant's currency keeps no cents, so totals of cent prices would
    // not be their lines'); payment m pays purchases (m - 1) * perPayment +
    // 1 .. m * perPayment.
    const int items = qMax(linesPerPurchase, 50);
    // Because items is at least 50 and at least the number of lines per purchase, k = 0 .. lines -
    // 1 never reaches the same item twice within one purchase. For n = 1, k = 0 and 50 items: item
    // LI0002, quantity 2, price 1,012 and, on the first line only, a discount of 1. For purchase 1
    // the tax is 5.5 %, so a subtotal of 10,000 gives a total of 10,550, and the due date falls 30
    // days after the purchase date.
    const QStringList statements {
        QStringLiteral("insert into tblbarang select 'LI' || lpad(i::text, 4, '0'), 'Barang ' || i, 20000, 'MNM', "
                       "1000 + i * 12, 'PCS', '', 1, 0 from generate_series(1, %1) as i")
            .arg(items),
        QStringLiteral("insert into tblbelidetail select 'LB' || lpad(n::text, 6, '0'), "
                       "'LI' || lpad((1 + (n + k) % %1)::text, 4, '0'), 1 + (n + k) % 7, 1000 + ((n + k) % %1) "
                       "* 12, case when k = 0 then (n % 5) else 0 end from generate_series(1, %2) as n, "
                       "generate_series(0, %3) as k order by n, k")
            .arg(items)
            .arg(purchases)
            .arg(linesPerPurchase - 1),
        // Header amounts from the lines: the subtotal, tax at 0, 5.5 or 11 %,
        // part paid in cash, a deposit and a credit.
        QStringLiteral(
            "insert into tblbeli select t.nonota, 'S1', date '2021-01-31' + t.n % 365, 0, t.n % 3 * 5.5, "
            "t.sub + round(t.sub * (t.n % 3 * 5.5) / 100), t.sub, 'INV-' || t.n, t.sub, '', (t.n % 4) * 10, "
            "'1300', case when t.n % 6 = 0 then 100 else 0 end, (t.n % 2) * 2, date '2021-01-01' + t.n % 365, "
            "0, 'massal ' || t.n from (select nonota, substr(nonota, 3)::int as n, sum(jumlah * hargabeli) as sub "
            "from tblbelidetail where nonota like 'LB%' group by nonota) t order by t.n"),
        QStringLiteral("insert into tblbayarbeli select 'LP' || lpad(m::text, 6, '0'), 'S1', date '2021-06-01' + m "
                       "% 180, case when m % 2 = 0 then 'Tunai' else 'Cek' end, 0, 'bayar ' || m, "
                       "case when m % 2 = 0 then '' else 'CK' || m end, 'R' || m, '1300' "
                       "from generate_series(1, %1) as m")
            .arg(payments),
        QStringLiteral(
            "insert into tblbayarbelidetail select 'LP' || lpad(m::text, 6, '0'), b.nonota, "
            "round(b.total / (2 + m % 3)), b.total from generate_series(1, %1) as m cross join "
            "generate_series(1, %2) as k join tblbeli b on b.nonota = 'LB' || lpad(((m - 1) * %2 + k)::text, "
            "6, '0')")
            .arg(payments)
            .arg(purchasesPerPayment),
        QStringLiteral("update tblbayarbeli p set jumlahbayar = (select sum(jumlah) from tblbayarbelidetail d "
                       "where d.idbeli = p.idbeli) where idbeli like 'LP%'"),
    };
    // Order matters: headers are summed from the lines, payment lines read the headers' totals,
    // and each payment's amount is set last from its lines. For example, payment 1 pays a third of
    // each total, so 10,550 gives 3,517.
    return execAll(statements);
}

// Runs the converter against the test database the way the dialog does and returns every progress
// report, or an empty list when the thread has not finished within timeout milliseconds.
QList<QPair<int, QString>> LegacySource::convert(const QString &password, int timeout)
{
    // Made here and moved, as the dialog does.
    auto *converter = new KovarConverter;
    converter->setHost(TestDatabase::host());
    converter->setPort(TestDatabase::port());
    converter->setUsername(TestDatabase::user());
    // An empty password means the test database's own password is used.
    converter->setPassword(password.isEmpty() ? TestDatabase::password() : password);
    converter->setDatabaseName(TestDatabase::currentName());
    QList<QPair<int, QString>> lines;
    QObject receiver;
    // The receiver lives on this thread, so the reports arrive queued and are appended while the
    // spy's wait runs the event loop.
    QObject::connect(converter, &KovarConverter::onProgress, &receiver, [&lines](int number, const QString &status) {
        lines.append({number, status});
    });
    QThread thread;
    converter->moveToThread(&thread);
    // process starts when the thread does, and the converter's finished signal quits the thread's
    // event loop.
    QObject::connect(&thread, &QThread::started, converter, &KovarConverter::process);
    QObject::connect(converter, &KovarConverter::finished, &thread, &QThread::quit);
    QSignalSpy done(&thread, &QThread::finished);
    thread.start();
    const bool finished = done.wait(timeout);
    // Blocks until the thread has ended, even after a timeout, so the converter is never deleted
    // while it runs.
    thread.wait();
    delete converter;
    // Delivers reports still queued for the receiver before the list is returned.
    QCoreApplication::sendPostedEvents();
    // On a timeout, the reports gathered so far are dropped.
    return finished ? lines : QList<QPair<int, QString>>();
}
