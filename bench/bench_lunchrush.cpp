// A lunch rush on one installed database: terminals as processes of their
// own (this program started with --terminal), each working through the
// business objects and screens the way its screens do. Three dine-in
// terminals (an order on a table, lines added, the bill split in two, both
// paid and printed, the table ended), two fast-food terminals, one
// take-away terminal, the kitchen's incoming-orders screen refreshing and
// setting kitchen statuses, and the back office (purchases, credit notes,
// supplier payments, journal entries and the cash book), for a fixed number
// of orders. Slips and bills go through the private print server to socket
// printers that this process listens for. Then it checks every order paid
// or still open, every slip and bill delivered once, stock on hand equal to
// the stock card, the cash book's totals equal to the documents' sums, no
// number issued twice and no failed save, and reports orders per minute and
// the slowest save and print, with one terminal doing all the work and with
// eight. Exits 1 on any breach, a print that ran past the print server's
// bounds included (not taken by the printer in time, or not known whether
// it printed).
//
// With --test it runs as a test of money and counts, which must hold on a
// machine of any speed: a print whose outcome the print server's bounds
// decided is counted, not a breach; the printers must then have received
// every document said to be printed once, none said not to be, and at most
// once each whose outcome is not known.
//
//   bench_lunchrush [--orders=N] [--terminals=1,8] [--test]
//
// Needs the KOVAR_TEST_PG* variables and CUPS_SERVER naming a private print
// server (see README).

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "businesscashflow.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspenjualan.h"
#include "businesspurchases.h"
#include "businessuser.h"
#include "cashbookfixture.h"
#include "cashbookrows.h"
#include "cashflowfilter.h"
#include "cupsprintbackend.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitybawapulang.h"
#include "entitycashflow.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entitycreditnote.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitypayment.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "money.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "printservername.h"
#include "programmodules.h"
#include "purchasingfixture.h"
#include "rawsocketprinter.h"
#include "runfailures.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "tabmakanditempat.h"
#include "tabpesananmasuk.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *TerminalSwitch = "--terminal";
const QString CashierQueue = QStringLiteral("LR-CASHIER");
const QString KitchenQueue = QStringLiteral("LR-KITCHEN");
constexpr int OrderSlots = 6; // three dine-in, two fast-food, one take-away
constexpr int DineInSlots = 3;
// The tables the dine-in terminals share for their orders that get paid:
// two for each terminal, so a free one is always left, and two waiters
// often reach for the same one at once.
constexpr int SharedTables = 2 * DineInSlots;
// The second of every seven dine-in and take-away orders stays open (its
// guests are still eating when the rush ends), also in a small run.
constexpr int OpenEvery = 7;
bool staysOpen(int i)
{
    return i % OpenEvery == 1;
}
// One back-office round (purchase, credit note, payment, journal entry,
// cash book) for so many orders.
constexpr int OrdersPerBackOfficeRound = 10;
constexpr int TerminalTimeoutMs = 20 * 60 * 1000;

// The kind of each order slot.
enum class Slot { DineIn, FastFood, TakeAway };
Slot slotKind(int slot)
{
    return slot < DineInSlots ? Slot::DineIn : (slot < 5 ? Slot::FastFood : Slot::TakeAway);
}

void quietLogging()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

// ---------------------------------------------------------------------------
// A terminal: reports each event as a line on its output.

struct Menu
{
    QList<int> stock;  // items kept in stock (bottled drinks)
    QList<int> dishes; // menu items the kitchen makes
};

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The boxes shown while a print runs; outside a print every box is said.
bool inPrint = false;
QStringList printBoxes;

// What a print that failed came to, by the box it showed: "notknown" where
// it is not known whether it printed, "late" where one of the print
// server's bounds ran out before the printer took it (not printed), "failed"
// for any other cause.
QString failedPrint(const QStringList &boxes)
{
    if (boxes.size() != 1)
        return QStringLiteral("failed");
    const QString &text = boxes.first();
    const QString notKnown = QCoreApplication::translate(
        "AppLinePrinter", "It is not known whether it was printed: look at the printer before you press Retry.");
    const QString notTaken =
        QCoreApplication::translate("CupsPrintBackend", "The printer did not take the document within %1 seconds.")
            .arg(CupsPrintBackend::deliveryWaitSeconds());
    const QString notAnswered =
        QCoreApplication::translate("CupsPrintBackend", "The print server %1 did not answer within %2 seconds.")
            .arg(printServerName())
            .arg(CupsPrintBackend::callBoundSeconds());
    if (text.contains(notKnown))
        return QStringLiteral("notknown");
    if (text.contains(notTaken) || text.contains(notAnswered))
        return QStringLiteral("late");
    return QStringLiteral("failed");
}

class Terminal
{
public:
    explicit Terminal(const Menu &menu)
        : m_menu(menu)
        , m_sales(KovarBusinessRegistry::instance()->getSales())
        , m_today(QDate::currentDate())
    {
    }

    // Order number i of the slot, as its terminal takes it.
    void takeOrder(int slot, int i)
    {
        switch (slotKind(slot)) {
        case Slot::DineIn:
            dineIn(slot, i);
            break;
        case Slot::FastFood:
            fastFood(i);
            break;
        case Slot::TakeAway:
            takeAway(i);
            break;
        }
    }

