/*
 * Drives the company-profile dialog as a user would. Each test queues handlers on a FormDriver and
 * opens the dialog through the registered launcher. The handlers then type into fields, press
 * buttons and answer the file picker while the dialog is shown. MessageBoxAnswers records the
 * message boxes raised meanwhile, so tests can check that none or exactly one appeared and what it
 * said. Before launching, most tests seed the database through the business object with
 * storeProfile, and afterwards they read stored values back with raw SQL. Handlers are consumed in
 * the order queued, so when the form opens the picker, the form's handler is answered first and
 * the picker's second.
 */
#include "appcontext.h"
#include "businessdataperusahaan.h"
#include "datamapperdataperusahaan.h"
#include "datamapperimages.h"
#include "dialogdataperusahaan.h"
#include "dialoglaunchers.h"
#include "entitydataperusahaan.h"
#include "entityimage.h"
#include "formdriver.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "qpicturelabel.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestCompanyProfileForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstSaveInsertsTheProfile();
    void validation();
    void logoRoundTrip();
    void saveWithoutPickingKeepsTheLogo();
    void cancelledPickChangesNothing();
    void failedSaveKeepsFormOpen_data();
    void failedSaveKeepsFormOpen();
    void pictureIsFitted_data();
    void pictureIsFitted();

private:
    static void launch();
    static QString writePng(const QTemporaryDir &dir, const QString &name, const QColor &color, int width, int height);
    static void type(QDialog *form, const QString &nama, const QString &alamat, const QString &phone);
    static FormDriver::Step pickFile(const QString &path);
    static void storeProfile(const QByteArray &logo);
    static QString storedField(const QString &column);
    static QPictureLabel *picture(QDialog *form);

    // One temporary directory serves all tests; writePng puts its files there, and a later test
    // with the same file name overwrites the earlier file.
    QTemporaryDir m_dir;
};

void TestCompanyProfileForm::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    QVERIFY(m_dir.isValid());
}

void TestCompanyProfileForm::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getImages()->createTable(1));
    QVERIFY(PosMapperRegistry::instance()->getDataPerusahaan()->createTable(1));
}

void TestCompanyProfileForm::cleanup()
{
    // The business object is shared through the registry, so errors from a failed save must not
    // carry over into the next test.
    PosBusinessRegistry::instance()->getCompanyProfile()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestCompanyProfileForm::launch()
{
    // As the main window's company-profile action does once access is granted.
    const DialogLaunchers::Launcher launcher = DialogLaunchers::get(QStringLiteral("DialogDataPerusahaan"));
    // QVERIFY here returns only from launch, not from the calling test, so a missing launcher
    // fails the test while the caller still goes on to its own checks.
    QVERIFY(launcher);
    // Opens the dialog; the queued handlers act while it is shown, and the call comes back once it
    // is closed.
    launcher();
}

QString TestCompanyProfileForm::writePng(const QTemporaryDir &dir, const QString &name, const QColor &color, int width,
                                         int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    // Returns the full path inside dir, so the picker can be given an absolute file name.
    image.save(path, "PNG");
    return path;
}

void TestCompanyProfileForm::type(QDialog *form, const QString &nama, const QString &alamat, const QString &phone)
{
    // Form::type fills the line edits; the address is a QPlainTextEdit, so it is cleared and typed
    // separately below.
    Form::type(form, "txtNama", nama);
    auto address = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"));
    // Select all then Backspace empties the field through the keyboard before new text goes in.
    address->selectAll();
    QTest::keyClick(address, Qt::Key_Backspace);
    const QStringList lines = alamat.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Each line break in alamat is entered as a Return key press, giving the multi-line
        // address that later comparisons expect with a newline in it.
        if (i > 0)
            QTest::keyClick(address, Qt::Key_Return);
        QTest::keyClicks(address, lines.at(i));
    }
    Form::type(form, "txtPhone", phone);
}

// Answers the file picker that the form opens: chooses the file, or cancels
// for an empty path.
FormDriver::Step TestCompanyProfileForm::pickFile(const QString &path)
{
    return [path](QDialog *picker) {
        // The step receives whatever dialog opens next, so it first checks that this is a file
        // dialog and fails the test otherwise.
        QVERIFY(qobject_cast<QFileDialog *>(picker));
        if (path.isEmpty()) {
            picker->reject();
            return;
        }
        // Typed into the file name box, as a person would.
        auto name = picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        picker->accept();
    };
}

