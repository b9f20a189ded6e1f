/*
 * Tests the lookup boxes used on the sales screens and for accounts against a database that init
 * fills with four records per person-like kind and table, three accounts and four items. box
 * builds the box for a kind name on a given line edit. Each slot then calls search and reads the
 * popup tree through shownRows, shownCodes or headers, or completes a choice through choose or by
 * moving focus. It checks the onItemSelected signal, the edit's text and the selected entity.
 * Every kind named in a data row must be recognised by box, by storeQRecords and by the casts in
 * choosing.
 */
#include "agenttextbox.h"
#include "businessagent.h"
#include "businessbank.h"
#include "businessemployee.h"
#include "businessmeja.h"
#include "businessmember.h"
#include "businesssupplier.h"
#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "datamappersupplier.h"
#include "banktextbox.h"
#include "businessitem.h"
#include "employeetextbox.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entityemployee.h"
#include "entityitem.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "inventorymodule.h"
#include "inventorytextbox.h"
#include "itemtextbox.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "membertextbox.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "servicetextbox.h"
#include "suppliertextbox.h"
#include "tabletextbox.h"
#include "testdatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The lookup boxes of the sales screens and the account box: what a typed
// text finds, the columns shown, and what a choice writes back and yields.
class TestLookupBoxes : public QObject
{
    Q_OBJECT

private:
    // The table box takes its business object from the Kovar registry and the other boxes from the
    // Pos registry. Item, stock item and menu boxes share the item business object. Any name not
    // matched, "menu" included, yields a ServiceTextBox.
    static std::unique_ptr<EntityLookupBox> box(const QString &kind, QLineEdit *edit)
    {
        // The registry is fetched once and reused by every branch that needs it.
        PosBusinessRegistry *r = PosBusinessRegistry::instance();
        if (kind == QLatin1String("table"))
            return std::make_unique<TableTextBox>(edit, KovarBusinessRegistry::instance()->getTable());
        if (kind == QLatin1String("member"))
            return std::make_unique<MemberTextBox>(edit, r->getMember());
        if (kind == QLatin1String("agent"))
            return std::make_unique<AgentTextBox>(edit, r->getAgent());
        if (kind == QLatin1String("employee"))
            return std::make_unique<EmployeeTextBox>(edit, r->getEmployee());
        if (kind == QLatin1String("account"))
            return std::make_unique<BankTextBox>(edit, r->getBank());
        if (kind == QLatin1String("supplier"))
            return std::make_unique<SupplierTextBox>(edit, r->getSupplier());
        if (kind == QLatin1String("item"))
            return std::make_unique<ItemTextBox>(edit, r->getItem());
        if (kind == QLatin1String("stock item"))
            return std::make_unique<InventoryTextBox>(edit, r->getItem());
        return std::make_unique<ServiceTextBox>(edit, r->getItem());
    }

    // The kinds that exactCodeFirst and typedCodeTakenOnLeaving run over. "menu" reaches
    // ServiceTextBox through the fallback in box.
    static QStringList everyKind()
    {
        return {QStringLiteral("table"),      QStringLiteral("member"),  QStringLiteral("agent"),
                QStringLiteral("employee"),   QStringLiteral("menu"),    QStringLiteral("item"),
                QStringLiteral("stock item"), QStringLiteral("account"), QStringLiteral("supplier")};
    }