    void backOfficeRound(int round);
    void kitchenPass(TabPesananMasuk *screen, int pass);

private:
    // A save through the business object, timed; a refusal is reported.
    template<class Save> bool timedSave(const QString &what, Save save)
    {
        QElapsedTimer timer;
        timer.start();
        const bool ok = save();
        say(QStringLiteral("save %1").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2));
        if (!ok)
            say(QStringLiteral("fail %1: %2").arg(what, errorText()));
        return ok;
    }
    // A print, timed: "print MS OUTCOME QUEUE WHAT", OUTCOME "printed" or
    // what failedPrint says (a box with a print that went through is a
    // failure too), then the boxes it showed.
    template<class Print> void timedPrint(const QString &queue, const QString &what, Print print)
    {
        printBoxes.clear();
        inPrint = true;
        QElapsedTimer timer;
        timer.start();
        const bool ok = print();
        const double ms = timer.nsecsElapsed() / 1e6;
        inPrint = false;
        say(QStringLiteral("print %1 %2 %3 %4")
                .arg(ms, 0, 'f', 2)
                .arg(ok && printBoxes.isEmpty() ? QStringLiteral("printed")
                                                : failedPrint(ok ? QStringList() : printBoxes))
                .arg(queue, what));
        for (const QString &text : qAsConst(printBoxes))
            say(QStringLiteral("printbox ") + text.simplified());
    }
    QString errorText()
    {
        QString text = m_sales->errorString();
        m_sales->clearErrors();
        for (HYXBusinessLogic *business :
             std::initializer_list<HYXBusinessLogic *> {PosBusinessRegistry::instance()->getPurchases(),
                                                        PosBusinessRegistry::instance()->getCreditNote(),
                                                        PosBusinessRegistry::instance()->getPayment(),
                                                        PosBusinessRegistry::instance()->getJournalTransaction()}) {
            text += business->errorString();
            business->clearErrors();
        }
        return text.simplified();
    }
    QList<SalesFixture::Line> orderLines(int i) const
    {
        return {{m_menu.dishes.at(i % m_menu.dishes.size()), 1 + i % 2}, {m_menu.stock.at(i % m_menu.stock.size()), 1}};
    }
    // What the guests add later: a dish the order does not hold yet.
    SalesFixture::Line addedLine(int i) const { return {m_menu.dishes.at((i + 2) % m_menu.dishes.size()), 1}; }
    void sale(const QString &kind, const Invoice *header)
    {
        say(QStringLiteral("number %1 %2").arg(kind, header->getInvoiceNo()));
        say(QStringLiteral("money %1 0").arg(Money::rawOf(header->getGrandTotal())));
    }
    void dineIn(int slot, int i);
    // The waiter's tables screen, read again before each order.
    std::unique_ptr<TabMakanDitempat> m_tables;
    bool billDineIn(int orderId, const QList<SalesFixture::Line> &lines);
    void fastFood(int i);
    void takeAway(int i);

    Menu m_menu;
    BusinessPenjualan *m_sales;
    QDate m_today;
};

// The order's first choice of table; an open order keeps a table of its own.
QString tableCode(int slot, int i, int tries = 0)
{
    if (staysOpen(i))
        return QStringLiteral("D%1-O%2").arg(slot).arg(i);
    return QStringLiteral("D-%1").arg((slot * 2 + i + tries) % SharedTables);
}

// Open on a table (the kitchen's slip), more lines (their slip), the bill
// split in two, each paid and printed, the table ended, as the tables screen
// and the payment form do it.
void Terminal::dineIn(int slot, int i)
{
    if (!m_tables)
        m_tables = std::make_unique<TabMakanDitempat>();
    m_tables->findChild<QPushButton *>(QStringLiteral("btnRefresh"))->click();
    std::unique_ptr<EntityMakanDitempat> order;
    // A table another waiter took meanwhile is refused ("Meja sudah
    // terisi"): the waiter takes the next one. (Asking again whether it is
    // taken would not do: the other waiter may have ended it meanwhile.)
    for (int tries = 0;; ++tries) {
        order = SalesFixture::newOrder(tableCode(slot, i, tries), m_today, orderLines(i));
        QElapsedTimer timer;
        timer.start();
        if (m_sales->insertNewOrder(order.get())) {
            say(QStringLiteral("save %1").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2));
            break;
        }
        const QString refusal = errorText();
        if (tries + 1 < SharedTables && !staysOpen(i)) {
            say(QStringLiteral("taken %1: %2").arg(order->getMeja()->getKode(), refusal));
            continue;
        }
        say(QStringLiteral("fail dine-in order: %1").arg(refusal));
        return;
    }
    timedPrint(KitchenQueue, QStringLiteral("slip"), [&] {
        return KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order.get());
    });
    const int orderId = order->getId();

    std::unique_ptr<EntityMakanDitempat> open(m_sales->findOrder(orderId));
    std::unique_ptr<EntityMakanDitempat> added =
        SalesFixture::newOrder(order->getMeja()->getKode(), m_today, {addedLine(i)});
    if (!open) {
        say(QStringLiteral("fail the open order %1 could not be read: %2").arg(orderId).arg(errorText()));
        return;
    }
    // A dish the order does not hold yet is a new line of it.
    const QList<EntityMakanDitempatDetail *> fresh = added->getDetails();
    QList<EntityMakanDitempatDetail *> lines = open->getDetails();
    for (EntityMakanDitempatDetail *line : fresh) {
        line->setParent(open.get());
        line->setStatus(OrderLine::NEW);
        lines.append(line);
    }
    open->setDetails(lines);
    if (!timedSave(QStringLiteral("lines added"), [&] { return m_sales->updateOrder(open.get()); }))
        return;
    // The slip holds what was just ordered, for the table the order is on.
    added->setDetails(fresh);
    added->setMeja(open->getMeja());
    timedPrint(KitchenQueue, QStringLiteral("slip"), [&] {
        return KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, added.get());
    });
    if (staysOpen(i)) {
        say(QStringLiteral("order dinein %1 open").arg(orderId));
        return;
    }
    QList<SalesFixture::Line> all = orderLines(i);
    all.append(addedLine(i));
    if (billDineIn(orderId, all))
        say(QStringLiteral("order dinein %1 paid").arg(orderId));
}