void TestCompanyProfileForm::storeProfile(const QByteArray &logo)
{
    EntityDataPerusahaan profile;
    profile.setNamaPerusahaan(QStringLiteral("VelkApp"));
    profile.setAlamat(QStringLiteral("Bandung"));
    profile.setTelp(QStringLiteral("022-1"));
    EntityImage image;
    image.setImageData(logo);
    // A null array means no logo at all; any non-null array, even an empty one such as
    // QByteArray(""), attaches a logo and so stores an images row.
    if (!logo.isNull())
        profile.setLogo(&image);
    // As in launch, QVERIFY returns only from this helper, so a failed seed shows up as a failed
    // check in the caller.
    QVERIFY(PosBusinessRegistry::instance()->getCompanyProfile()->updateData(&profile));
}

QString TestCompanyProfileForm::storedField(const QString &column)
{
    // The column name is put into the SQL as given; these tests hold a single profile row, so no
    // where clause is needed.
    return TestDatabase::scalar(QStringLiteral("select %1 from data_perusahaan").arg(column)).toString();
}

QPictureLabel *TestCompanyProfileForm::picture(QDialog *form)
{
    // findChild asks for a QLabel, and the static_cast relies on lblImage really being a
    // QPictureLabel before displayedPixmap is called on it.
    return static_cast<QPictureLabel *>(form->findChild<QLabel *>(QStringLiteral("lblImage")));
}

void TestCompanyProfileForm::firstSaveInsertsTheProfile()
{
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        // Captured before typing, to show that with no stored profile the form opens titled
        // Company Profile with empty name and phone.
        shownOnOpen << form->windowTitle() << Form::text(form, "txtNama") << Form::text(form, "txtPhone");
        type(form, QStringLiteral("Warung 'Kita'"), QStringLiteral("Jl. Merdeka 1\nBandung"),
             QStringLiteral("022-123"));
        Form::type(form, "txtFax", QStringLiteral("022-321"));
        Form::type(form, "txtNPWP", QStringLiteral("01.234"));
        Form::type(form, "txtTglPKP", QStringLiteral("1 Jan 2020"));
        // A successful save closes the form, which the formsLeftOpen check then confirms.
        Form::press(form, QDialogButtonBox::Save);
    });
    launch();

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(shownOnOpen, (QStringList {QStringLiteral("Company Profile"), QString(), QString()}));
    // No message box at all, so a successful save shows no confirmation either.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from data_perusahaan")).toInt(), 1);
    QCOMPARE(storedField(QStringLiteral("nama_perusahaan")), QStringLiteral("Warung 'Kita'"));
    QCOMPARE(storedField(QStringLiteral("alamat")), QStringLiteral("Jl. Merdeka 1\nBandung"));
    QCOMPARE(storedField(QStringLiteral("phone")), QStringLiteral("022-123"));
    QCOMPARE(storedField(QStringLiteral("fax")), QStringLiteral("022-321"));
    QCOMPARE(storedField(QStringLiteral("npwp")), QStringLiteral("01.234"));
    QCOMPARE(storedField(QStringLiteral("tanggal_pkp")), QStringLiteral("1 Jan 2020"));
    // No picture was picked, so the save writes no images row.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from images")).toInt(), 0);
}

void TestCompanyProfileForm::validation()
{
    // A stored profile is needed so the last check can show that it was not overwritten.
    storeProfile(QByteArray());
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        // Clears the three required fields; only fax gets a value, and that does not make the form
        // valid.
        type(form, QString(), QString(), QString());
        Form::type(form, "txtFax", QStringLiteral("9"));
        Form::press(form, QDialogButtonBox::Save);
        // Read right after Save while the handler still runs, because a refused save leaves the
        // form shown.
        stayedOpen = form->isVisible();
    });
    launch();

    QVERIFY(stayedOpen);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // One message lists every missing field, each followed by \r\n, rather than one message per
    // field.
    QCOMPARE(answers.last().text, QStringLiteral("Enter company name\r\nEnter company address\r\nEnter phone no\r\n"));
    QCOMPARE(storedField(QStringLiteral("nama_perusahaan")), QStringLiteral("VelkApp"));
}

