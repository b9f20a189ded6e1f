/*
 * Works the line pages of the purchase and purchase-order forms from the keyboard as a storekeeper
 * does: F12 opens the line form, F2 edits the selected line and Delete removes it, while a
 * FormDriver fills each dialog with the steps queued for it. Each page sits in a Host window built
 * by host(), which also hands the page the item business object. init creates a fresh database
 * with the security and purchasing tables and two items with purchase prices of 100 and 20000,
 * whose ids are kept in m_rice and m_oil. Tests that open forms first log in with a grant on
 * "Purchases" or "Purchase Order", seed stored lines with storedLine where needed, and read back
 * the page's lists, its count label, the ItemAdded signal and the message boxes recorded by
 * MessageBoxAnswers.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "entityaccess.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "entitypurchaseorderdetail.h"
#include "figurechecks.h"
#include "formdriver.h"
#include "hyxnumberedit.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "itemsfixture.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "shownlanguage.h"
#include "tabfixture.h"
#include "tabpurchasedetail.h"
#include "tabpurchaseorderdetail.h"
#include "testdatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The line pages of the purchasing forms as a storekeeper works them: items
// added until the form is cancelled, a duplicate merged or kept, lines
// changed and deleted, the figures a line form refuses, and the line grants
// of the document's business object.
class TestPurchaseLines : public QObject
{
    Q_OBJECT

private:
    // A form holding the page the way the purchase form does.
    template<class Page> struct Host
    {
        // Owns the window; next and page are its children and are deleted with it.
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        // The line edit placed below the page and passed to the page's constructor along with the
        // window.
        QLineEdit *next = nullptr;
        Page *page = nullptr;
    };

    template<class Page> static std::unique_ptr<Host<Page>> host()
    {
        // Not shown yet: tests call show or TabFixture::showActive themselves, and asOpened reads
        // the order host's headers without showing it.
        auto h = std::make_unique<Host<Page>>();
        auto *layout = new QVBoxLayout(h->window.get());
        h->next = new QLineEdit(h->window.get());
        h->page = new Page(h->window.get(), h->next);
        // The page gets the item business object before any line form can open.
        h->page->setBusinessItem(PosBusinessRegistry::instance()->getItem());
        layout->addWidget(h->page);
        layout->addWidget(h->next);
        h->window->resize(800, 400);
        return h;
    }

    // A line form step: the item by what is typed, then the figures, OK.
    static FormDriver::Step pick(const QString &typed, const QString &qty, const QString &price = QString(),
                                 const QString &discount = QString())
    {
        // Returns a step for one line form: pick the item through the code lookup, type the
        // figures, press OK.
        return [=](QDialog *form) {
            auto *lookup = Form::edit(form, "txtCode")->findChild<HYXTextBoxExtender *>();
            // Reset to -1 before typing so the wait below passes only once the lookup has filled
            // again for this text, not on rows left from an earlier search.
            lookup->setRowCount(-1);
            Form::type(form, "txtCode", typed);
            // A timeout only warns: Return is still pressed, and the test then fails on its own
            // checks of the lines or messages.
            if (!QTest::qWaitFor([lookup]() { return lookup->rowCount() > 0; }, PatientWait::Ms))
                qWarning("the lookup found nothing");
            QTest::keyClick(lookup->popup(), Qt::Key_Return);
            // Typed in the notation of the box's locale.
            const auto typeFigure = [form](const char *box, const QString &figure) {
                auto *field = form->findChild<HYXNumberEdit *>(QLatin1String(box));
                // Figures are written with '.' in the tests and typed with the field's decimal
                // point, e.g. "2.5" becomes "2,5" where the locale uses a comma.
                Form::type(form, box, QString(figure).replace(QLatin1Char('.'), field->numberLocale().decimalPoint()));
            };
            // Price and discount are typed only when given, so an empty price leaves the price the
            // form fills in; in addUntilCancelled that is the item's purchase price of 100.
            if (!price.isEmpty())
                typeFigure("txtUnitPrice", price);
            // Typed even when empty, which the "no quantity" rows rely on.
            typeFigure("txtQty", qty);
            if (!discount.isEmpty())
                typeFigure("txtDiscount", discount);
            Form::press(form, QDialogButtonBox::Ok);
        };
    }

    // Presses Cancel; queued last, it ends the run of forms the page opens one after another.
    static FormDriver::Step cancel()
    {
        return [](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); };
    }

    template<class Page> static QString count(const Host<Page> &h)
    {
        // Reads the count label, e.g. "2 Items"; the template keyword is needed because page's
        // type depends on Page.
        return h.page->template findChild<QLabel *>(QStringLiteral("lblCount"))->text();
    }

    // Six grant names: insert, update and delete of the purchase order and of its detail lines.
    static QStringList orderGrants()
    {
        return {QStringLiteral("Insert PO"),        QStringLiteral("Update PO"),
                QStringLiteral("Delete PO"),        QStringLiteral("Insert PO Detail"),
                QStringLiteral("Update PO Detail"), QStringLiteral("Delete PO Detail")};
    }

    // The same six for purchases and their detail lines.
    static QStringList purchaseGrants()
    {
        return {QStringLiteral("Insert Purchases"),        QStringLiteral("Update Purchases"),
                QStringLiteral("Delete Purchases"),        QStringLiteral("Insert Purchases Detail"),
                QStringLiteral("Update Purchases Detail"), QStringLiteral("Delete Purchases Detail")};
    }

    // A stored-looking line of the item, a child of owner, made by the user.
    static EntityAcquisitionDetail *storedLine(QObject *owner, int itemId, int qty, int createdBy)
    {
        auto *line = new EntityAcquisitionDetail(owner);
        // The item is read from the database and made a child of the line, so deleting the line
        // deletes it too; the Money objects below are children of the line as well.
        auto *item = static_cast<EntityItem *>(PosBusinessRegistry::instance()->getItem()->find(itemId));
        item->setParent(line);
        // 500 plus the item id gives a nonzero id, as a stored line has, and one the tests can
        // check is kept after an edit.
        line->setId(500 + itemId);
        line->setCreatedBy(createdBy);
        line->setItem(item);
        line->setQty(qty);
        line->setQtyOrdered(qty);
        // Priced at 10000 whatever the item's purchase price, with no discount and a total of
        // 10000 x qty, e.g. 20000 for qty 2.
        line->setPriceEach(new Money(line, 10000.0, QStringLiteral("Rp")));
        line->setDiscount(new Money(line, 0.0, QStringLiteral("Rp")));
        line->setTotalPrice(new Money(line, 10000.0 * qty, QStringLiteral("Rp")));
        return line;
    }

    // Item ids filled by init; -1 until then.
    int m_rice = -1;
    int m_oil = -1;
    int m_user = -1;

private Q_SLOTS:
    void initTestCase() { PurchasingFixture::registerModules(); }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SecurityFixture::createTables());
        QVERIFY(PurchasingFixture::createTables());
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        // Returns -1 when insert fails, so the QVERIFY below catches a failure of either item.
        const auto add = [&](const char *kode, const char *nama, double price) {
            auto item = ItemsFixture::newItem(QString::fromLatin1(kode), QString::fromLatin1(nama));
            item->setHargaBeli(new Money(item.get(), price, QStringLiteral("Rp")));
            if (!items->insert(item.get()))
                return -1;
            return item->getId();
        };
        // These purchase prices become line prices: 3 x 100 - 15 = 285 and 2 x 20000 = 40000 in
        // addUntilCancelled, 5 x 100 = 500 in duplicate.
        m_rice = add("RICE", "Beras", 100.0);
        m_oil = add("OIL", "Minyak", 20000.0);
        QVERIFY(m_rice > 0 && m_oil > 0);
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void asOpened()
    {
        auto h = host<TabPurchaseDetail>();
        h->window->show();
        // The empty page shows "0 Items" and has neither lines nor deleted lines.
        QCOMPARE(h->page->objectName(), QStringLiteral("TabPurchaseDetail"));
        QCOMPARE(count(*h), QStringLiteral("0 Items"));
        QVERIFY(h->page->getDetails().isEmpty());
        QVERIFY(h->page->getDeletedDetails().isEmpty());
        QStringList buttons;
        for (const char *name : {"btnAddItem", "btnUpdateItem", "btnDelItem"}) {
            auto *button = h->page->findChild<QPushButton *>(QLatin1String(name));
            buttons << button->text() + QLatin1Char('=') + button->shortcut().toString();
        }
        // Each button's text with its shortcut, the keys the tests below press.
        QCOMPARE(buttons, (QStringList {"Add=F12", "Edit=F2", "Delete=Del"}));
        const auto headers = [](QAbstractItemModel *model) {
            QStringList texts;
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
            return texts;
        };
        QCOMPARE(headers(h->page->tableView()->model()),
                 (QStringList {"Code", "Name", "Qty", "Unit", "Unit Price", "Discount", "Amount"}));
        auto order = host<TabPurchaseOrderDetail>();
        // The order page names its price column "Price" where the purchase page says "Unit Price";
        // the other columns match.
        QCOMPARE(headers(order->page->tableView()->model()),
                 (QStringList {"Code", "Name", "Qty", "Unit", "Price", "Discount", "Amount"}));
    }

    void linesInTheLanguageShown_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("English") << "en"
                                 << QStringList {"Code", "Name", "Qty", "Unit", "Unit Price", "Discount", "Amount"};
        QTest::newRow("Indonesian") << "id" << QStringList {"Kode",         "Nama",   "Jml",         "Satuan",
                                                            "Harga Satuan", "Diskon", "Jumlah Harga"};
    }

    // A purchase's lines as the storekeeper reads them in either language:
    // every column named, and rupiah, which have no minor unit, shown whole.
    void linesInTheLanguageShown()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, headers);
        // Loads the given language from KOVAR_LANGUAGES_DIR for as long as this object lives,
        // which is the whole test.
        const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
        QVERIFY(shown.loaded());
        auto h = host<TabPurchaseDetail>();
        // storedLine gives 2 x 10000 = 20000; the discount of 1500 below brings the total to
        // 18500.
        EntityAcquisitionDetail *oil = storedLine(h->window.get(), m_oil, 2, 1);
        oil->setDiscount(new Money(oil, 1500.0, QStringLiteral("Rp")));
        oil->setTotalPrice(new Money(oil, 18500.0, QStringLiteral("Rp")));
        h->page->setDetails({oil});
        QVERIFY(TabFixture::showActive(h->window.get()));
        QAbstractItemModel *model = h->page->tableView()->model();
        QStringList titles;
        QStringList amounts;
        for (int column = 0; column < model->columnCount(); ++column) {
            titles << model->headerData(column, Qt::Horizontal).toString();
            // Columns 4 to 6 hold the money figures: unit price, discount and amount.
            if (column >= 4)
                amounts << model->index(0, column).data().toString();
        }
        QCOMPARE(titles, headers);
        // The same amounts are expected in both languages, with a dot between thousands and no
        // minor unit.
        QCOMPARE(amounts, (QStringList {"Rp10.000", "Rp1.500", "Rp18.500"}));
    }

    // 100 x 3 - 15 = 285; the form opens again after each line until it is
    // cancelled.
    void addUntilCancelled()
    {
        // ALL grants on purchases, so none of the actions below is refused.
        QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Purchases"), purchaseGrants(), EntityAccess::ALL) > 0);
        auto h = host<TabPurchaseDetail>();
        QVERIFY(TabFixture::showActive(h->window.get()));
        QSignalSpy added(h->page, &ItemLineList::ItemAdded);
        MessageBoxAnswers answers;
        // Rice with quantity 3 and a discount of 15 but no price, oil with quantity 2 only, then
        // Cancel.
        FormDriver driver({pick(QStringLiteral("beras"), QStringLiteral("3"), QString(), QStringLiteral("15")),
                           pick(QStringLiteral("minyak"), QStringLiteral("2")), cancel()});
        // F12 opens only the first form; the page opens each next one itself after OK.
        Form::shortcut(h->window.get(), Qt::Key_F12);
        // On timeout the message lists the forms seen, the number left open and the last message
        // box, if any.
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(),
                                  qPrintable(driver.formsSeen().join(QLatin1Char(' ')) + QLatin1Char(' ')
                                             + QString::number(driver.formsLeftOpen()) + QLatin1Char(' ')
                                             + (answers.count() ? answers.last().text : QString())),
                                  PatientWait::Ms);
        // No message box at all: neither line was refused.
        QVERIFY2(answers.count() == 0, qPrintable(answers.count() ? answers.last().text : QString()));
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(added.count(), 2);
        QCOMPARE(count(*h), QStringLiteral("2 Items"));
        const QList<EntityAcquisitionDetail *> lines = h->page->getDetails();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0)->getQty(), 3);
        QCOMPARE(lines.at(0)->getQtyOrdered(), 3);
        QCOMPARE(lines.at(0)->getPriceEach()->getAmount(), 100.0);
        QCOMPARE(lines.at(0)->getDiscount()->getAmount(), 15.0);
        QCOMPARE(lines.at(0)->getTotalPrice()->getAmount(), 285.0);
        // Neither an order line nor a document is linked yet, so both ids hold NoValue.
        QCOMPARE(lines.at(0)->getPurchaseOrderDetailId(), int(HYXEntity::NoValue));
        QCOMPARE(lines.at(0)->getAcquisitionId(), int(HYXEntity::NoValue));
        QCOMPARE(lines.at(1)->getQty(), 2);
        QCOMPARE(lines.at(1)->getTotalPrice()->getAmount(), 40000.0);
        // Codes in the order the lines were added.
        QCOMPARE(Form::column(h->page->tableView(), 0), (QStringList {"RICE", "OIL"}));
        // After Cancel the focus returns to the table of lines.
        QTRY_COMPARE_WITH_TIMEOUT(h->window->focusWidget(), static_cast<QWidget *>(h->page->tableView()),
                                  PatientWait::Ms);
    }

    void duplicate_data()
    {
        // Yes merges the form's quantity of 5 into the stored line; No keeps its stored quantity
        // of 1.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("qty");
        QTest::newRow("Yes takes the new figures") << true << 5;
        QTest::newRow("No keeps the line") << false << 1;
    }

    void duplicate()
    {
        QFETCH(bool, yes);
        QFETCH(int, qty);
        const int user =
            SecurityFixture::loginWithGrant(QStringLiteral("Purchases"), purchaseGrants(), EntityAccess::ALL);
        QVERIFY(user > 0);
        auto h = host<TabPurchaseDetail>();
        EntityAcquisitionDetail *existing = storedLine(h->window.get(), m_rice, 1, user);
        h->page->setDetails({existing});
        QVERIFY(TabFixture::showActive(h->window.get()));
        MessageBoxAnswers answers;
        // Queued before the form opens, so the duplicate question gets this answer.
        answers.queue(yes ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy added(h->page, &ItemLineList::ItemAdded);
        FormDriver driver({pick(QStringLiteral("beras"), QStringLiteral("5")), cancel()});
        Form::shortcut(h->window.get(), Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Question"));
        QCOMPARE(answers.last().text,
                 QStringLiteral("This item: Beras is already in the list. Do you want to "
                                "update it with this data?"));
        // ItemAdded is emitted once whether the answer is Yes or No.
        QCOMPARE(added.count(), 1);
        // Still exactly the first object: the line is updated in place, not replaced or added a
        // second time.
        QCOMPARE(h->page->getDetails(), QList<EntityAcquisitionDetail *> {existing});
        QCOMPARE(existing->getQty(), qty);
        QCOMPARE(existing->getQtyOrdered(), qty);
        // Yes takes the form's figures, 5 x the item's purchase price of 100 = 500; No keeps
        // storedLine's 1 x 10000.
        QCOMPARE(existing->getTotalPrice()->getAmount(), yes ? 500.0 : 10000.0);
        // The stored id survives the merge.
        QCOMPARE(existing->getId(), 500 + m_rice);
        QCOMPARE(count(*h), QStringLiteral("1 Items"));
    }

    // A quantity that is no whole number from 1 to 2,147,483,647, a price
    // below 0 and a discount below 0 or above price x quantity are refused
    // with a message on the field (never cut: a negative receipt would
    // lower the stock), on the free purchase line and the order line.
    void refusedFigures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("message");
        const QString whole = QStringLiteral("The quantity must be a whole number from 1 to ");
        for (const QString &page : {QStringLiteral("purchase"), QStringLiteral("order")}) {
            // Each case is added twice, its name ending " on the purchase line" or " on the order
            // line".
            const QByteArray on = (QLatin1String(" on the ") + page + QLatin1String(" line")).toLatin1();
            QTest::addRow("quantity 0%s", on.constData()) << page << "0"
                                                          << ""
                                                          << "" << whole;
            QTest::addRow("quantity -1%s", on.constData()) << page << "-1"
                                                           << ""
                                                           << "" << whole;
            // More than an int holds; the expected message's %1 is filled in by the test with the
            // maximum as the locale writes it.
            QTest::addRow("quantity 99,999,999,999%s", on.constData())
                << page << "99999999999"
                << ""
                << "" << whole + QStringLiteral("%1, not 99999999999.");
            QTest::addRow("quantity 2.5%s", on.constData()) << page << "2.5"
                                                            << ""
                                                            << "" << whole;
            QTest::addRow("negative price%s", on.constData())
                << page << "1"
                << "-5"
                << ""
                << "The unit price must be an amount of 0 or more, not -5.00.";
            // One rupiah beyond the largest amount: the refusal says how large
            // one may be.
            QTest::addRow("price beyond the largest%s", on.constData())
                << page << "1"
                << "1000000000000001"
                << ""
                << "The unit price must be an amount of at most 1.000.000.000.000.000, not 1000000000000001.";
            QTest::addRow("discount beyond the largest%s", on.constData())
                << page << "1"
                << ""
                << "1000000000000001"
                << "The discount must be an amount of at most 1.000.000.000.000.000, not 1000000000000001.";
            // Text that is no amount is refused saying so, naming the field.
            QTest::addRow("price as text%s", on.constData())
                << page << "1"
                << "abc"
                << ""
                << "The unit price must be an amount such as 1.234.567; \"abc\" is no amount.";
            // Rupiah have no smaller unit: never rounded to another price.
            QTest::addRow("price finer than a rupiah%s", on.constData())
                << page << "1"
                << "12500.5"
                << ""
                << "The unit price must be an amount in steps of 1, not 12500,5.";
            // 4 x 12,500 raised by 10, and 10 x 12,500 taken down below nothing.
            QTest::addRow("negative discount%s", on.constData())
                << page << "4"
                << "12500"
                << "-10"
                << "The discount must be an amount of 0 or more, not -10.";
            // 10 x 12500 = 125000 on the line, well below the discount of 500000.
            QTest::addRow("discount above price x quantity%s", on.constData())
                << page << "10"
                << "12500"
                << "500000"
                << "The discount (500.000) cannot be more than the 125.000 it is taken off.";
            QTest::addRow("discount as text%s", on.constData())
                << page << "1"
                << ""
                << "abc"
                << "The discount must be an amount such as 1.234.567; \"abc\" is no amount.";
            // A line needs its quantity: an emptied box is refused in the
            // form's own words.
            QTest::addRow("no quantity%s", on.constData())
                << page << ""
                << ""
                << ""
                << (page == QLatin1String("order") ? "Enter the quantity of the item" : "Enter the qty of the item");
        }
    }

    void refusedFigures()
    {
        QFETCH(QString, page);
        QFETCH(QString, qty);
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, message);
        const bool order = page == QLatin1String("order");
        QVERIFY(SecurityFixture::loginWithGrant(order ? QStringLiteral("Purchase Order") : QStringLiteral("Purchases"),
                                                order ? orderGrants() : purchaseGrants(), EntityAccess::ALL)
                > 0);
        // Both pages are built and only the chosen one is shown; both are checked empty at the
        // end, so a refused line lands in neither.
        auto purchaseHost = host<TabPurchaseDetail>();
        auto orderHost = host<TabPurchaseOrderDetail>();
        QWidget *window = order ? orderHost->window.get() : purchaseHost->window.get();
        QVERIFY(TabFixture::showActive(window));
        MessageBoxAnswers answers;
        // One step: pick with the row's figures, then cancel if the refusal kept the form open, so
        // the driver finishes in either case.
        FormDriver driver({[&](QDialog *form) {
            pick(QStringLiteral("beras"), qty, price, discount)(form);
            // Still open after the refusal: cancel it.
            if (form->isVisible())
                Form::press(form, QDialogButtonBox::Cancel);
        }});
        Form::shortcut(window, Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // At least one box; the refusal is checked on the last one.
        QVERIFY(answers.count() >= 1);
        // The largest quantity as the messages write numbers.
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QLocale().toString(FigureChecks::MaximumQuantity));
        QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
        QVERIFY(purchaseHost->page->getDetails().isEmpty());
        QVERIFY(orderHost->page->getDetails().isEmpty());
    }

    void editAndDelete()
    {
        const int user =
            SecurityFixture::loginWithGrant(QStringLiteral("Purchases"), purchaseGrants(), EntityAccess::ALL);
        QVERIFY(user > 0);
        auto h = host<TabPurchaseDetail>();
        EntityAcquisitionDetail *rice = storedLine(h->window.get(), m_rice, 1, user);
        EntityAcquisitionDetail *oil = storedLine(h->window.get(), m_oil, 2, user);
        h->page->setDetails({rice, oil});
        QVERIFY(TabFixture::showActive(h->window.get()));
        QSignalSpy added(h->page, &ItemLineList::ItemAdded);

        // The item of a line stays: its code and name cannot be changed.
        Form::selectRows(h->page->tableView(), {QStringLiteral("Beras")});
        // The step records whether the code box is disabled, then sets the quantity to 4 and
        // presses OK.
        bool codeLocked = false;
        FormDriver edit({[&](QDialog *form) {
            codeLocked = !Form::edit(form, "txtCode")->isEnabled();
            Form::type(form, "txtQty", QStringLiteral("4"));
            Form::press(form, QDialogButtonBox::Ok);
        }});
        // F2 edits the selected line, here the Beras line.
        Form::shortcut(h->window.get(), Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(edit.done(), PatientWait::Ms);
        QVERIFY(codeLocked);
        QCOMPARE(rice->getQty(), 4);
        // 4 x storedLine's price of 10000 = 40000.
        QCOMPARE(rice->getTotalPrice()->getAmount(), 40000.0);
        // Editing a line emits ItemAdded too.
        QCOMPARE(added.count(), 1);

        MessageBoxAnswers answers;
        // The confirmation is answered Yes before Delete is pressed.
        answers.queue(QMessageBox::Yes);
        Form::selectRows(h->page->tableView(), {QStringLiteral("Minyak")});
        Form::shortcut(h->window.get(), Qt::Key_Delete);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, QStringLiteral("Are you sure you want to delete this item: Minyak ?"));
        QCOMPARE(h->page->getDetails(), QList<EntityAcquisitionDetail *> {rice});
        // The deleted line moves to getDeletedDetails rather than vanishing.
        QCOMPARE(h->page->getDeletedDetails(), QList<EntityAcquisitionDetail *> {oil});
        QCOMPARE(count(*h), QStringLiteral("1 Items"));
        // Deleting emits ItemAdded again, bringing the count to 2.
        QCOMPARE(added.count(), 2);
    }

    void oldPriceKeepsItsCurrency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qint64>("price");
        // Raw amounts as fromRaw takes them, 750 being the 7.50 dollars named below; each price is
        // given under the other currency's locale.
        QTest::newRow("a dollar price under rupiah") << "id_ID"
                                                     << "$" << qint64(750);
        QTest::newRow("a rupiah price under dollars") << "en_US"
                                                      << "Rp" << qint64(7500);
    }

    // A line stored before the locale changed keeps its price when it is
    // changed: 7.50 dollars stay 7.50 dollars (never 8 rupiah), and its
    // total is in the same currency.
    void oldPriceKeepsItsCurrency()
    {
        QFETCH(QString, locale);
        QFETCH(QString, currency);
        QFETCH(qint64, price);
        const int user =
            SecurityFixture::loginWithGrant(QStringLiteral("Purchases"), purchaseGrants(), EntityAccess::ALL);
        QVERIFY(user > 0);
        auto h = host<TabPurchaseDetail>();
        EntityAcquisitionDetail *rice = storedLine(h->window.get(), m_rice, 1, user);
        // All three figures are replaced with amounts in the row's currency, unlike the locale set
        // below.
        rice->setPriceEach(Money::fromRaw(price, currency, rice));
        rice->setDiscount(Money::fromRaw(0, currency, rice));
        rice->setTotalPrice(Money::fromRaw(price, currency, rice));
        h->page->setDetails({rice});
        // The locale is switched after the line is set and before the form opens.
        AppContext::instance()->setLocale(locale);
        // Restores id_ID even when a check below returns early.
        const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
        QVERIFY(TabFixture::showActive(h->window.get()));
        Form::selectRows(h->page->tableView(), {QStringLiteral("Beras")});
        FormDriver edit({[&](QDialog *form) {
            Form::type(form, "txtQty", QStringLiteral("2"));
            Form::press(form, QDialogButtonBox::Ok);
        }});
        Form::shortcut(h->window.get(), Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(edit.done(), PatientWait::Ms);
        QCOMPARE(rice->getQty(), 2);
        QCOMPARE(rice->getPriceEach()->getCurrency(), currency);
        QCOMPARE(rice->getPriceEach()->getRawAmount(), price);
        QCOMPARE(rice->getTotalPrice()->getCurrency(), currency);
        // The total doubles in raw units, e.g. 750 becomes 1500, and stays in the old currency.
        QCOMPARE(rice->getTotalPrice()->getRawAmount(), 2 * price);
        QCOMPARE(rice->getDiscount()->getCurrency(), currency);
    }

    // NONE refuses every action; OWNER lets a user add and change or delete
    // only the stored lines the user made.
    void grants_data()
    {
        QTest::addColumn<int>("grant");
        QTest::newRow("NONE") << int(EntityAccess::NONE);
        QTest::newRow("OWNER") << int(EntityAccess::OWNER);
    }

    void grants()
    {
        QFETCH(int, grant);
        // The grant under test comes from the data row, over the same six purchase grants.
        const int user = SecurityFixture::loginWithGrant(QStringLiteral("Purchases"), purchaseGrants(), grant);
        QVERIFY(user > 0);
        auto h = host<TabPurchaseDetail>();
        // Made by another user (user + 100), so OWNER gives no right to change or delete it.
        EntityAcquisitionDetail *other = storedLine(h->window.get(), m_rice, 1, user + 100);
        h->page->setDetails({other});
        QVERIFY(TabFixture::showActive(h->window.get()));
        MessageBoxAnswers answers;
        FormDriver driver({cancel()});
        Form::shortcut(h->window.get(), Qt::Key_F12);
        // OWNER may add, so the form opens and is cancelled; NONE opens no form and shows one
        // refusal instead.
        if (grant == EntityAccess::OWNER) {
            QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        } else {
            QCOMPARE(driver.formsOpened(), 0);
            QCOMPARE(answers.count(), 1);
        }
        // Counted here so the two refusals below are measured alike under either grant.
        const int refusalsBefore = answers.count();
        Form::selectRows(h->page->tableView(), {QStringLiteral("Beras")});
        Form::shortcut(h->window.get(), Qt::Key_F2);
        Form::selectRows(h->page->tableView(), {QStringLiteral("Beras")});
        Form::shortcut(h->window.get(), Qt::Key_Delete);
        // Another user's line: both refused, nothing opened, nothing removed.
        QCOMPARE(answers.count(), refusalsBefore + 2);
        // The line is untouched and none was deleted.
        QCOMPARE(h->page->getDetails(), QList<EntityAcquisitionDetail *> {other});
        QVERIFY(h->page->getDeletedDetails().isEmpty());
    }
};

// The test class is declared in this .cpp, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestPurchaseLines)
#include "tst_purchaselines.moc"
