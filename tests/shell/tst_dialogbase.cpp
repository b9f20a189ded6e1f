/*
 * Tests HYXDialog's behaviour through SampleForm. On OK the form validates, collects errors per
 * widget and shows them all in one critical box. A valid form calls save and closes only if save
 * succeeds. setEntity takes ownership of the entity it receives. Return in a number field confirms
 * the form. Dialogs opened after ScreenFit::watchDialogs are shrunk to fit the screen.
 * MessageBoxAnswers collects the boxes a test raises, and FormDriver acts on the next form exec
 * opens. The locale is en_US for the whole test case, which the "1,500" parse depends on.
 */
#include "appcontext.h"
#include "appnumberedit.h"
#include "formdriver.h"
#include "hyxdialog.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "sampleentities.h"
#include "screenfit.h"
#include "testscreen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>
#include <QtTest>

#include <memory>

namespace {

// A small form over a sample row: a name that must be given and a quantity
// above zero. Layout order is name, quantity; validation looks at the
// quantity first, so grouping by first error differs from the layout.
class SampleForm : public HYXDialog
{
    Q_OBJECT

public:
    // The object names let confirm find the fields with findChild. OK and Cancel are wired to
    // accept and reject, through which the tests see validation, saving and closing.
    explicit SampleForm(QWidget *parent = nullptr)
        : HYXDialog(parent)
    {
        name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("editName"));
        quantity = new AppNumberEdit(this);
        quantity->setObjectName(QStringLiteral("editQuantity"));
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("buttonBox"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(name);
        layout->addWidget(quantity);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &SampleForm::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &SampleForm::reject);
    }

    // Quantity is checked before name, so the quantity widget is the first to get an error. For
    // "abc", both quantity checks fail, which gives the first data row's box order: two quantity
    // lines, then the name line.
    bool validate() override
    {
        if (!quantity->isValid())
            addError(quantity, QStringLiteral("Quantity is not a number"));
        if (name->text().isEmpty())
            addError(name, QStringLiteral("Name is required"));
        if (quantity->value() <= 0)
            addError(quantity, QStringLiteral("Quantity must be above zero"));
        return !hasErrors();
    }

    // The sample is created on first use, parented to the form. Every call copies the current
    // field values into it, with the quantity truncated to int, so it always reflects what was
    // typed.
    HYXEntity *getEntity() override
    {
        if (!entity)
            entity = new EntitySample(this);
        entity->setName(name->text());
        entity->setQuantity(int(quantity->value()));
        return entity;
    }

    // Counts its calls for execByKeyWithoutFinderGetsNoEntity. From formOwnsTheEntityItEdits:
    // passing the held entity again keeps it, and passing another one deletes the old one. When
    // the form ends up holding no entity, the fields reset to empty and 0.
    void setEntity(HYXEntity *e) override
    {
        ++setEntityCalls;
        takeEntity(entity, e);
        name->setText(entity ? entity->getName() : QString());
        quantity->setValue(entity ? entity->getQuantity() : 0);
    }

    // ownSave chooses between the fixed saveResult and the base save, which calls the saver from
    // setSaver if one is set. saveCalls counts either path.
    bool save() override
    {
        ++saveCalls;
        return ownSave ? saveResult : HYXDialog::save();
    }

    QPushButton *okButton() const { return buttons->button(QDialogButtonBox::Ok); }
    QPushButton *cancelButton() const { return buttons->button(QDialogButtonBox::Cancel); }

    QLineEdit *name = nullptr;
    AppNumberEdit *quantity = nullptr;
    QDialogButtonBox *buttons = nullptr;
    EntitySample *entity = nullptr;
    // False: Save is the base form's (the saver, if any).
    bool ownSave = true;
    // What save returns while ownSave is set. False keeps a valid form open and shows no box.
    bool saveResult = true;
    int saveCalls = 0;
    int setEntityCalls = 0;
};

} // namespace

class TestDialogBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void confirm_data();
    void confirm();
    void saverStoresWhatTheFormHolds_data();
    void saverStoresWhatTheFormHolds();
    void secondConfirmShowsOnlyCurrentMessages();
    void cancelAfterErrorsCloses();
    void execByKeyWithoutFinderGetsNoEntity();
    void formOwnsTheEntityItEdits();
    void returnInNumberFieldConfirmsWithParsedValue();
    void opensWithinItsScreen_data();
    void opensWithinItsScreen();

private:
    QString m_savedLocale;
};

// Numbers are parsed in en_US for the whole case, so "1,500" reads as 1500 with the comma as group
// separator. cleanupTestCase restores the previous locale.
void TestDialogBase::initTestCase()
{
    m_savedLocale = AppContext::instance()->getLocale();
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
}

void TestDialogBase::cleanupTestCase()
{
    AppContext::instance()->setLocale(m_savedLocale);
}