bool Terminal::billDineIn(int orderId, const QList<SalesFixture::Line> &lines)
{
    // The first bill takes the first line, the split bill the rest.
    const QList<QList<SalesFixture::Line>> bills {lines.mid(0, 1), lines.mid(1)};
    for (const QList<SalesFixture::Line> &billed : bills) {
        std::unique_ptr<EntityInvoiceMakanDitempat> bill = SalesFixture::newSale(orderId, m_today, billed);
        if (!timedSave(QStringLiteral("dine-in bill"), [&] { return m_sales->insertInvoice(bill.get()); }))
            return false;
        sale(QStringLiteral("invoice"), bill->getInvoice());
        const QString number = bill->getInvoice()->getInvoiceNo();
        timedPrint(CashierQueue, QStringLiteral("bill ") + number,
                   [&] { return KovarReportFactory::instance()->printBillMakanDitempat(bill->getId()); });
    }
    const std::unique_ptr<EntityMakanDitempat> paid(m_sales->findOrder(orderId));
    if (!paid || paid->getStatus() != SalesOrder::PAID) {
        say(QStringLiteral("fail order %1 is not paid after its bills (status %2)")
                .arg(orderId)
                .arg(paid ? paid->getStatus() : -1));
        return false;
    }
    return timedSave(QStringLiteral("table ended"), [&] { return m_sales->makanDitempatSelesai(paid.get()); });
}

void Terminal::fastFood(int i)
{
    EntityInvoiceFastFood sale;
    SalesFixture::fillSale(&sale, m_today, orderLines(i));
    sale.setPemesan(QStringLiteral("Guest"));
    if (!timedSave(QStringLiteral("fast-food sale"), [&] { return m_sales->insertInvoice(&sale); }))
        return;
    this->sale(QStringLiteral("invoice"), sale.getInvoice());
    const QString number = sale.getInvoice()->getInvoiceNo();
    timedPrint(CashierQueue, QStringLiteral("bill ") + number,
               [&] { return KovarReportFactory::instance()->printBillFastFood(sale.getId()); });
    say(QStringLiteral("order fastfood %1 paid").arg(sale.getId()));
}

// Ordered (the kitchen's slip), paid and printed when the guest collects,
// the order closed, as the take-away screens do it.
void Terminal::takeAway(int i)
{
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(m_today, orderLines(i), QStringLiteral("Guest %1").arg(i));
    if (!timedSave(QStringLiteral("take-away order"), [&] { return m_sales->insertNewOrder(order.get()); }))
        return;
    timedPrint(KitchenQueue, QStringLiteral("slip"), [&] {
        return KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::BawaPulang, order.get());
    });
    const int orderId = order->getId();
    if (staysOpen(i)) {
        say(QStringLiteral("order takeaway %1 open").arg(orderId));
        return;
    }
    EntityInvoiceBawaPulang bill;
    EntityBawaPulang *stored = m_sales->findOrderBawaPulang(orderId);
    if (!stored) {
        say(QStringLiteral("fail the take-away order %1 could not be read: %2").arg(orderId).arg(errorText()));
        return;
    }
    stored->setParent(&bill);
    SalesFixture::fillSale(&bill, m_today, orderLines(i));
    bill.setBawaPulang(stored);
    bill.setPemesan(stored->getPemesan());
    if (!timedSave(QStringLiteral("take-away bill"), [&] { return m_sales->insertInvoice(&bill); }))
        return;
    sale(QStringLiteral("invoice"), bill.getInvoice());
    timedPrint(CashierQueue, QStringLiteral("bill ") + bill.getInvoice()->getInvoiceNo(),
               [&] { return KovarReportFactory::instance()->printBillBawaPulang(bill.getId()); });
    const std::unique_ptr<EntityBawaPulang> paid(m_sales->findOrderBawaPulang(orderId));
    if (!paid || paid->getStatus() != SalesOrder::PAID) {
        say(QStringLiteral("fail take-away order %1 is not paid after its bill (status %2)")
                .arg(orderId)
                .arg(paid ? paid->getStatus() : -1));
        return;
    }
    if (timedSave(QStringLiteral("take-away closed"), [&] { return m_sales->bawaPulangSelesai(paid.get()); }))
        say(QStringLiteral("order takeaway %1 paid").arg(orderId));
}

