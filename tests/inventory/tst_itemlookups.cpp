/*
 * Drives the two item pickers against three stored items: ItemTextBox over every item and
 * InventoryTextBox over stock items, with NSG and TEH as stock items and PKT as a service item.
 * Each test searches through the box and reads its popup rows. It checks which codes show, what
 * doneCompletion writes to the line edit, and how the entities loaded as children of AppContext's
 * entity parent are created and freed.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "entityitem.h"
#include "inventorymodule.h"
#include "inventorytextbox.h"
#include "itemsfixture.h"
#include "itemtextbox.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The lookups of the forms that pick an item: every item, or stock items only
// (of one item type or of all).
class TestItemLookups : public QObject
{
    Q_OBJECT

private:
    // Both boxes share HYXTextBoxExtender, so a data row picks one by stockOnly and the test body
    // handles them alike.
    std::unique_ptr<HYXTextBoxExtender> box(bool stockOnly, QLineEdit *edit)
    {
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        if (stockOnly)
            return std::make_unique<InventoryTextBox>(edit, items);
        return std::make_unique<ItemTextBox>(edit, items);
    }

    // Only enabled rows count, and sorting makes the comparison ignore the popup's order.
    static QStringList shownCodes(HYXTextBoxExtender *lookup)
    {
        QStringList codes;
        for (int i = 0; i < lookup->popup()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = lookup->popup()->topLevelItem(i);
            if (row->flags() & Qt::ItemIsEnabled)
                codes << row->text(0);
        }
        codes.sort();
        return codes;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerSecurityModule();
        registerMasterdataModule();
        registerInventoryModule();
    }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(ItemsFixture::createTables());
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        // A failed QVERIFY2 returns only from this lambda, so the failure is recorded but init
        // goes on.
        const auto add = [&](const char *kode, const char *nama, int type, const char *jenis) {
            auto item = ItemsFixture::newItem(QString::fromLatin1(kode), QString::fromLatin1(nama), type,
                                              QString::fromLatin1(jenis));
            QVERIFY2(items->insert(item.get()), qPrintable(items->errorString()));
        };
        add("NSG", "Nasi Goreng", EntityItem::INVENTORY, "FD");
        add("TEH", "Es Teh Manis", EntityItem::INVENTORY, "DR");
        // PKT is a service item of jenis FD, so stock searches, even those limited to FD, must
        // leave it out.
        add("PKT", "Paket Nasi", EntityItem::SERVICE, "FD");
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void finds_data()
    {
        QTest::addColumn<bool>("stockOnly");
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("every item") << false << ""
                                    << "" << QStringList {"NSG", "PKT", "TEH"};
        // NASI matches the names Nasi Goreng and Paket Nasi although their case differs.
        QTest::newRow("every item, part of a name in capitals") << false << ""
                                                                << "NASI" << QStringList {"NSG", "PKT"};
        QTest::newRow("stock items of every type") << true << ""
                                                   << "" << QStringList {"NSG", "TEH"};
        QTest::newRow("stock items, part of a code") << true << ""
                                                     << "eh" << QStringList {"TEH"};
        QTest::newRow("stock items of one type") << true << "DR"
                                                 << "" << QStringList {"TEH"};
        // PKT matches both the text and the jenis, yet a stock-only search still hides it.
        QTest::newRow("never a menu item") << true << "FD"
                                           << "paket" << QStringList {};
    }

    void finds()
    {
        QFETCH(bool, stockOnly);
        QFETCH(QString, jenis);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QLineEdit edit;
        auto lookup = box(stockOnly, &edit);
        // Only rows with stockOnly true give a jenis, and the cast relies on that.
        if (!jenis.isEmpty())
            static_cast<InventoryTextBox *>(lookup.get())
                ->setJenisId(ItemsFixture::idOf(QStringLiteral("jenis_item"), jenis));
        lookup->search(text);
        QCOMPARE(shownCodes(lookup.get()), expected);
    }

    void choosingWritesTheCode()
    {
        QLineEdit edit;
        InventoryTextBox lookup(&edit, PosBusinessRegistry::instance()->getItem());
        lookup.search(QStringLiteral("teh"));
        QCOMPARE(lookup.popup()->topLevelItemCount(), 1);
        lookup.popup()->setCurrentItem(lookup.popup()->topLevelItem(0));
        // Completing with the single row chosen writes its code, not its name, into the edit.
        lookup.doneCompletion();
        QCOMPARE(edit.text(), QStringLiteral("TEH"));
        QVERIFY(lookup.getSelectedEntity());
        QCOMPARE(lookup.getSelectedEntity()->getNama(), QStringLiteral("Es Teh Manis"));

        // A search without results chooses nothing.
        lookup.search(QStringLiteral("zzz"));
        // A completion with no rows replaces the earlier TEH selection with none.
        lookup.doneCompletion();
        QVERIFY(!lookup.getSelectedEntity());
        QVERIFY(lookup.selectedText().isEmpty());
    }

    void searchesFreeTheirRowsAndSurviveAClearing()
    {
        QLineEdit edit;
        auto lookup = std::make_unique<ItemTextBox>(&edit, PosBusinessRegistry::instance()->getItem());
        QObject *loaded = AppContext::instance()->getEntityParent();
        const int before = loaded->children().size();
        lookup->search(QString());
        const int rows = lookup->rowCount();
        QVERIFY(rows > 1);
        // Each row's entity becomes one child of the entity parent.
        QCOMPARE(loaded->children().size(), before + rows);
        lookup->search(QString());
        // A repeated search frees the previous rows' entities, so the count does not double.
        QCOMPARE(loaded->children().size(), before + rows);
        lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
        lookup->doneCompletion();
        QVERIFY(lookup->getSelectedEntity());

        // What a clearing of loaded entities freed reads as nothing.
        AppContext::instance()->clearMemory();
        // After clearMemory frees those entities, the box reports no selection and empty row data.
        QVERIFY(!lookup->getSelectedEntity());
        QCOMPARE(lookup->itemData(0, 0).toString(), QString());
        QVERIFY(lookup->selectedText().isEmpty());
        lookup->search(QString());
        // Searching again loads the same number of rows.
        QCOMPARE(lookup->rowCount(), rows);
        lookup.reset();
        // Destroying the box frees its entities, leaving the parent with no children.
        QVERIFY(AppContext::instance()->getEntityParent()->children().isEmpty());
    }
};

QTEST_MAIN(TestItemLookups)
#include "tst_itemlookups.moc"