    // Records of the kind's table, stored in the order given: a code
    // holding "q", a name holding it, a code beginning with it and the code
    // "Q" itself.
    static void storeQRecords(const QString &kind)
    {
        // None of the codes or names stored in init hold a q, so a search for "q" finds only these
        // four.
        const QList<QPair<QString, QString>> rows {{QStringLiteral("AQ"), QStringLiteral("Aqua")},
                                                   {QStringLiteral("C5"), QStringLiteral("Pak Q")},
                                                   {QStringLiteral("Q12"), QStringLiteral("Qori")},
                                                   {QStringLiteral("Q"), QStringLiteral("Quin")}};
        // Item kinds go through the business object, the others through raw SQL.
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        for (const auto &row : rows) {
            if (kind == QLatin1String("menu") || kind == QLatin1String("item") || kind == QLatin1String("stock item")) {
                // Stock items are stored as INVENTORY and the rest as SERVICE, so each box sees
                // the records its kind lists. The menu box lists services only.
                const int type = kind == QLatin1String("stock item") ? EntityItem::INVENTORY : EntityItem::SERVICE;
                auto item = ItemsFixture::newItem(row.first, row.second, type);
                // A failed check here returns only from this helper. The slot goes on and fails on
                // its own checks later.
                QVERIFY2(items->insert(item.get()), qPrintable(items->errorString()));
                continue;
            }
            // Each branch fills the columns its table needs beyond code and name.
            QString sql;
            if (kind == QLatin1String("account"))
                sql = QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                     "('%1', '%2', 1, true, 1)");
            else if (kind == QLatin1String("table"))
                sql = QStringLiteral("insert into meja (kode, nama, version) values ('%1', '%2', 1)");
            else if (kind == QLatin1String("member"))
                sql = QStringLiteral("insert into member (kode, nama, alamat, telp, email, discount_percentage, "
                                     "version) values ('%1', '%2', '', '', '', 0, 1)");
            else if (kind == QLatin1String("agent"))
                sql = QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, version) "
                                     "values ('%1', '%2', '', '', '', 0, 1)");
            else
                sql = QStringLiteral("insert into %3 (kode, nama, alamat, telp, email, version) "
                                     "values ('%1', '%2', '', '', '', 1)");
            // arg fills %1, %2 and %3 with the code, the name and the kind.
            QVERIFY(TestDatabase::exec(sql.arg(row.first, row.second, kind)));
        }
    }

    // The codes of the rows the list shows, in its order.
    static QStringList shownCodes(HYXTextBoxExtender *lookup)
    {
        // Every top-level row is read, including the disabled "No result" row.
        QStringList codes;
        for (int i = 0; i < lookup->popup()->topLevelItemCount(); ++i)
            codes << lookup->popup()->topLevelItem(i)->text(0);
        return codes;
    }

    // The cells of the enabled rows, one "a|b|c" text per row, sorted.
    static QStringList shownRows(HYXTextBoxExtender *lookup)
    {
        QStringList rows;
        for (int i = 0; i < lookup->popup()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = lookup->popup()->topLevelItem(i);
            // The "No result" row is disabled, so an empty search gives an empty list here. The
            // finds slot checks that row separately.
            if (!(row->flags() & Qt::ItemIsEnabled))
                continue;
            QStringList cells;
            for (int c = 0; c < lookup->columnCount(); ++c)
                cells << row->text(c);
            rows << cells.join(QLatin1Char('|'));
        }
        // Sorting makes the comparison independent of display order. exactCodeFirst uses
        // shownCodes when order matters.
        rows.sort();
        return rows;
    }

    static QStringList headers(HYXTextBoxExtender *lookup)
    {
        // The header texts come from the popup's header item. columns compares them with
        // columnCount.
        QStringList texts;
        for (int c = 0; c < lookup->popup()->headerItem()->columnCount(); ++c)
            texts << lookup->popup()->headerItem()->text(c);
        return texts;
    }

    static void choose(HYXTextBoxExtender *lookup, int row)
    {
        // A negative row clears the current item, so completing chooses no row. The choosing slot
        // uses this on the "No result" list.
        lookup->popup()->setCurrentItem(row < 0 ? nullptr : lookup->popup()->topLevelItem(row));
        // Finishes the completion as if the user had confirmed the current row.
        lookup->doneCompletion();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all slots, ahead of the first init.
        registerSecurityModule();
        registerMasterdataModule();
        registerInventoryModule();
        registerSalesModule();
    }

    void init()
    {
        // Each slot starts from a new database, so records stored by storeQRecords in one slot do
        // not show in the next.
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(ItemsFixture::createTables());
        PosMapperRegistry *r = PosMapperRegistry::instance();
        QVERIFY(r->getMember()->createTable(1));
        QVERIFY(r->getAgent()->createTable(1));
        QVERIFY(r->getEmployee()->createTable(1));
        QVERIFY(KovarMapperRegistry::instance()->getMeja()->createTable(1));
        QVERIFY(r->getSupplier()->createTable(1));
        // The same four records are stored as members, agents, employees and tables. Their names
        // hold '_' and '%' so the finds rows can show these are matched as typed: '_' finds only
        // A2 and X_1, not every record.
        const QList<QPair<QString, QString>> people {{QStringLiteral("A1"), QStringLiteral("Budi Santoso")},
                                                     {QStringLiteral("A2"), QStringLiteral("a_b")},
                                                     {QStringLiteral("B7"), QStringLiteral("5%")},
                                                     {QStringLiteral("X_1"), QStringLiteral("Sari")}};
        for (const auto &p : people) {
            // One values text serves all three people tables, each of which adds its own remaining
            // columns.
            const QString values = QStringLiteral("'%1', '%2', 'Jl. 1', '021', ''").arg(p.first, p.second);
            QVERIFY(TestDatabase::exec(QStringLiteral("insert into member (kode, nama, alamat, telp, email, "
                                                      "discount_percentage, version) values (%1, 0, 1)")
                                           .arg(values)));
            QVERIFY(TestDatabase::exec(QStringLiteral("insert into agent (kode, nama, alamat, telp, email, "
                                                      "commision_perc, version) values (%1, 0, 1)")
                                           .arg(values)));
            QVERIFY(TestDatabase::exec(
                QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values (%1, 1)")
                    .arg(values)));
            QVERIFY(TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values ('%1', '%2', 1)")
                                           .arg(p.first, p.second)));
        }
        // The finds rows expect account type 1 shown as "Cash" and type 2 as "Accounts Payable".
        // They also expect 1020 to be listed though it is stored inactive.
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) "
                                                  "values ('1010', 'Cash', 1, true, 1), ('1020', 'Bank BCA', 1, "
                                                  "false, 1), ('2010', 'Accounts Payable', 2, true, 1)")));
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        // The fourth value is the jenis code. The finds rows expect "FD" shown as "Foods" and "DR"
        // as "Drinks".
        const auto add = [&](const char *kode, const char *nama, int type, const char *jenis) {
            auto item = ItemsFixture::newItem(QString::fromLatin1(kode), QString::fromLatin1(nama), type,
                                              QString::fromLatin1(jenis));
            QVERIFY2(items->insert(item.get()), qPrintable(items->errorString()));
        };
        add("NSG", "Nasi Goreng", EntityItem::SERVICE, "FD");
        add("TEH", "Es Teh Manis", EntityItem::SERVICE, "DR");
        add("M_1", "Mie 50%", EntityItem::SERVICE, "FD");
        // The one inventory item, so a menu search must never list it.
        add("BRS", "Beras", EntityItem::INVENTORY, "FD");
    }

    // Drops the database each slot created.
    void cleanup() { TestDatabase::dropCurrent(); }

    // Table, member, agent and employee show code and name. Menu items and accounts add a third
    // type column.
    void columns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("headers");
        const QStringList codeName {QStringLiteral("Code"), QStringLiteral("Name")};
        const QStringList withType {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Type")};
        QTest::newRow("table") << "table" << codeName;
        QTest::newRow("member") << "member" << codeName;
        QTest::newRow("agent") << "agent" << codeName;
        QTest::newRow("employee") << "employee" << codeName;
        QTest::newRow("menu item") << "menu" << withType;
        QTest::newRow("account") << "account" << withType;
    }

    void columns()
    {
        // Both the column count and the header texts must match.
        QFETCH(QString, kind);
        QFETCH(QStringList, headers);
        QLineEdit edit;
        auto lookup = box(kind, &edit);
        QCOMPARE(lookup->columnCount(), headers.size());
        QCOMPARE(TestLookupBoxes::headers(lookup.get()), headers);
    }

    void finds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        // The four kinds hold the same records, so they share the same expectations.
        const QStringList kinds {QStringLiteral("table"), QStringLiteral("member"), QStringLiteral("agent"),
                                 QStringLiteral("employee")};
        for (const QString &kind : kinds) {
            const auto row = [&kind](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(kind + QLatin1String(": ") + QLatin1String(name))) << kind;
            };
            // An empty text lists every record: "a2" finds A2 whatever the case, "SANTO" finds
            // part of a name, and "zzz" finds nothing.
            row("everything") << QString() << QStringList {"A1|Budi Santoso", "A2|a_b", "B7|5%", "X_1|Sari"};
            row("a code, other case") << "a2" << QStringList {"A2|a_b"};
            row("part of a name in capitals") << "SANTO" << QStringList {"A1|Budi Santoso"};
            row("underscore as typed") << "_" << QStringList {"A2|a_b", "X_1|Sari"};
            row("percent sign as typed") << "%" << QStringList {"B7|5%"};
            row("nothing matches") << "zzz" << QStringList {};
        }
        // Only the three SERVICE items are listed, BRS never, and the type column shows each
        // item's jenis.
        QTest::newRow("menu: every menu item, never a stock item")
            << "menu" << QString()
            << QStringList {"M_1|Mie 50%|Foods", "NSG|Nasi Goreng|Foods", "TEH|Es Teh Manis|Drinks"};
        QTest::newRow("menu: name in capitals") << "menu"
                                                << "NASI" << QStringList {"NSG|Nasi Goreng|Foods"};
        QTest::newRow("menu: percent sign as typed") << "menu"
                                                     << "%" << QStringList {"M_1|Mie 50%|Foods"};
        QTest::newRow("menu: underscore as typed") << "menu"
                                                   << "_" << QStringList {"M_1|Mie 50%|Foods"};
        QTest::newRow("menu: a stock item is not found") << "menu"
                                                         << "beras" << QStringList {};
        // "10" is part of all three account codes. "payable" is found in account 2010's name and
        // type.
        QTest::newRow("account: part of a code")
            << "account"
            << "10" << QStringList {"1010|Cash|Cash", "1020|Bank BCA|Cash", "2010|Accounts Payable|Accounts Payable"};
        QTest::newRow("account: name in capitals") << "account"
                                                   << "CASH" << QStringList {"1010|Cash|Cash"};
        QTest::newRow("account: type name") << "account"
                                            << "payable" << QStringList {"2010|Accounts Payable|Accounts Payable"};
    }

    void finds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QLineEdit edit;
        auto lookup = box(kind, &edit);
        // Searches with the text directly, without typing into the edit.
        lookup->search(typed);
        QCOMPARE(shownRows(lookup.get()), rows);
        // An empty result still fills the popup with a single row.
        if (rows.isEmpty()) {
            // One disabled row says so.
            QCOMPARE(lookup->popup()->topLevelItemCount(), 1);
            QCOMPARE(lookup->popup()->topLevelItem(0)->text(0), QStringLiteral("No result"));
        }
    }

    void exactCodeFirst_data()
    {
        // One row per kind from everyKind.
        QTest::addColumn<QString>("kind");
        for (const QString &kind : everyKind())
            QTest::newRow(qPrintable(kind)) << kind;
    }

    // What a lookup offers for "q": the code "Q" first (and current, so
    // Enter takes it), then the code that begins with it, then the code and
    // the name that hold it, whatever order they were stored in.
    void exactCodeFirst()
    {
        QFETCH(QString, kind);
        // The Q records are stored in the order AQ, C5, Q12, Q, so the expected order cannot come
        // from insertion.
        storeQRecords(kind);
        QLineEdit edit;
        auto lookup = box(kind, &edit);
        lookup->search(QStringLiteral("q"));
        const QStringList expected {QStringLiteral("Q"), QStringLiteral("Q12"), QStringLiteral("AQ"),
                                    QStringLiteral("C5")};
        QCOMPARE(shownCodes(lookup.get()), expected);
        // Making the exact code current lets Enter take it without moving through the list.
        QCOMPARE(lookup->popup()->currentItem(), lookup->popup()->topLevelItem(0));
        // A part of the code: the codes that begin with it first.
        lookup->search(QStringLiteral("Q1"));
        // Only the first row is checked for this text.
        QCOMPARE(shownCodes(lookup.get()).value(0), QStringLiteral("Q12"));
    }

    void typedCodeTakenOnLeaving_data()
    {
        // Lowercase "q" must take code "Q", so the whole code is matched regardless of case. "q1"
        // only begins Q12 and is no whole code. "set, Tab" puts "Q" in with setText, which the
        // user did not type.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("taken");
        for (const QString &kind : everyKind()) {
            const auto row = [&kind](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(kind + QLatin1String(": ") + QLatin1String(name))) << kind;
            };
            row("Tab") << "q"
                       << "Tab" << true;
            row("Shift+Tab") << "q"
                             << "Shift+Tab" << true;
            row("Tab in the open list") << "q"
                                        << "Tab in the list" << true;
            row("a click into the next box") << "q"
                                             << "click" << true;
            row("a part of a code") << "q1"
                                    << "Tab" << false;
            row("a code the program put there") << "Q"
                                                << "set, Tab" << false;
        }
    }

    // Leaving a lookup box takes the record whose code is the text typed, as
    // choosing its row does, even where other codes begin with the text or
    // hold it; a text that is no whole code, or that the user did not type,
    // is left as it is. No list opens for a box the user has left.
    void typedCodeTakenOnLeaving()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(bool, taken);
        storeQRecords(kind);
        // Three edits in one layout, created in order, so Tab from edit reaches next and Shift+Tab
        // reaches previous.
        QWidget window;
        auto *previous = new QLineEdit(&window);
        auto *edit = new QLineEdit(&window);
        auto *next = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        for (QLineEdit *field : {previous, edit, next})
            layout->addWidget(field);
        auto lookup = box(kind, edit);
        // Counts every choice the box reports, whether by leaving or by choosing.
        QSignalSpy chosen(lookup.get(), &HYXTextBoxExtender::onItemSelected);
        window.show();
        // The window must be active for focus and key events to reach the edits. PatientWait::Ms
        // bounds every wait.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, PatientWait::Ms));
        edit->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), PatientWait::Ms);

        // Typed keystrokes are what the box reacts to. setText stands for a program writing the
        // text.
        if (how.startsWith(QLatin1String("set")))
            edit->setText(typed);
        else
            QTest::keyClicks(edit, typed);
        // The widget focus should land on; only Shift+Tab changes it.
        QWidget *reached = next;
        if (how == QLatin1String("Tab in the list")) {
            // Waits for the popup to show the four Q records before pressing Tab inside it, not in
            // the edit.
            QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible() && lookup->popup()->topLevelItemCount() == 4,
                                     PatientWait::Ms);
            QTest::keyClick(lookup->popup(), Qt::Key_Tab);
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (how == QLatin1String("Shift+Tab")) {
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
            reached = previous;
        } else {
            QTest::keyClick(edit, Qt::Key_Tab);
        }

        // Focus must have left the box before the signal count means anything.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), reached, PatientWait::Ms);
        QCOMPARE(chosen.count(), taken ? 1 : 0);
        QVERIFY(!lookup->popup()->isVisible());
        // The box's first QTimer child must be stopped, so no search fires after leaving.
        QVERIFY(!lookup->findChild<QTimer *>()->isActive());
        // When nothing is taken, the text stays exactly as entered and no entity is selected.
        if (!taken) {
            QCOMPARE(edit->text(), typed);
            QVERIFY(!lookup->selectedEntity());
            return;
        }
        QVERIFY(lookup->selectedEntity());
        // The whole code "Q" is taken, not Q12, AQ or C5.
        QCOMPARE(lookup->selectedEntity()->property("Kode").toString(), QStringLiteral("Q"));
        // Written back as a choice from the list writes it: a table by its name.
        QCOMPARE(edit->text(), kind == QLatin1String("table") ? QStringLiteral("Quin") : QStringLiteral("Q"));
        // Leaving again takes nothing more.
        edit->setFocus();
        // Focus comes back to the box before a second Tab leaves it again.
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), PatientWait::Ms);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(chosen.count(), 1);
    }

    void menuItemsOfOneType_data()
    {
        // An empty jenis means no type filter.
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("foods") << "FD" << QStringList {"M_1|Mie 50%|Foods", "NSG|Nasi Goreng|Foods"};
        QTest::newRow("drinks") << "DR" << QStringList {"TEH|Es Teh Manis|Drinks"};
        QTest::newRow("every type") << ""
                                    << QStringList {"M_1|Mie 50%|Foods", "NSG|Nasi Goreng|Foods",
                                                    "TEH|Es Teh Manis|Drinks"};
    }

    void menuItemsOfOneType()
    {
        QFETCH(QString, jenis);
        QFETCH(QStringList, rows);
        QLineEdit edit;
        ServiceTextBox lookup(&edit, PosBusinessRegistry::instance()->getItem());
        // A new box starts with jenisId -1, which lists every type.
        QCOMPARE(lookup.jenisId(), -1);
        // -1 is kept for "every type"; otherwise the id is looked up from jenis_item by code.
        const int id = jenis.isEmpty() ? -1 : ItemsFixture::idOf(QStringLiteral("jenis_item"), jenis);
        lookup.setJenisId(id);
        QCOMPARE(lookup.jenisId(), id);
        lookup.search(QString());
        // Only service items of the chosen type remain, and BRS never appears.
        QCOMPARE(shownRows(&lookup), rows);
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("chosenName");
        // Each text finds exactly one row. "B7" finds the table whose name is "5%", and that name
        // is written back. "a_b" finds only A2, since '_' is matched as typed and X_1 does not
        // hold "a_b".
        QTest::newRow("a table writes its name") << "table"
                                                 << "B7"
                                                 << "5%"
                                                 << "5%";
        QTest::newRow("a member writes its code") << "member"
                                                  << "santoso"
                                                  << "A1"
                                                  << "Budi Santoso";
        QTest::newRow("an agent writes its code") << "agent"
                                                  << "sari"
                                                  << "X_1"
                                                  << "Sari";
        QTest::newRow("an employee writes its code") << "employee"
                                                     << "a_b"
                                                     << "A2"
                                                     << "a_b";
        QTest::newRow("a menu item writes its code") << "menu"
                                                     << "goreng"
                                                     << "NSG"
                                                     << "Nasi Goreng";
        QTest::newRow("an account writes its code") << "account"
                                                    << "payable"
                                                    << "2010"
                                                    << "Accounts Payable";
    }

    void choosing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, chosenName);
        QLineEdit edit;
        // The text is set before the box is built, the way a screen may already hold one.
        edit.setText(typed);
        auto lookup = box(kind, &edit);
        QSignalSpy selected(lookup.get(), &HYXTextBoxExtender::onItemSelected);
        lookup->search(typed);
        // Exactly one row, so choosing row 0 is unambiguous.
        QCOMPARE(lookup->rowCount(), 1);
        choose(lookup.get(), 0);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(edit.text(), written);
        // selectedText must agree with what was written into the edit.
        QCOMPARE(lookup->selectedText(), written);

        // Each box hands out the record of its own kind.
        HYXEntity *chosen = nullptr;
        // Casts by kind, mirroring box. The last branch covers menu, which box builds as a
        // ServiceTextBox.
        if (kind == QLatin1String("table"))
            chosen = static_cast<TableTextBox *>(lookup.get())->getSelectedEntity();
        else if (kind == QLatin1String("member"))
            chosen = static_cast<MemberTextBox *>(lookup.get())->getSelectedEntity();
        else if (kind == QLatin1String("agent"))
            chosen = static_cast<AgentTextBox *>(lookup.get())->getSelectedEntity();
        else if (kind == QLatin1String("employee"))
            chosen = static_cast<EmployeeTextBox *>(lookup.get())->getSelectedEntity();
        else if (kind == QLatin1String("account"))
            chosen = static_cast<BankTextBox *>(lookup.get())->getSelectedEntity();
        else
            chosen = static_cast<ServiceTextBox *>(lookup.get())->getSelectedEntity();
        QVERIFY(chosen);
        // The chosen record's name shows it is the record the search found, not just any record of
        // the kind.
        QCOMPARE(chosen->property("Nama").toString(), chosenName);

        // Completing on the "No result" row chooses nothing and keeps the text.
        edit.setText(QStringLiteral("zzz"));
        lookup->search(QStringLiteral("zzz"));
        choose(lookup.get(), -1);
        // The signal still fires, raising the count to 2, but no entity or text is selected and
        // the edit keeps "zzz".
        QCOMPARE(selected.count(), 2);
        QCOMPARE(edit.text(), QStringLiteral("zzz"));
        QVERIFY(!lookup->selectedEntity());
        QVERIFY(lookup->selectedText().isEmpty());
        // The first row holds no item data for the second argument given.
        QCOMPARE(lookup->itemData(0, 5).toString(), QString());
    }
};

// Builds the application object the widgets need and runs every slot in turn.
QTEST_MAIN(TestLookupBoxes)
#include "tst_lookupboxes.moc"