// A purchase of the stock items, a return of one piece against it, part of
// it paid to the supplier, a journal entry and the cash book of the day, as
// the back-office screens store and read them.
void Terminal::backOfficeRound(int round)
{
    QList<PurchasingFixture::Line> bought;
    for (int id : qAsConst(m_menu.stock))
        bought.append({id, 10 + round % 3});
    std::unique_ptr<EntityAcquisition> purchase =
        PurchasingFixture::newPurchase(QStringLiteral("S1"), m_today, bought, 5000);
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    if (!timedSave(QStringLiteral("purchase"), [&] { return purchases->insert(purchase.get()); }))
        return;
    say(QStringLiteral("number acquisition %1").arg(purchase->getNo()));
    say(QStringLiteral("money 0 %1").arg(Money::rawOf(purchase->getGrandTotal())));

    std::unique_ptr<EntityCreditNote> note = PayablesFixture::newReturn(purchase.get(), m_today, {{0, 1}});
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    if (timedSave(QStringLiteral("credit note"), [&] { return notes->insert(note.get()); })) {
        say(QStringLiteral("number credit_note %1").arg(note->getNo()));
        say(QStringLiteral("money %1 0").arg(Money::rawOf(note->getGrandTotal())));
    }

    std::unique_ptr<EntityPayment> payment =
        PayablesFixture::newPayment(QStringLiteral("S1"), m_today,
                                    {{purchase->getId(), Money::rawOf(purchase->getGrandTotal()) / 2}});
    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    if (timedSave(QStringLiteral("supplier payment"), [&] { return payments->insert(payment.get()); })) {
        say(QStringLiteral("number payment %1").arg(payment->getNo()));
        say(QStringLiteral("money 0 %1").arg(Money::rawOf(payment->getGrandTotal())));
    }

    const qint64 debit = 250000 + round;
    QElapsedTimer timer;
    timer.start();
    const QString journal = CashbookFixture::journal(m_today, QStringLiteral("1100"), debit, 0);
    say(QStringLiteral("save %1").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2));
    if (journal.isEmpty()) {
        say(QStringLiteral("fail journal entry: %1").arg(errorText()));
    } else {
        say(QStringLiteral("number cash_flow %1").arg(journal));
        say(QStringLiteral("money %1 0").arg(debit));
    }

    CashFlowFilter day;
    day.setFromDate(m_today);
    day.setToDate(m_today);
    QList<EntityCashFlow *> rows;
    CashBookTotals totals;
    QObject owner;
    QString error;
    if (!CashBookRows::read(day, &rows, &totals, &owner, &error))
        say(QStringLiteral("fail cash book: %1").arg(error));
}

// The kitchen: the queue read again, one order chosen in turn, its lines
// marked "Processed", as a cook presses the screen's buttons.
void Terminal::kitchenPass(TabPesananMasuk *screen, int pass)
{
    screen->findChild<QPushButton *>(QStringLiteral("btnRefresh"))->click();
    auto *queue = screen->findChild<QTableView *>(QStringLiteral("tblQueue"));
    const int orders = queue->model() ? queue->model()->rowCount() : 0;
    if (orders == 0)
        return;
    const QModelIndex row = queue->model()->index(pass % orders, 0);
    queue->selectRow(row.row());
    emit queue->clicked(row);
    auto *lines = screen->findChild<QTableView *>(QStringLiteral("tblMenu"));
    if (!lines->model() || lines->model()->rowCount() == 0)
        return;
    lines->selectAll();
    screen->findChild<QComboBox *>(QStringLiteral("ddlNote"))->setCurrentIndex(1);
    QElapsedTimer timer;
    timer.start();
    screen->findChild<QPushButton *>(QStringLiteral("btnSendStatus"))->click();
    say(QStringLiteral("save %1").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2));
    say(QStringLiteral("status %1").arg(lines->model() ? lines->model()->rowCount() : 0));
}

// Whether a line waits on the standard input.
bool inputWaiting()
{
    pollfd in {0, POLLIN, 0};
    return poll(&in, 1, 0) > 0;
}