void TestCompanyProfileForm::logoRoundTrip()
{
    storeProfile(QByteArray());
    // 60 by 60 is half the label's 120 by 120, so the shown pixmap size tells whether the picture
    // was scaled up.
    const QString path = writePng(m_dir, QStringLiteral("logo.png"), Qt::red, 60, 60);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's own bytes are kept to prove that the stored logo is exactly the file, not a
    // re-encoded copy.
    const QByteArray bytes = file.readAll();

    MessageBoxAnswers answers;
    FormDriver driver;
    QSize shownWhenPicked;
    driver.onNextForm([&](QDialog *form) {
        // The click opens the file picker, which the second queued step answers with path before
        // the click returns.
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnLoadImage")), Qt::LeftButton);
        // grab() renders the form, so the label has laid out and scaled the pixmap before its size
        // is read.
        form->grab();
        shownWhenPicked = picture(form)->displayedPixmap().size();
        Form::press(form, QDialogButtonBox::Save);
    });
    driver.onNextForm(pickFile(path));
    launch();

    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 0);
    // 60x60 scaled to fit the 120x120 label gives 120x120.
    QCOMPARE(shownWhenPicked, QSize(120, 120));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select image_data from images where image_name = 'company_logo'"))
                 .toByteArray(),
             bytes);

    // Opened again, the form shows the stored picture.
    QColor shownAgain;
    // The same driver is reused; this handler answers the second launch only.
    driver.onNextForm([&](QDialog *form) {
        const QImage drawn = picture(form)->grab().toImage();
        // (60, 60) is the centre of the 120x120 label and lies inside the scaled picture.
        shownAgain = drawn.pixelColor(60, 60);
        form->reject();
    });
    launch();
    QCOMPARE(shownAgain, QColor(Qt::red));
}

void TestCompanyProfileForm::saveWithoutPickingKeepsTheLogo()
{
    const QString path = writePng(m_dir, QStringLiteral("keep.png"), Qt::green, 8, 8);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The green 8x8 picture is stored as the existing logo before the form opens.
    storeProfile(bytes);

    MessageBoxAnswers answers;
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtPhone", QStringLiteral("022-777"));
        Form::press(form, QDialogButtonBox::Save);
    });
    launch();

    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(storedField(QStringLiteral("phone")), QStringLiteral("022-777"));
    // The form saved only a phone change, and the stored logo is still one row with the same
    // bytes.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from images")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select image_data from images")).toByteArray(), bytes);
}

void TestCompanyProfileForm::cancelledPickChangesNothing()
{
    const QString path = writePng(m_dir, QStringLiteral("old.png"), Qt::green, 8, 8);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    storeProfile(bytes);

    MessageBoxAnswers answers;
    FormDriver driver;
    QColor shown;
    driver.onNextForm([&](QDialog *form) {
        // The picker is cancelled by the second step, because pickFile was given an empty path.
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnLoadImage")), Qt::LeftButton);
        // The centre pixel still shows the stored green picture, so cancelling left the label as
        // it was.
        shown = picture(form)->grab().toImage().pixelColor(60, 60);
        Form::press(form, QDialogButtonBox::Save);
    });
    driver.onNextForm(pickFile(QString()));
    launch();

    // The form and the picker.
    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(shown, QColor(Qt::green));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select image_data from images")).toByteArray(), bytes);
}

void TestCompanyProfileForm::failedSaveKeepsFormOpen_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("pictureBytesLimit"); // 0: no limit

    // 21 characters exceed the 20-character phone limit, so the profile row is refused and no
    // picture limit is added.
    QTest::newRow("profile row refused") << QString(21, QLatin1Char('1')) << 0;
    // A valid phone; here the 100-byte check on images is what refuses the picked 200x200 PNG,
    // while the four-byte stored logo satisfies it.
    QTest::newRow("new logo refused") << QStringLiteral("022-888") << 100;
}