void TestDialogBase::confirm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("saveResult");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("closed");

    // "abc" fails both quantity checks and the empty name fails as well. Messages are grouped by
    // widget in the order each widget first got an error, and each ends in CRLF.
    QTest::newRow("messages grouped per widget in first-error order")
        << QString() << "abc" << true
        << "Quantity is not a number\r\nQuantity must be above zero\r\nName is required\r\n"
        << false;
    QTest::newRow("one message") << QString() << "3" << true << "Name is required\r\n" << false;
    QTest::newRow("valid form saves and closes") << "Tea"
                                                 << "3" << true << QString() << true;
    // A save that returns false counts as failure but raises nothing, so boxText stays empty while
    // closed is false.
    QTest::newRow("valid form whose save fails stays open without a box") << "Tea"
                                                                          << "3" << false << QString() << false;
}

// Types into fields found by object name, then clicks OK. A nonempty boxText expects exactly one
// critical "Error" box with only an OK button. result() stays 0 while the form is open.
void TestDialogBase::confirm()
{
    QFETCH(QString, name);
    QFETCH(QString, quantity);
    QFETCH(bool, saveResult);
    QFETCH(QString, boxText);
    QFETCH(bool, closed);

    MessageBoxAnswers answers;
    SampleForm form;
    form.saveResult = saveResult;
    form.show();
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("editName")), name);
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("editQuantity")), quantity);
    QTest::mouseClick(form.okButton(), Qt::LeftButton);

    QCOMPARE(answers.count(), boxText.isEmpty() ? 0 : 1);
    if (!boxText.isEmpty()) {
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, boxText);
        QCOMPARE(answers.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(form.isVisible(), !closed);
    QCOMPARE(form.result(), closed ? int(QDialog::Accepted) : 0);
    QCOMPARE(form.hasErrors(), !boxText.isEmpty());
    // Save runs only for a valid form.
    QCOMPARE(form.saveCalls, boxText.isEmpty() ? 1 : 0);
    if (!closed)
        QCOMPARE(form.name->text(), name); // what was typed stays
}

void TestDialogBase::saverStoresWhatTheFormHolds_data()
{
    QTest::addColumn<bool>("withSaver");
    QTest::addColumn<bool>("stores");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no saver: Save closes") << false << false << true;
    QTest::newRow("saver stores: the form closes") << true << true << true;
    QTest::newRow("saver fails: the form stays open") << true << false << false;
}

// With ownSave off, the base save runs. The saver receives the entity filled from the fields, so
// it stores "Tea". With no saver, save succeeds and the form closes.
void TestDialogBase::saverStoresWhatTheFormHolds()
{
    QFETCH(bool, withSaver);
    QFETCH(bool, stores);
    QFETCH(bool, closed);

    SampleForm form;
    form.ownSave = false;
    QStringList stored;
    if (withSaver) {
        form.setSaver([&](HYXEntity *entity) {
            stored << static_cast<EntitySample *>(entity)->getName();
            return stores;
        });
    }
    form.show();
    QTest::keyClicks(form.name, QStringLiteral("Tea"));
    QTest::keyClicks(form.quantity, QStringLiteral("3"));
    QTest::mouseClick(form.okButton(), Qt::LeftButton);

    QCOMPARE(stored, withSaver ? QStringList {QStringLiteral("Tea")} : QStringList());
    QCOMPARE(form.isVisible(), !closed);
    QCOMPARE(form.result(), closed ? int(QDialog::Accepted) : 0);
    QCOMPARE(form.name->text(), QStringLiteral("Tea"));
}

// The first OK reports both the quantity and the name. After the name is typed, the second box and
// the error map hold only the two quantity messages, so each confirm starts from an empty error
// list.
void TestDialogBase::secondConfirmShowsOnlyCurrentMessages()
{
    MessageBoxAnswers answers;
    SampleForm form;
    form.show();
    QTest::keyClicks(form.quantity, QStringLiteral("abc"));
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    QTest::keyClicks(form.name, QStringLiteral("Tea"));
    QTest::mouseClick(form.okButton(), Qt::LeftButton);

    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.shown().at(1).text, QStringLiteral("Quantity is not a number\r\nQuantity must be above zero\r\n"));
    QCOMPARE(form.errors().size(), 1);
    QCOMPARE(form.errors().value(form.quantity).size(), 2);
    QVERIFY(form.isVisible());
}

// exec blocks, so the form is driven from FormDriver's callback. Clearing the name makes OK fail
// with one box, then Cancel rejects the form, and exec returns false.
void TestDialogBase::cancelAfterErrorsCloses()
{
    MessageBoxAnswers answers;
    SampleForm form;
    auto sample = new EntitySample;
    sample->setName(QStringLiteral("Tea"));
    sample->setQuantity(2);
    FormDriver driver;
    driver.onNextForm([&form](QDialog *) {
        form.name->clear();
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
        QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    });

    QVERIFY(!form.exec(sample));
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // Cancel does not validate again: the earlier messages are still there.
    QVERIFY(form.hasErrors());
    QCOMPARE(form.saveCalls, 0);
}