QList<int> idsOf(const QString &text)
{
    QList<int> ids;
    for (const QString &id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << id.toInt();
    return ids;
}

// --terminal ROLE SLOT DATABASE ORDERS STOCK-IDS DISH-IDS. Says "ready",
// waits for a line, works, says "done". The kitchen works until a line on
// its input tells it to stop.
int runTerminal(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietLogging();
    registerProgramModules();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 8) {
        std::fprintf(stderr, "usage: %s %s role slot database orders stock dishes\n", argv[0], TerminalSwitch);
        return 2;
    }
    const QString &role = arguments.at(2);
    const int slot = arguments.at(3).toInt();
    const int orders = arguments.at(5).toInt();
    const Menu menu {idsOf(arguments.at(6)), idsOf(arguments.at(7))};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setUserName(TestDatabase::user());
    db.setPassword(TestDatabase::password());
    db.setDatabaseName(arguments.at(4));
    if (!db.open()) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    if (!AppBusinessRegistry::instance()->getUser()->login(YearHistory::AdminName, YearHistory::AdminPassword)) {
        std::fprintf(stderr, "The administrator could not log in\n");
        return 1;
    }
    // A box the program shows is a finding: said (a print's with the
    // print), and answered No where offered (never "print again").
    AppMessageBox::setAnswerer([](const AppMessageBox::Shown &box) {
        if (inPrint)
            printBoxes << box.text;
        else
            say(QStringLiteral("box %1: %2").arg(box.title, box.text.simplified()));
        if (box.buttons & QMessageBox::No)
            return QMessageBox::No;
        return (box.buttons & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    });
    Terminal terminal(menu);
    say(QStringLiteral("ready"));
    std::string go;
    std::getline(std::cin, go);

    const bool all = role == QLatin1String("all");
    std::unique_ptr<TabPesananMasuk> kitchen;
    if (all || role == QLatin1String("kitchen"))
        kitchen = std::make_unique<TabPesananMasuk>();
    int pass = 0;
    if (role == QLatin1String("kitchen")) {
        while (!inputWaiting()) {
            terminal.kitchenPass(kitchen.get(), pass++);
            QTest::qWait(50);
        }
        terminal.kitchenPass(kitchen.get(), pass++);
    } else if (role == QLatin1String("backoffice")) {
        const int rounds = std::max(1, orders * OrderSlots / OrdersPerBackOfficeRound);
        for (int round = 0; round < rounds; ++round)
            terminal.backOfficeRound(round);
    } else if (all) {
        // One terminal does every terminal's work in turn.
        int taken = 0, round = 0;
        for (int i = 0; i < orders; ++i) {
            for (int s = 0; s < OrderSlots; ++s) {
                terminal.takeOrder(s, i);
                if (++taken % OrdersPerBackOfficeRound == 0)
                    terminal.backOfficeRound(round++);
                if (taken % 3 == 0)
                    terminal.kitchenPass(kitchen.get(), pass++);
            }
        }
    } else {
        for (int i = 0; i < orders; ++i)
            terminal.takeOrder(slot, i);
    }
    kitchen.reset();
    say(QStringLiteral("done"));
    return 0;
}

// ---------------------------------------------------------------------------
// The controller.

struct Figures
{
    int terminals = 0;
    int orders = 0;
    double seconds = 0;
    double slowestSave = 0;
    double slowestPrint = 0;
    double load = 0;
};
std::vector<Figures> figures;

// What the terminals said, summed.
struct Reports
{
    QStringList numbers;
    // By queue: printed, and not known whether printed.
    QMap<QString, int> printsOk, printsNotKnown;
    // Bills by number: printed, not printed, not known whether printed.
    QStringList billsPrinted, billsNotPrinted, billsNotKnown;
    // Prints the print server's bounds decided, and the boxes failed
    // prints showed.
    QStringList boundPrints, printBoxes;
    QSet<int> paidDineIn, openDineIn, paidTakeAway, openTakeAway;
    int fastFood = 0;
    qint64 debit = 0, credit = 0;
    int documents = 0;
    int statuses = 0;
    int tablesTaken = 0;
    double slowestSave = 0, slowestPrint = 0;
    double saving = 0, printing = 0;
    QStringList breaches;
    int done = 0;

    void read(const QString &who, const QByteArray &output)
    {
        const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList w = line.split(QLatin1Char(' '));
            const QString &what = w.first();
            if (what == QLatin1String("save")) {
                slowestSave = std::max(slowestSave, w.value(1).toDouble());
                saving += w.value(1).toDouble();
            } else if (what == QLatin1String("print")) {
                slowestPrint = std::max(slowestPrint, w.value(1).toDouble());
                printing += w.value(1).toDouble();
                readPrint(who, line, w);
            } else if (what == QLatin1String("printbox")) {
                printBoxes << who + QLatin1String(": ") + line;
            } else if (what == QLatin1String("number")) {
                numbers << w.value(1) + QLatin1Char(' ') + w.value(2);
            } else if (what == QLatin1String("money")) {
                debit += w.value(1).toLongLong();
                credit += w.value(2).toLongLong();
                ++documents;
            } else if (what == QLatin1String("order")) {
                const int id = w.value(2).toInt();
                const bool paid = w.value(3) == QLatin1String("paid");
                if (w.value(1) == QLatin1String("dinein"))
                    (paid ? paidDineIn : openDineIn).insert(id);
                else if (w.value(1) == QLatin1String("takeaway"))
                    (paid ? paidTakeAway : openTakeAway).insert(id);
                else
                    ++fastFood;
            } else if (what == QLatin1String("taken")) {
                ++tablesTaken;
            } else if (what == QLatin1String("status")) {
                statuses += w.value(1).toInt();
            } else if (what == QLatin1String("done")) {
                ++done;
            } else if (what == QLatin1String("fail") || what == QLatin1String("box")) {
                breaches << who + QLatin1String(": ") + line;
            }
        }
    }

    // "print MS OUTCOME QUEUE WHAT", split in words.
    void readPrint(const QString &who, const QString &line, const QStringList &w)
    {
        const QString &outcome = w.value(2);
        const QString &queue = w.value(3);
        const bool bill = w.value(4) == QLatin1String("bill");
        if (outcome == QLatin1String("printed")) {
            printsOk[queue] += 1;
            if (bill)
                billsPrinted << w.value(5);
        } else if (outcome == QLatin1String("notknown")) {
            printsNotKnown[queue] += 1;
            if (bill)
                billsNotKnown << w.value(5);
            boundPrints << who + QLatin1String(": ") + line;
        } else if (outcome == QLatin1String("late")) {
            if (bill)
                billsNotPrinted << w.value(5);
            boundPrints << who + QLatin1String(": ") + line;
        } else {
            breaches << who + QLatin1String(": a print failed: ") + line;
        }
    }
};

QVariant scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly)
        ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 0).toDouble()
        : 0.0;
}

struct Restaurant
{
    Menu menu;
    QList<int> items;
};

// Run as a test (--test): the print server's bounds are the benchmark's.
bool asTest = false;

// Master data for the rush: the codes, the supplier, the dine-in tables,
// four stock items and four dishes, and the cashier's and kitchen's
// printers named after the socket printers' queues.
bool setUpRestaurant(int ordersPerSlot, Restaurant *restaurant)
{
    if (!YearHistory::install() || !YearHistory::storeCodes())
        return false;
    QStringList tables;
    for (int s = 0; s < DineInSlots; ++s) {
        for (int i = 1; i < ordersPerSlot; i += OpenEvery)
            tables << QStringLiteral("('D%1-O%2', 'Table %1-O%2', 1)").arg(s).arg(i);
    }
    for (int t = 0; t < SharedTables; ++t)
        tables << QStringLiteral("('D-%1', 'Table %1', 1)").arg(t);
    if (!YearHistory::run(QStringLiteral("insert into meja (kode, nama, version) values ")
                          + tables.join(QLatin1Char(',')))
        || !YearHistory::run(QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) values "
                                            "('S1', 'Supplier One', '-', '-', '-', 1)")))
        return false;
    for (int i = 0; i < 4; ++i) {
        const int stock = StockFixture::storeItem(QStringLiteral("DRINK%1").arg(i), 100000);
        const int dish = SalesFixture::storeMenuItem(QStringLiteral("DISH%1").arg(i));
        if (stock < 0 || dish < 0)
            return false;
        restaurant->menu.stock << stock;
        restaurant->menu.dishes << dish;
    }
    restaurant->items = restaurant->menu.stock + restaurant->menu.dishes;
    return PrintingFixture::setConfigValue(EntityConfigCashierPrinter::Key, QStringLiteral("printer_name"),
                                           CashierQueue)
        && PrintingFixture::setConfigValue(EntityConfigKitchenPrinter::KeyPrefix + QLatin1Char('1'),
                                           QStringLiteral("printer_name"), KitchenQueue);
}

