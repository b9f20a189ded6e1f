#include "actionbindings.h"
#include "businessitem.h"
#include "businesspurchases.h"
#include "documentscreentest.h"
#include "entityaccess.h"
#include "entityacquisitiondetail.h"
#include "formdriver.h"
#include "hyxnumberedit.h"
#include "hyxtextboxextender.h"
#include "entityitem.h"
#include "itemsfixture.h"
#include "listpager.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "purchasingforms.h"
#include "securityfixture.h"
#include "shownlanguage.h"
#include "testdatabase.h"
#include "totalsblockrows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// The purchases list as a storekeeper works it: the filters with purchases
// on the boundary days, a page at a time with the count of the whole
// filter, its buttons and shortcuts, deleting a purchase (its stock goes
// back) and the grants that refuse it.
class TestPurchasesList : public DocumentScreenTest
{
    Q_OBJECT

public:
    TestPurchasesList()
        : DocumentScreenTest({QStringLiteral("TabPurchases"),
                              QStringLiteral("actionPurchases_Receive_Inventory"),
                              QStringLiteral("Purchases"),
                              purchaseGrants(),
                              QStringLiteral("0002"),
                              {ListScreen::Search, ListScreen::Delete, ListScreen::Find, ListScreen::Close}})
    {
    }

protected:
    bool storeTwoDocuments() override
    {
        return PurchasingFixture::purchase(m_rice, m_first, 1) && PurchasingFixture::purchase(m_rice, m_first, 2);
    }

private:
    // Through Add: the supplier S1 and a line of 3 "beras" at 100 less 15 (a
    // subtotal of 285, unless other figures are given), then the step on the
    // purchase form.
    void enterPurchase(const std::function<void(QDialog *form)> &then, const QString &qty = QStringLiteral("3"),
                       const QString &discount = QStringLiteral("15"))
    {
        FormDriver driver({[&](QDialog *form) {
                               PurchasingForms::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::shortcut(form, Qt::Key_F3);
                               Form::shortcut(form->focusWidget(), Qt::Key_F12);
                               then(form);
                           },
                           PurchasingForms::line(QStringLiteral("beras"), qty, discount), PurchasingForms::cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
    }

    // The stored purchase's figures, each percentage before its amount.
    static QString storedFigures()
    {
        return TestDatabase::scalar(
                   QStringLiteral("select concat_ws(' ', disc_perc, discount_amount::bigint, tax_perc, "
                                  "tax_amount::bigint, grandtotal_amount::bigint, net_due_amount::bigint) "
                                  "from acquisition"))
            .toString();
    }

    static QStringList purchaseGrants()
    {
        return {QStringLiteral("Insert Purchases"),        QStringLiteral("Update Purchases"),
                QStringLiteral("Delete Purchases"),        QStringLiteral("Insert Purchases Detail"),
                QStringLiteral("Update Purchases Detail"), QStringLiteral("Delete Purchases Detail")};
    }

private Q_SLOTS:
    // Opens on this month; the number is found whatever the case typed, the
    // last day is in the range, the day after is not; status and supplier
    // narrow; the count is the whole filter's. Clear Search and More: the
    // last row of buttons.
    void filters()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 1));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_last, 2));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_last.addDays(1), 3));
        // Paid in full: status "Fully Paid", nothing owed.
        std::unique_ptr<EntityAcquisition> paid =
            PurchasingFixture::newPurchase(QStringLiteral("S2"), m_first, {{m_rice, 1}}, 10000, 10000);
        QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(paid.get()));
        const QString n1 = PurchasingFixture::number(QStringLiteral("NB"), 1);
        const QString n2 = PurchasingFixture::number(QStringLiteral("NB"), 2);
        const QString n4 = PurchasingFixture::number(QStringLiteral("NB"), 4);
        QVERIFY(open());
        // Newest first; the purchase after the month is not listed.
        QCOMPARE(listed(), (QStringList {n2, n4, n1}));
        QCOMPARE(count(), QStringLiteral("3 Items"));
        QAbstractItemModel *model = table()->model();
        QCOMPARE(model->index(2, 5).data().toString(), QStringLiteral("Unpaid"));
        QVERIFY(!model->index(2, 7).data().toString().isEmpty());
        QCOMPARE(model->index(1, 5).data().toString(), QStringLiteral("Fully Paid"));
        QVERIFY(model->index(1, 7).data().toString().isEmpty());

        checkNarrowing(QStringLiteral("NB"), 1, 4); // Fully Paid
    }

    void amountsInWholeRupiah_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Indonesian") << "id";
    }

    // Rupiah have no minor unit: the list shows the invoice total and what is
    // still owed whole, in the restaurant's locale, whatever the language.
    void amountsInWholeRupiah()
    {
        QFETCH(QString, language);
        const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
        QVERIFY(shown.loaded());
        QVERIFY(login(EntityAccess::ALL));
        // Three at 4,000 with 4,000 paid: 12,000, owing 8,000.
        std::unique_ptr<EntityAcquisition> purchase =
            PurchasingFixture::newPurchase(QStringLiteral("S1"), m_first, {{m_rice, 3}}, 4000, 4000);
        QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()));
        QVERIFY(open());
        QAbstractItemModel *model = table()->model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 6).data().toString(), QStringLiteral("Rp12.000"));
        QCOMPARE(model->index(0, 7).data().toString(), QStringLiteral("Rp8.000"));
    }

    // A free purchase entered through Add: three at 100 less 15, 10 %
    // discount and 11 % tax on the subtotal, in whole rupiah; what is stored is what the
    // form showed, to the minor unit. A supplier code typed over the choice
    // is refused and the form keeps what was typed; Edit shows it again.
    void freePurchaseThroughTheForm()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        QStringList shown;
        QStringList supplier;
        MessageBoxAnswers answers;
        FormDriver driver(
            {[&](QDialog *form) {
                 // No discount and no tax to start with.
                 supplier << Form::text(form, "txtDiscPerc") + QLatin1Char('|') + Form::text(form, "txtTaxPerc");
                 PurchasingForms::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                 Form::type(form, "txtInvoiceNo", QStringLiteral("INV-7"));
                 Form::shortcut(form, Qt::Key_F3);
                 Form::shortcut(form->focusWidget(), Qt::Key_F12);
                 PurchasingForms::enter(form, "txtDiscPerc", QStringLiteral("10"));
                 PurchasingForms::enter(form, "txtTaxPerc", QStringLiteral("11"));
                 for (const char *box : {"txtSubTotal", "txtDiscount", "txtTax", "txtGrandTotal"})
                     shown << Form::text(form, box);
                 const auto details = [form]() {
                     return Form::text(form, "txtSupplierName") + QLatin1Char('|')
                         + form->findChild<QTextEdit *>(QStringLiteral("txtSupplierAddress"))->toPlainText()
                         + QLatin1Char('|') + Form::text(form, "txtSupplierPhone");
                 };
                 supplier << details();
                 // Typed over the choice, the lookup not finished:
                 // the chosen supplier's details go.
                 Form::type(form, "txtSupplier", QStringLiteral("S2"));
                 supplier << details();
                 Form::press(form, QDialogButtonBox::Ok);
                 shown << QString::number(answers.count()) << Form::text(form, "txtInvoiceNo");
                 PurchasingForms::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                 supplier << details();
                 Form::press(form, QDialogButtonBox::Ok);
             },
             PurchasingForms::line(QStringLiteral("beras"), QStringLiteral("3"), QStringLiteral("15")),
             PurchasingForms::cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(shown.size(), 6);
        QCOMPARE(supplier,
                 (QStringList {QStringLiteral("0|0"), QStringLiteral("Supplier One|-|-"), QStringLiteral("||"),
                               QStringLiteral("Supplier One|-|-")}));
        QCOMPARE(shown.at(4), QStringLiteral("1")); // the refusal
        QVERIFY2(answers.count() == 1 && answers.last().text.contains(QStringLiteral("Select a supplier")),
                 qPrintable(answers.count() ? answers.last().text : QString()));
        QCOMPARE(shown.at(5), QStringLiteral("INV-7"));
        // In hundredths of a rupiah.
        const QString stored =
            TestDatabase::scalar(
                QStringLiteral("select concat_ws(' ', round(sub_total_amount * 100), round(discount_amount * 100), "
                               "round(tax_amount * 100), round(grandtotal_amount * 100), invoice_no, "
                               "(select kode from bank where bank.id = acquisition.bank_id)) from acquisition"))
                .toString();
        // Whole rupiah: 28.50 rounds up to 29, 31.35 down to 31.
        QCOMPARE(stored, QStringLiteral("28500 2900 3100 28700 INV-7 2000"));
        // What the form showed is what was stored.
        QCOMPARE(shown.mid(0, 4).join(QLatin1Char('|')), QStringLiteral("285|29|31|287"));
        QCOMPARE(PurchasingFixture::stockIn(m_rice),
                 PurchasingFixture::number(QStringLiteral("NB"), 1) + QLatin1Char(' ')
                     + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" in 3"));

        // Edit shows the stored figures; cancelled, nothing changes.
        QStringList edited;
        driver.onNextForm([&](QDialog *form) {
            edited << Form::text(form, "txtSupplier") << Form::text(form, "txtDiscPerc")
                   << Form::text(form, "txtGrandTotal") << Form::text(form, "txtAPAccount");
            Form::press(form, QDialogButtonBox::Cancel);
        });
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(edited.value(0), QStringLiteral("S1"));
        QCOMPARE(edited.value(2), shown.at(3));
        QCOMPARE(edited.value(3), QStringLiteral("2000"));
    }

    // Paid at purchase beyond the grand total: the form shows the rest as
    // change, and the purchase is stored paid its grand total and owing
    // nothing; Edit shows it so.
    void paidBeyondTheTotalIsChange()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        QStringList shown;
        MessageBoxAnswers answers;
        const auto owed = [&shown](QDialog *form) {
            shown << Form::text(form, "txtPaid") + QLatin1Char('|')
                    + form->findChild<QLabel *>(QStringLiteral("lblNetDue"))->text() + QLatin1Char('|')
                    + Form::text(form, "txtNetDue");
        };
        enterPurchase([&](QDialog *form) {
            PurchasingForms::enter(form, "txtPaid", QStringLiteral("500"));
            owed(form);
            Form::press(form, QDialogButtonBox::Ok);
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answers.count(), 0);
        // Of a grand total of 285.
        QCOMPARE(shown.value(0), QStringLiteral("500|Change :|215"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat_ws(' ', round(grandtotal_amount), "
                                                     "round(amount_paid_amount), round(net_due_amount), status) "
                                                     "from acquisition"))
                     .toString(),
                 QStringLiteral("285 285 0 1"));
        QCOMPARE(table()->model()->index(0, 5).data().toString(), QStringLiteral("Fully Paid"));

        FormDriver edit;
        edit.onNextForm([&](QDialog *form) {
            owed(form);
            Form::press(form, QDialogButtonBox::Cancel);
        });
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(edit.done(), PatientWait::Ms);
        QCOMPARE(shown.value(1), QStringLiteral("285|Change :|0"));
    }

    void tabbedThroughFiguresKept_data()
    {
        // The block's boxes in the order Tab goes through them.
        TotalsBlockRows::passedOver(QStringList {"txtDiscPerc", "txtDiscount", "txtTaxPerc"},
                                    QStringLiteral("1.5 15000 1.2345 12345 997345 997345"));
    }

    // A stored purchase opened with Edit: passing over boxes of the totals (a
    // click into the first, Tab out of each, nothing typed) and OK stores
    // every figure as it was, to the rupiah; only a number the storekeeper
    // changed gives its figure anew.
    void tabbedThroughFiguresKept()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, held);
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        MessageBoxAnswers answers;
        // 10,000 at 100: a subtotal of 1,000,000.
        enterPurchase(
            [](QDialog *form) {
                PurchasingForms::enter(form, "txtDiscount", QStringLiteral("12345"));
                PurchasingForms::enter(form, "txtTaxPerc", QStringLiteral("1.2345"));
                Form::press(form, QDialogButtonBox::Ok);
            },
            QStringLiteral("10000"), QStringLiteral("0"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answers.count(), 0);
        const QString before = storedFigures();
        QCOMPARE(before, QStringLiteral("1.235 12345 1.2345 12345 1000000 1000000"));

        QString shown;
        FormDriver edit;
        edit.onNextForm([&](QDialog *form) {
            if (typed.isEmpty() && !Form::passThrough(form, boxes))
                shown = QStringLiteral("<not passed through>");
            if (!typed.isEmpty())
                PurchasingForms::enter(form, qPrintable(boxes.constFirst()), typed);
            const Money *discount = form->findChild<MoneyEdit *>(QStringLiteral("txtDiscount"))->getMoney();
            shown += QString::number(discount->getRawAmount()) + QLatin1Char(' ') + Form::text(form, "txtTaxPerc");
            Form::press(form, QDialogButtonBox::Ok);
        });
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(edit.done(), PatientWait::Ms);
        QCOMPARE(answers.count(), 0);
        QCOMPARE(storedFigures(), stored.isEmpty() ? before : stored);
        // What the form held is what was stored.
        QCOMPARE(shown, held);
    }

    // Figures of the totals block that make no sense are refused with a
    // message on the field, and the form stays open with them; nothing is
    // stored. The line is 3 at 100 less 15: a subtotal of 285.
    void badFiguresRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString percent = QStringLiteral("The discount percentage must be a number from 0 to 100");
        QTest::newRow("discount 200 %") << "txtDiscPerc"
                                        << "200" << percent;
        QTest::newRow("discount -5 %") << "txtDiscPerc"
                                       << "-5" << percent;
        QTest::newRow("discount percentage as text") << "txtDiscPerc"
                                                     << "abc" << percent;
        QTest::newRow("negative discount") << "txtDiscount"
                                           << "-10"
                                           << "The discount must be an amount of 0 or more";
        QTest::newRow("discount above the subtotal") << "txtDiscount"
                                                     << "286"
                                                     << "The discount cannot be more than the subtotal";
        QTest::newRow("tax 101 %") << "txtTaxPerc"
                                   << "101"
                                   << "The tax percentage must be a number from 0 to 100";
        QTest::newRow("negative tax") << "txtTax"
                                      << "-1"
                                      << "The tax must be an amount of 0 or more";
        QTest::newRow("amount paid -20") << "txtPaid"
                                         << "-20"
                                         << "The amount paid must be an amount of 0 or more";
        QTest::newRow("amount paid as text")
            << "txtPaid"
            << "abc"
            << "The amount paid must be an amount such as 1.234.567; \"abc\" is no amount.";
        // One rupiah beyond the largest amount: the refusal says how large
        // one may be, and the box keeps what was typed.
        const QString beyond = QStringLiteral("1000000000000001");
        const QString largest =
            QStringLiteral(" must be an amount of at most 1.000.000.000.000.000, not %1.").arg(beyond);
        QTest::newRow("amount paid beyond the largest")
            << "txtPaid" << beyond << QStringLiteral("The amount paid") + largest;
        QTest::newRow("discount beyond the largest")
            << "txtDiscount" << beyond << QStringLiteral("The discount") + largest;
        QTest::newRow("tax beyond the largest") << "txtTax" << beyond << QStringLiteral("The tax") + largest;
    }

    void badFiguresRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        const QByteArray box = field.toLatin1();
        bool openAfter = false;
        QString kept;
        MessageBoxAnswers answers;
        enterPurchase([&](QDialog *form) {
            PurchasingForms::typeAndAccept(form, box.constData(), typed);
            openAfter = form->isVisible();
            kept = Form::text(form, box.constData());
            Form::press(form, QDialogButtonBox::Cancel);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(openAfter);
        QCOMPARE(answers.count(), 1);
        QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
        QVERIFY2(kept.contains(typed.mid(typed.startsWith(QLatin1Char('-')) ? 1 : 0)), qPrintable(kept));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from acquisition")).toInt(), 0);
    }

    // A save the database refuses (no running number to draw) leaves the
    // form open with what was typed, and stores nothing.
    void failedSaveKeepsTheForm()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name = 'NB'")));
        QVERIFY(open());
        bool openAfter = false;
        QString kept;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               PurchasingForms::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::type(form, "txtInvoiceNo", QStringLiteral("INV-9"));
                               Form::shortcut(form, Qt::Key_F3);
                               Form::shortcut(form->focusWidget(), Qt::Key_F12);
                               Form::press(form, QDialogButtonBox::Ok);
                               openAfter = form->isVisible();
                               kept = Form::text(form, "txtInvoiceNo");
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           PurchasingForms::line(QStringLiteral("beras"), QStringLiteral("2"), QStringLiteral("0")),
                           PurchasingForms::cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(openAfter);
        QCOMPARE(kept, QStringLiteral("INV-9"));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from acquisition")).toInt(), 0);
        QVERIFY(PurchasingFixture::stockIn(m_rice).isEmpty());
    }

    // A text its column cannot keep (an invoice number past its 100
    // characters, a NUL pasted into the description) is refused naming the
    // field, without the server's text; the form stays open with what was
    // typed, and nothing is stored.
    void hostileTextsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("invoice number of 150 characters")
            << "txtInvoiceNo" << QString(150, QLatin1Char('7')) << "The invoice number may hold at most 100 characters";
        QTest::newRow("NUL in the description")
            << "txtNotes" << QStringLiteral("Beras") + QChar(0) + QStringLiteral(" merah")
            << "The description may not hold a NUL character";
    }

    void hostileTextsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        bool openAfter = false;
        QString kept;
        MessageBoxAnswers answers;
        const auto text = [&field](QDialog *form) {
            if (auto *notes = form->findChild<QTextEdit *>(field))
                return notes->toPlainText();
            return Form::text(form, field.toLatin1().constData());
        };
        FormDriver driver({[&](QDialog *form) {
                               PurchasingForms::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               if (auto *notes = form->findChild<QTextEdit *>(field))
                                   notes->setPlainText(typed);
                               else
                                   Form::type(form, field.toLatin1().constData(), typed);
                               Form::shortcut(form, Qt::Key_F3);
                               Form::shortcut(form->focusWidget(), Qt::Key_F12);
                               Form::press(form, QDialogButtonBox::Ok);
                               openAfter = form->isVisible();
                               kept = text(form);
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           PurchasingForms::line(QStringLiteral("beras"), QStringLiteral("2"), QStringLiteral("0")),
                           PurchasingForms::cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(openAfter);
        QCOMPARE(kept, typed);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        const QString shown = answers.last().text;
        QVERIFY2(shown.contains(message), qPrintable(shown));
        // Neither the statement nor the server's words.
        QVERIFY2(!shown.contains(QRegularExpression(
                     QStringLiteral("insert into|value too long|unterminated|qpsqlpstmt|ERROR:|QPSQL"))),
                 qPrintable(shown));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from acquisition")).toInt(), 0);
        QVERIFY(PurchasingFixture::stockIn(m_rice).isEmpty());
    }

    // Deleting a purchase after Yes takes its stock back; NONE refuses, and
    // OWNER refuses another user's purchase (to edit and to delete) but
    // deletes the user's own.
    void deleteAndGrants_data() { addGrantRows(); }

    void deleteAndGrants()
    {
        QFETCH(int, grant);
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 4)); // no one's
        QVERIFY(login(grant));
        QVERIFY(PurchasingFixture::purchase(m_rice, m_first, 5)); // the user's
        const QString others = PurchasingFixture::number(QStringLiteral("NB"), 1);
        const QString own = PurchasingFixture::number(QStringLiteral("NB"), 2);
        QVERIFY(open());
        QCOMPARE(listed(), (QStringList {own, others}));
        {
            // Edit of another user's purchase: the form for ALL only.
            MessageBoxAnswers refusals;
            FormDriver forms;
            if (grant == EntityAccess::ALL)
                forms.onNextForm([](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); });
            selectAndPress(1, Qt::Key_F2);
            if (grant == EntityAccess::ALL) {
                QTRY_VERIFY_WITH_TIMEOUT(forms.done(), PatientWait::Ms);
                QCOMPARE(refusals.count(), 0);
            } else {
                QCOMPARE(forms.formsHandled(), 0);
                QCOMPARE(refusals.count(), 1);
            }
        }
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::Yes);
        answers.queue(QMessageBox::Yes);
        selectAndPress(-1, Qt::Key_Delete);
        const QString stock = PurchasingFixture::stockIn(m_rice);
        if (grant == EntityAccess::ALL) {
            QCOMPARE(answers.count(), 2);
            QVERIFY(stock.isEmpty());
            QVERIFY(listed().isEmpty());
            QCOMPARE(count(), QStringLiteral("0 Items"));
        } else if (grant == EntityAccess::OWNER) {
            // One refusal, one question, the user's purchase gone.
            QCOMPARE(answers.count(), 2);
            QCOMPARE(listed(), QStringList {others});
            QCOMPARE(stock, others + QLatin1Char(' ') + m_first.toString(Qt::ISODate) + QStringLiteral(" in 4"));
        } else {
            QCOMPARE(answers.count(), 2);
            QCOMPARE(listed(), (QStringList {own, others}));
            QCOMPARE(stock.count(QStringLiteral(" in ")), 2);
        }
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select coalesce(sum(qty), 0) from acquisition_detail")).toInt(),
                 grant == EntityAccess::ALL         ? 0
                     : grant == EntityAccess::OWNER ? 4
                                                    : 9);
    }
};

QTEST_MAIN(TestPurchasesList)
#include "tst_purchaseslist.moc"