void TestCompanyProfileForm::failedSaveKeepsFormOpen()
{
    QFETCH(QString, phone);
    QFETCH(int, pictureBytesLimit);
    // Four bytes, small enough for either row's limit and easy to compare after the failed save.
    const QByteArray oldLogo("tiny");
    storeProfile(oldLogo);
    // The constraint is added after the old logo is stored, so only the logo written by the form's
    // save can break it.
    if (pictureBytesLimit > 0)
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table images add constraint small_pictures "
                                                  "check (octet_length(image_data) < %1)")
                                       .arg(pictureBytesLimit)));
    const QString path = writePng(m_dir, QStringLiteral("big.png"), Qt::blue, 200, 200);

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        // The picker is answered first, so the new logo is in place before the fields are typed
        // and Save is pressed.
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnLoadImage")), Qt::LeftButton);
        type(form, QStringLiteral("Warung Baru"), QStringLiteral("Jakarta"), phone);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        // Read after the failed save to show that the typed values stay in the fields instead of
        // being reset to the stored ones.
        kept << Form::text(form, "txtNama") << Form::text(form, "txtPhone")
             << form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"))->toPlainText();
    });
    driver.onNextForm(pickFile(path));
    launch();

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {QStringLiteral("Warung Baru"), phone, QStringLiteral("Jakarta")}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // The wording differs per row, so only a non-empty text is required.
    QVERIFY(!answers.last().text.isEmpty());
    // The stored logo is never lost to a failed save.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from images")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select image_data from images")).toByteArray(), oldLogo);
}

void TestCompanyProfileForm::pictureIsFitted_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("drawn"); // null: nothing drawn

    // Worked for a 120x120 label: 60x60 scales by 2 to fill it; 240x120 scales by 0.5 to 120x60,
    // centred with top (120-60)/2 = 30; 120x60 already fits the width and is only centred; 60x240
    // scales by 0.5 to 30x120, with left (120-30)/2 = 45.
    QTest::newRow("small square grows to the label") << QSize(60, 60) << QRect(0, 0, 120, 120);
    QTest::newRow("wide picture fits the width") << QSize(240, 120) << QRect(0, 30, 120, 60);
    QTest::newRow("touching picture stays, centred") << QSize(120, 60) << QRect(0, 30, 120, 60);
    QTest::newRow("tall picture fits the height") << QSize(60, 240) << QRect(45, 0, 30, 120);
    // No source size: the stored logo is empty, so nothing red should be drawn.
    QTest::newRow("no picture") << QSize() << QRect();
}

void TestCompanyProfileForm::pictureIsFitted()
{
    QFETCH(QSize, source);
    QFETCH(QRect, drawn);
    // Empty but not null, so storeProfile still attaches a logo, and the no-picture row stores
    // zero-length image data.
    QByteArray logo("");
    if (source.isValid()) {
        QFile file(writePng(m_dir, QStringLiteral("fit.png"), Qt::red, source.width(), source.height()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        logo = file.readAll();
    }
    storeProfile(logo);

    FormDriver driver;
    QImage shown;
    QSize labelSize;
    driver.onNextForm([&](QDialog *form) {
        labelSize = picture(form)->size();
        shown = picture(form)->grab().toImage();
        form->reject();
    });
    launch();

    // Every expected rectangle is worked out for a 120x120 label, so this size must hold first.
    QCOMPARE(labelSize, QSize(120, 120));
    const QPoint inside(60, 60);
    // With nothing drawn, the label's centre must not be red.
    if (drawn.isNull()) {
        QVERIFY(shown.pixelColor(inside) != QColor(Qt::red));
        return;
    }
    QCOMPARE(shown.pixelColor(drawn.center()), QColor(Qt::red));
    // Points 2 pixels in from the corners of the expected rectangle must be red, so the picture
    // reaches that far.
    QCOMPARE(shown.pixelColor(drawn.topLeft() + QPoint(2, 2)), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(drawn.bottomRight() - QPoint(2, 2)), QColor(Qt::red));
    // Points 2 pixels above or left of the rectangle must not be red, proving the picture is
    // centred rather than stretched; skipped where the rectangle starts at the edge.
    if (drawn.top() > 2)
        QVERIFY(shown.pixelColor(60, drawn.top() - 2) != QColor(Qt::red));
    if (drawn.left() > 2)
        QVERIFY(shown.pixelColor(drawn.left() - 2, 60) != QColor(Qt::red));
}

QTEST_MAIN(TestCompanyProfileForm)
#include "tst_companyprofileform.moc"