QString joined(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

bool serveUntil(const std::function<bool()> &done, int timeoutMs, int checkEveryMs = 50);

// Every job that reached the printer: taken once the print server has handed
// on each document of the queue (none left, as it lists them) and each
// connection to the printer has ended, so that none still on its way is
// missed and none delivered twice goes unseen, however long the machine's
// load makes that take. False with the reason when the queue keeps documents.
bool jobsOf(RawSocketPrinter &printer, QList<QByteArray> *jobs, QString *why)
{
    QString error;
    QStringList left;
    const auto handedOn = [&] {
        error.clear();
        left = printer.queuedJobs(&error);
        return left.isEmpty() && error.isEmpty();
    };
    // Asking the print server starts a program: every half second is enough.
    if (!serveUntil(handedOn, TerminalTimeoutMs, 500)) {
        *why = QStringLiteral("the print server kept %1 for %2: %3")
                   .arg(left.join(QLatin1String(", ")), printer.queueName(), error);
        return false;
    }
    QByteArray bytes;
    const auto ended = [&] {
        while (printer.waitForJob(&bytes, 0))
            *jobs << bytes;
        return printer.pendingConnections() == 0;
    };
    if (!serveUntil(ended, TerminalTimeoutMs)) {
        *why = QStringLiteral("a connection to %1 did not end").arg(printer.queueName());
        return false;
    }
    return true;
}

void breach(const QString &text)
{
    failures << text;
    std::fprintf(stderr, "BREACH: %s\n", qPrintable(text));
}

// How often the printer received the bill.
int timesReceived(const QList<QByteArray> &jobs, const QString &number)
{
    return int(std::count_if(jobs.cbegin(), jobs.cend(),
                             [&number](const QByteArray &job) { return job.contains(number.toUtf8()); }));
}

// Slips and bills: what the socket printers received, each printed one once,
// none said not to be printed, at most once each whose outcome is not known.
// A print the print server's bounds decided breaches the benchmark, not the
// test.
void checkPrints(const Reports &reports, RawSocketPrinter &cashier, RawSocketPrinter &kitchen)
{
    for (const QString &line : reports.boundPrints) {
        if (asTest)
            std::printf("decided by the print server's bounds: %s\n", qPrintable(line));
        else
            breach(QStringLiteral("a print ran past the print server's bounds: ") + line);
    }
    for (const QString &line : reports.printBoxes)
        std::printf("%s\n", qPrintable(line));
    const int slips = reports.printsOk.value(KitchenQueue);
    const int slipsNotKnown = reports.printsNotKnown.value(KitchenQueue);
    const int bills = reports.printsOk.value(CashierQueue);
    const int billsNotKnown = reports.printsNotKnown.value(CashierQueue);
    QList<QByteArray> slipJobs, billJobs;
    QString why;
    if (!jobsOf(kitchen, &slipJobs, &why) || !jobsOf(cashier, &billJobs, &why))
        breach(why);
    std::printf("kitchen slips: %d printed, %d not known, %d received; bills: %d printed, %d not printed, %d not "
                "known, %d received; kitchen statuses set: %d\n",
                slips, slipsNotKnown, int(slipJobs.size()), bills, int(reports.billsNotPrinted.size()), billsNotKnown,
                int(billJobs.size()), reports.statuses);
    if (slipJobs.size() < slips || slipJobs.size() > slips + slipsNotKnown)
        breach(QStringLiteral("the kitchen printer received %1 slips of %2 printed and %3 not known")
                   .arg(slipJobs.size())
                   .arg(slips)
                   .arg(slipsNotKnown));
    if (billJobs.size() < bills || billJobs.size() > bills + billsNotKnown)
        breach(QStringLiteral("the cashier printer received %1 bills of %2 printed and %3 not known")
                   .arg(billJobs.size())
                   .arg(bills)
                   .arg(billsNotKnown));
    for (const QString &number : reports.billsPrinted) {
        const int times = timesReceived(billJobs, number);
        if (times != 1)
            breach(QStringLiteral("the bill %1 was received %2 times").arg(number).arg(times));
    }
    for (const QString &number : reports.billsNotPrinted) {
        const int times = timesReceived(billJobs, number);
        if (times != 0)
            breach(QStringLiteral("the bill %1, not printed, was received %2 times").arg(number).arg(times));
    }
    for (const QString &number : reports.billsNotKnown) {
        const int times = timesReceived(billJobs, number);
        if (times > 1)
            breach(QStringLiteral("the bill %1 was received %2 times").arg(number).arg(times));
    }
}

// Every check of the rush's end state; breaches go to failures.
void checkTheRush(const Reports &reports, const Restaurant &restaurant, RawSocketPrinter &cashier,
                  RawSocketPrinter &kitchen)
{
    for (const QString &text : reports.breaches)
        breach(text);

    // Orders: each paid one done with its units billed, each open one
    // unbilled, and none of any other state.
    const QString dineInState = QStringLiteral(
        "select count(*) filter (where status = 6 and (select coalesce(sum(d.qty), 0) from invoice_detail d join "
        "invoice_makan_ditempat k on k.invoice_id = d.invoice_id where k.makan_ditempat_id = o.id) = (select sum(qty) "
        "from makan_ditempat_detail l where l.makan_ditempat_id = o.id)), count(*) filter (where status in (1, 2) and "
        "not exists (select 1 from invoice_makan_ditempat k where k.makan_ditempat_id = o.id)), count(*) from "
        "makan_ditempat o where o.meja_id in (select id from meja where kode like 'D%')");
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(dineInState) && q.next()) {
        const int paid = q.value(0).toInt(), open = q.value(1).toInt(), all = q.value(2).toInt();
        std::printf("dine-in orders: %d paid and ended, %d open, %d in all\n", paid, open, all);
        if (paid != reports.paidDineIn.size() || open != reports.openDineIn.size() || all != paid + open)
            breach(QStringLiteral("dine-in orders: %1 paid and %2 open stored, %3 and %4 reported, %5 stored in all")
                       .arg(paid)
                       .arg(open)
                       .arg(reports.paidDineIn.size())
                       .arg(reports.openDineIn.size())
                       .arg(all));
    } else {
        breach(q.lastError().text());
    }
    const int doubled = scalar(QStringLiteral("select count(*) from (select meja_id from makan_ditempat where status "
                                              "in (1, 2) group by meja_id having count(*) > 1) t"))
                            .toInt();
    std::printf("tables another waiter took first: %d\n", reports.tablesTaken);
    if (doubled != 0)
        breach(QStringLiteral("%1 tables hold two open orders").arg(doubled));
    const QString takeAwayState = QStringLiteral(
        "select count(*) filter (where status = 6 and (select coalesce(sum(d.qty), 0) from invoice_detail d join "
        "invoice_bawa_pulang k on k.invoice_id = d.invoice_id where k.bawa_pulang_id = o.id) = (select sum(qty) from "
        "bawa_pulang_detail l where l.bawa_pulang_id = o.id)), count(*) filter (where status in (1, 2) and not exists "
        "(select 1 from invoice_bawa_pulang k where k.bawa_pulang_id = o.id)), count(*) from bawa_pulang o");
    if (q.exec(takeAwayState) && q.next()) {
        const int paid = q.value(0).toInt(), open = q.value(1).toInt(), all = q.value(2).toInt();
        std::printf("take-away orders: %d paid and closed, %d open, %d in all; fast-food sales: %d\n", paid, open, all,
                    reports.fastFood);
        if (paid != reports.paidTakeAway.size() || open != reports.openTakeAway.size() || all != paid + open)
            breach(QStringLiteral("take-away orders: %1 paid and %2 open stored, %3 and %4 reported, %5 stored in all")
                       .arg(paid)
                       .arg(open)
                       .arg(reports.paidTakeAway.size())
                       .arg(reports.openTakeAway.size())
                       .arg(all));
    } else {
        breach(q.lastError().text());
    }

    checkPrints(reports, cashier, kitchen);

    // Stock on hand and the stock card, every item.
    for (int item : restaurant.items) {
        const QStringList differ =
            StockFixture::stockCardDisagreements(item, QDate::currentDate().addDays(-1), QDate::currentDate());
        if (!differ.isEmpty())
            breach(QStringLiteral("item %1: stock card and stock on hand differ: %2")
                       .arg(item)
                       .arg(differ.join(QLatin1String("; "))));
    }

    // The cash book's totals of the day against the documents' sums.
    CashFlowFilter day;
    day.setFromDate(QDate::currentDate());
    day.setToDate(QDate::currentDate());
    QList<EntityCashFlow *> rows;
    CashBookTotals totals;
    QObject owner;
    QString error;
    if (!CashBookRows::read(day, &rows, &totals, &owner, &error)) {
        breach(QStringLiteral("the cash book could not be read: ") + error);
    } else {
        std::printf("cash book: %lld rows, debit %lld, credit %lld; documents: %d, debit %lld, credit %lld\n",
                    totals.rows, qint64(totals.debit), qint64(totals.credit), reports.documents, reports.debit,
                    reports.credit);
        if (totals.rows != reports.documents || totals.debit != reports.debit || totals.credit != reports.credit)
            breach(QStringLiteral("the cash book's totals differ from the documents' sums"));
    }

    // Numbers: none handed out twice, as the terminals saw them and as stored.
    const QSet<QString> distinct(reports.numbers.cbegin(), reports.numbers.cend());
    if (distinct.size() != reports.numbers.size())
        breach(QStringLiteral("%1 numbers handed out twice").arg(reports.numbers.size() - distinct.size()));
    for (const auto &table : {qMakePair(QStringLiteral("invoice"), QStringLiteral("no")),
                              qMakePair(QStringLiteral("acquisition"), QStringLiteral("no")),
                              qMakePair(QStringLiteral("credit_note"), QStringLiteral("no")),
                              qMakePair(QStringLiteral("payment"), QStringLiteral("no")),
                              qMakePair(QStringLiteral("cash_flow"), QStringLiteral("trans_no"))}) {
        const int twice =
            scalar(QStringLiteral("select count(*) - count(distinct %2) from %1").arg(table.first, table.second))
                .toInt();
        if (twice != 0)
            breach(QStringLiteral("%1: %2 numbers stored twice").arg(table.first).arg(twice));
    }
}