// exec with a key makes a second setEntity call. With no finder it has nothing to pass, so OK
// saves a sample that the form creates itself.
void TestDialogBase::execByKeyWithoutFinderGetsNoEntity()
{
    SampleForm form;
    QPointer<EntitySample> sample = new EntitySample;
    sample->setName(QStringLiteral("Tea"));
    form.setEntity(sample);
    FormDriver driver;
    driver.onNextForm([&form](QDialog *) {
        QTest::keyClicks(form.name, QStringLiteral("Coffee"));
        QTest::keyClicks(form.quantity, QStringLiteral("4"));
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
    });

    QVERIFY(form.exec(QStringLiteral("K-1")));
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(form.setEntityCalls, 2);
    // The form was given no entity, so it made its own.
    auto *made = qobject_cast<EntitySample *>(form.getEntity());
    QVERIFY(made && made != sample);
    QCOMPARE(made->getName(), QStringLiteral("Coffee"));
    // The form owned the entity it held before.
    QVERIFY(sample.isNull());
}

void TestDialogBase::formOwnsTheEntityItEdits()
{
    // Both samples start under the context's entity parent. The form takes over whichever it is
    // given, so clearMemory no longer reaches second, but destroying the form does.
    QObject *loaded = AppContext::instance()->getEntityParent();
    QPointer<EntitySample> first = new EntitySample(loaded);
    QPointer<EntitySample> second = new EntitySample(loaded);
    auto form = std::make_unique<SampleForm>();

    // Setting the same entity twice must not delete it; only a different one replaces and deletes
    // it.
    form->setEntity(first);
    form->setEntity(first);
    QVERIFY(!first.isNull());
    form->setEntity(second);
    QVERIFY(first.isNull());
    // A clearing of loaded entities leaves the form's entity alone.
    AppContext::instance()->clearMemory();
    QVERIFY(!second.isNull());
    QCOMPARE(form->getEntity(), static_cast<HYXEntity *>(second.data()));

    form.reset();
    QVERIFY(second.isNull());
}

// Waits for the window to be active so key events reach the focused field. Return in the number
// field confirms the form, and the typed "1,500" is parsed as 1500.
void TestDialogBase::returnInNumberFieldConfirmsWithParsedValue()
{
    MessageBoxAnswers answers;
    SampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, PatientWait::Ms));
    QTest::keyClicks(form.name, QStringLiteral("Rice"));
    form.quantity->setFocus();
    QTest::keyClicks(form.quantity, QStringLiteral("1,500"));
    QTest::keyClick(form.quantity, Qt::Key_Return);

    QCOMPARE(answers.count(), 0);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    auto *entity = qobject_cast<EntitySample *>(form.getEntity());
    QCOMPARE(entity->getQuantity(), 1500);
}

// Each kind gets four cases: too wide only, too large both ways, too tall only, and fitting. For
// example, a 1049x568 dialog on a 1024x700 screen must shrink in width only.
void TestDialogBase::opensWithinItsScreen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("drawn");
    for (const QString &kind : {QStringLiteral("form"), QStringLiteral("dialog"), QStringLiteral("wizard")}) {
        const QByteArray name = kind.toLatin1();
        QTest::newRow(name + ", wider than a till's screen") << kind << QSize(1024, 700) << QSize(1049, 568);
        QTest::newRow(name + ", larger every way") << kind << QSize(1024, 700) << QSize(1300, 900);
        QTest::newRow(name + ", higher than a small screen") << kind << QSize(800, 600) << QSize(700, 722);
        QTest::newRow(name + ", within the screen") << kind << QSize(1024, 700) << QSize(500, 300);
    }
}

// A dialog drawn for a larger screen, an edit form, another dialog or a
// wizard, opens within the one it opens on, frame and all, its layout
// shrunk; one that fits keeps its size.
void TestDialogBase::opensWithinItsScreen()
{
    QFETCH(QString, kind);
    QFETCH(QSize, screen);
    QFETCH(QSize, drawn);
    QVERIFY(TestScreen::resize(screen));
    // As the program does at its start.
    ScreenFit::watchDialogs();
    std::unique_ptr<QDialog> dialog;
    if (kind == QLatin1String("form")) {
        dialog = std::make_unique<SampleForm>();
    } else if (kind == QLatin1String("wizard")) {
        dialog = std::make_unique<QWizard>();
        // The page is added so the wizard has content to lay out and show.
        static_cast<QWizard *>(dialog.get())->addPage(new QWizardPage);
    } else {
        dialog = std::make_unique<QDialog>();
        auto *layout = new QVBoxLayout(dialog.get());
        layout->addWidget(new QLineEdit(dialog.get()));
    }
    dialog->resize(drawn);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), PatientWait::Ms));
    // frame is the frame's extra width and height beyond the client size. The client must equal
    // drawn capped at screen minus frame; with a 10x30 frame, drawn 1300x900 on 1024x700 gives
    // 1014x670.
    const QSize frame = dialog->frameGeometry().size() - dialog->size();
    QCOMPARE(dialog->size(), drawn.boundedTo(screen - frame));
    // The whole frame, not just the client area, must lie within the screen's available geometry.
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
}

QTEST_MAIN(TestDialogBase)
#include "tst_dialogbase.moc"