// Everything the rush stored, so that the next round starts on the same
// restaurant: the database is made afresh.
bool freshRestaurant(int ordersPerSlot, Restaurant *restaurant)
{
    TestDatabase::dropCurrent();
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return false;
    }
    *restaurant = Restaurant();
    if (!setUpRestaurant(ordersPerSlot, restaurant)) {
        std::fprintf(stderr, "The restaurant could not be set up: %s\n",
                     qPrintable(YearHistory::failures().join(QLatin1Char('\n'))));
        return false;
    }
    return true;
}

// Runs the event loop until done() holds or the time is up. The socket
// printers live on this thread: QTest::qWaitFor sleeps between its rounds of
// events, which would hold every job the print server sends for that long.
bool serveUntil(const std::function<bool()> &done, int timeoutMs, int checkEveryMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(checkEveryMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return done();
}

// One rush with the given number of terminals (1: one terminal does every
// role's work; 8: each role its terminals).
bool rush(int terminals, int ordersPerSlot)
{
    QElapsedTimer setUp;
    setUp.start();
    Restaurant restaurant;
    if (!freshRestaurant(ordersPerSlot, &restaurant))
        return false;
    const double installed = setUp.nsecsElapsed() / 1e9;
    RawSocketPrinter cashier(CashierQueue), kitchen(KitchenQueue);
    QString error;
    if (!cashier.install(&error) || !kitchen.install(&error)) {
        std::fprintf(stderr, "No socket printer: %s\n", qPrintable(error));
        return false;
    }
    struct Started
    {
        QString role;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Started> started;
    const auto start = [&](const QString &role, int slot) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {QLatin1String(TerminalSwitch), role, QString::number(slot), TestDatabase::currentName(),
                        QString::number(ordersPerSlot), joined(restaurant.menu.stock), joined(restaurant.menu.dishes)});
        started.push_back({role + QString::number(slot), std::move(process)});
    };
    if (terminals == 1) {
        start(QStringLiteral("all"), 0);
    } else {
        for (int s = 0; s < OrderSlots; ++s)
            start(QStringLiteral("till"), s);
        start(QStringLiteral("backoffice"), 0);
        start(QStringLiteral("kitchen"), 0);
    }
    for (Started &t : started) {
        if (!QTest::qWaitFor([&t] { return t.process->canReadLine() || t.process->state() == QProcess::NotRunning; },
                             TerminalTimeoutMs)
            || t.process->readLine() != "ready\n") {
            breach(QStringLiteral("the terminal %1 did not start").arg(t.role));
            return false;
        }
    }
    const double ready = setUp.nsecsElapsed() / 1e9 - installed;
    const double load = loadAverage();
    QElapsedTimer wall;
    wall.start();
    for (Started &t : started)
        t.process->write("go\n");
    // The socket printers take their jobs while the terminals work.
    const auto working = [&started] {
        return std::any_of(started.cbegin(), started.cend(), [](const Started &t) {
            return !t.role.startsWith(QLatin1String("kitchen")) && t.process->state() != QProcess::NotRunning;
        });
    };
    if (!serveUntil([&] { return !working(); }, TerminalTimeoutMs))
        breach(QStringLiteral("the terminals did not finish within %1 minutes").arg(TerminalTimeoutMs / 60000));
    const double seconds = wall.nsecsElapsed() / 1e9;
    for (Started &t : started) {
        if (t.role.startsWith(QLatin1String("kitchen")))
            t.process->write("stop\n");
    }
    if (!QTest::qWaitFor(
            [&started] {
                return std::all_of(started.cbegin(), started.cend(),
                                   [](const Started &t) { return t.process->state() == QProcess::NotRunning; });
            },
            TerminalTimeoutMs))
        breach(QStringLiteral("the kitchen did not stop"));

    Reports reports;
    for (Started &t : started) {
        reports.read(t.role, t.process->readAll());
        if (t.process->exitStatus() != QProcess::NormalExit || t.process->exitCode() != 0)
            breach(QStringLiteral("the terminal %1 ended with %2").arg(t.role).arg(t.process->exitCode()));
    }
    if (reports.done != int(started.size()))
        breach(QStringLiteral("%1 of %2 terminals finished").arg(reports.done).arg(started.size()));
    std::printf("\n%d terminal(s), %d orders (load average %.1f at the start; installed in %.1f s, terminals ready "
                "in %.1f s):\n",
                terminals, ordersPerSlot * OrderSlots, load, installed, ready);
    const int failedBefore = failures.size();
    checkTheRush(reports, restaurant, cashier, kitchen);
    const int orders = ordersPerSlot * OrderSlots;
    std::printf("%.1f orders a minute (%d in %.1f s); slowest save %.1f ms, slowest print %.1f ms%s\n",
                orders * 60 / seconds, orders, seconds, reports.slowestSave, reports.slowestPrint,
                failures.size() == failedBefore ? "" : "; BREACHES above");
    std::printf("the terminals' time in saves %.1f s, in prints %.1f s\n", reports.saving / 1000,
                reports.printing / 1000);
    std::fflush(stdout);
    figures.push_back({terminals, orders, seconds, reports.slowestSave, reports.slowestPrint, load});
    return true;
}

int intOption(const QStringList &arguments, const QString &name, int fallback)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(name))
            return argument.mid(name.size()).toInt();
    }
    return fallback;
}

}

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == TerminalSwitch)
        return runTerminal(argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietLogging();
    registerProgramModules();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    QString why;
    if (!RawSocketPrinter::testServerSet(&why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    const QStringList arguments = app.arguments();
    asTest = arguments.contains(QStringLiteral("--test"));
    const int orders = intOption(arguments, QStringLiteral("--orders="), 120);
    const int ordersPerSlot = std::max(1, (orders + OrderSlots - 1) / OrderSlots);
    QList<int> terminalCounts {1, 8};
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--terminals=")))
            terminalCounts = idsOf(argument.mid(12));
    }
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    for (int terminals : qAsConst(terminalCounts)) {
        if (!rush(terminals, ordersPerSlot)) {
            failures << QStringLiteral("the rush with %1 terminal(s) could not run").arg(terminals);
            break;
        }
    }
    TestDatabase::dropCurrent();
    if (figures.size() == 2 && figures.front().seconds > 0)
        std::printf("\n8 terminals against 1: %.2fx the orders a minute\n",
                    figures.front().seconds / figures.back().seconds);
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
