/*
 * Exercises the company-profile business object against a fresh test database for each test: it
 * saves a profile entity with updateData, reads it back with getData, and checks how the attached
 * logo is kept in the images table. Each test builds entities in memory and saves them. It then
 * checks both the reloaded entity and raw SQL counts or values through TestDatabase, so the
 * assertions cover what actually reached the tables. The business object is fetched once from the
 * registry and shared by all tests, which is why cleanup clears its errors, resets the user and
 * memory, and drops the database.
 */
#include "appcontext.h"
#include "businessdataperusahaan.h"
#include "datamapperdataperusahaan.h"
#include "datamapperimages.h"
#include "entitydataperusahaan.h"
#include "entityimage.h"
#include "entitypermission.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

#include <memory>

class TestCompanyProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void noProfileGivesNull();
    void firstSaveInsertsThenUpdates();
    void logoRoundTrip();
    void savingReplacesTheLogoRow();
    void failedLogoWriteKeepsTheOldLogo();
    void emptyLogoDataIsStoredAsEmptyBytes();
    void firstOfSeveralRowsIsTheProfile();
    void failedProfileWriteIsFiled();
    void permissions();

private:
    static QByteArray png(const QColor &color, int width = 4, int height = 4);
    static std::unique_ptr<EntityDataPerusahaan> newProfile();
    static int logoRows();

    // Taken from the registry once in initTestCase and reused by every test; it keeps its error
    // state between calls, so cleanup has to clear it.
    BusinessDataPerusahaan *m_business = nullptr;
};

void TestCompanyProfile::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    // Both modules are registered first so that the registry can hand out the company-profile
    // business object; the whole run stops if it returns null.
    m_business = PosBusinessRegistry::instance()->getCompanyProfile();
    QVERIFY(m_business);
}

void TestCompanyProfile::init()
{
    // Every test starts from an empty database holding only the images and profile tables, so
    // counts such as logoRows() start at zero.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getImages()->createTable(1));
    QVERIFY(PosMapperRegistry::instance()->getDataPerusahaan()->createTable(1));
}

void TestCompanyProfile::cleanup()
{
    // Without this, errors filed by one test would still be reported by hasErrors() in the next,
    // since the business object outlives each test.
    m_business->clearErrors();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QByteArray TestCompanyProfile::png(const QColor &color, int width, int height)
{
    // Builds a solid-colour PNG in memory; tests compare stored bytes with a fresh png() call,
    // which relies on the same colour and size encoding to the same bytes.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::unique_ptr<EntityDataPerusahaan> TestCompanyProfile::newProfile()
{
    auto profile = std::make_unique<EntityDataPerusahaan>();
    profile->setNamaPerusahaan(QStringLiteral("VelkApp"));
    profile->setAlamat(QStringLiteral("Jl. Merdeka 1\nBandung"));
    profile->setTelp(QStringLiteral("022-123456"));
    profile->setFax(QStringLiteral("022-654321"));
    profile->setNPWP(QStringLiteral("01.234.567.8"));
    profile->setTanggalPKP(QStringLiteral("1 Jan 2020"));
    return profile;
}

int TestCompanyProfile::logoRows()
{
    // Counts only rows named company_logo, the name setLogo gives an attached image, so tests can
    // tell whether a save added or replaced the logo row.
    return TestDatabase::scalar(QStringLiteral("select count(*) from images where image_name = 'company_logo'"))
        .toInt();
}

void TestCompanyProfile::registered()
{
    QCOMPARE(PosMapperRegistry::instance()->getImages()->getName(), QStringLiteral("images"));
    QCOMPARE(PosMapperRegistry::instance()->getDataPerusahaan()->getName(), QStringLiteral("data perusahaan"));
    QCOMPARE(PosMapperRegistry::instance()->getDataPerusahaan()->getTableName(), QStringLiteral("data_perusahaan"));
    QCOMPARE(m_business->getName(), QStringLiteral("Company Profile"));
}

void TestCompanyProfile::noProfileGivesNull()
{
    QVERIFY(!m_business->getData());
    QVERIFY(!m_business->hasErrors());
}

void TestCompanyProfile::firstSaveInsertsThenUpdates()
{
    std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
    // A profile without an id is inserted and the new id is written back into the entity; with no
    // logo set, no images row is written.
    QVERIFY(m_business->updateData(profile.get()));
    QVERIFY(profile->getId() > 0);
    QCOMPARE(logoRows(), 0);

    // getData hands back an entity the test then owns, hence the unique_ptr; it is null when no
    // profile row exists.
    std::unique_ptr<EntityDataPerusahaan> loaded(m_business->getData());
    QVERIFY(loaded);
    QCOMPARE(loaded->getId(), profile->getId());
    QCOMPARE(loaded->getNamaPerusahaan(), QStringLiteral("VelkApp"));
    QCOMPARE(loaded->getAlamat(), QStringLiteral("Jl. Merdeka 1\nBandung"));
    QCOMPARE(loaded->getTelp(), QStringLiteral("022-123456"));
    QCOMPARE(loaded->getFax(), QStringLiteral("022-654321"));
    QCOMPARE(loaded->getNPWP(), QStringLiteral("01.234.567.8"));
    QCOMPARE(loaded->getTanggalPKP(), QStringLiteral("1 Jan 2020"));
    QVERIFY(!loaded->getLogo());

    // The single quote checks that the value reaches SQL intact instead of breaking the statement.
    loaded->setNamaPerusahaan(QStringLiteral("Warung 'Kita'"));
    QVERIFY(m_business->updateData(loaded.get()));
    // Saving the loaded entity twice, with its id set, updates the same row each time, so the
    // table still holds exactly one row.
    QVERIFY(m_business->updateData(loaded.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from data_perusahaan")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama_perusahaan from data_perusahaan")).toString(),
             QStringLiteral("Warung 'Kita'"));
}

void TestCompanyProfile::logoRoundTrip()
{
    const QByteArray picture = png(Qt::red);
    std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
    // The image is built with the profile passed in and handed to setLogo, which names it
    // company_logo, as the next comparison checks.
    auto logo = new EntityImage(profile.get());
    logo->setImageData(picture);
    profile->setLogo(logo);
    QCOMPARE(logo->getImageName(), QStringLiteral("company_logo"));
    QVERIFY(m_business->updateData(profile.get()));
    // Saving the profile also inserts the logo and writes the new id back into the image entity.
    QVERIFY(logo->getId() > 0);

    std::unique_ptr<EntityDataPerusahaan> loaded(m_business->getData());
    QVERIFY(loaded && loaded->getLogo());
    QCOMPARE(loaded->getLogo()->getImageData(), picture);
    QCOMPARE(loaded->getLogo()->getImageName(), QStringLiteral("company_logo"));
    QImage decoded;
    // Decoding the stored bytes and reading one pixel proves the data came back as a valid red
    // PNG, not just a buffer that compares equal.
    QVERIFY(decoded.loadFromData(loaded->getLogo()->getImageData(), "PNG"));
    QCOMPARE(decoded.pixelColor(1, 1), QColor(Qt::red));
}

void TestCompanyProfile::savingReplacesTheLogoRow()
{
    std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
    auto logo = new EntityImage(profile.get());
    logo->setImageData(png(Qt::red));
    profile->setLogo(logo);
    QVERIFY(m_business->updateData(profile.get()));
    // Kept so the next check can show that saving again assigns the same image a different id.
    const int firstId = logo->getId();

    // Saved again unchanged, the logo is written again under a new id.
    QVERIFY(m_business->updateData(profile.get()));
    QCOMPARE(logoRows(), 1);
    QVERIFY(logo->getId() != firstId);

    auto other = new EntityImage(profile.get());
    other->setImageData(png(Qt::blue));
    profile->setLogo(other);
    QVERIFY(m_business->updateData(profile.get()));
    // Switching to another image still leaves one company_logo row, and reloading yields the blue
    // picture, so the old row is replaced rather than kept beside the new one.
    QCOMPARE(logoRows(), 1);
    std::unique_ptr<EntityDataPerusahaan> loaded(m_business->getData());
    QCOMPARE(loaded->getLogo()->getImageData(), png(Qt::blue));
}

void TestCompanyProfile::failedLogoWriteKeepsTheOldLogo()
{
    std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
    auto logo = new EntityImage(profile.get());
    logo->setImageData(png(Qt::red));
    profile->setLogo(logo);
    QVERIFY(m_business->updateData(profile.get()));
    // The store refuses pictures above a size from now on.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table images add constraint small_pictures "
                                              "check (octet_length(image_data) < 1000)")));

    // 5000 bytes breaks the 1000-byte check just added, so the logo insert fails while the phone
    // change is pending in the same save.
    auto tooBig = new EntityImage(profile.get());
    tooBig->setImageData(QByteArray(5000, 'x'));
    profile->setLogo(tooBig);
    profile->setTelp(QStringLiteral("022-999"));
    // Created right before the failing save, so it counts only the errors that save emits.
    QSignalSpy errors(m_business, &BusinessDataPerusahaan::error);
    QVERIFY(!m_business->updateData(profile.get()));

    QCOMPARE(errors.count(), 1);
    // One error is filed, its text prefixed with the method name in brackets, and errorString
    // includes the failing insert statement.
    QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("[updateData] ")));
    QVERIFY(m_business->errorString().contains(QStringLiteral("insert into images")));
    // The red logo from the first save is still the only logo row, so a refused logo write leaves
    // the previous one in place.
    QCOMPARE(logoRows(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select image_data from images")).toByteArray(), png(Qt::red));
    // The profile row itself was saved.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select phone from data_perusahaan")).toString(),
             QStringLiteral("022-999"));
}

void TestCompanyProfile::emptyLogoDataIsStoredAsEmptyBytes()
{
    std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
    // An image with no data set is still attached and stored, as a zero-length value rather than
    // as no row at all.
    profile->setLogo(new EntityImage(profile.get()));
    QVERIFY(m_business->updateData(profile.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select octet_length(image_data) from images")).toInt(), 0);
    std::unique_ptr<EntityDataPerusahaan> loaded(m_business->getData());
    // Reloading gives a logo object with empty data, not a missing logo.
    QVERIFY(loaded->getLogo());
    QVERIFY(loaded->getLogo()->getImageData().isEmpty());
}

void TestCompanyProfile::firstOfSeveralRowsIsTheProfile()
{
    // Each new profile has no id, so both saves insert, leaving two rows.
    for (const QString &name : {QStringLiteral("Pertama"), QStringLiteral("Kedua")}) {
        std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
        profile->setNamaPerusahaan(name);
        QVERIFY(m_business->updateData(profile.get()));
    }
    // The expected name is whichever row a plain select returns first, and getData must agree with
    // it.
    const QString first =
        TestDatabase::scalar(QStringLiteral("select nama_perusahaan from data_perusahaan")).toString();
    std::unique_ptr<EntityDataPerusahaan> loaded(m_business->getData());
    QVERIFY(loaded);
    QCOMPARE(loaded->getNamaPerusahaan(), first);
}

void TestCompanyProfile::failedProfileWriteIsFiled()
{
    std::unique_ptr<EntityDataPerusahaan> profile = newProfile();
    // 21 characters, one over the 20-character limit named in the expected error.
    profile->setTelp(QString(21, QLatin1Char('1')));
    auto logo = new EntityImage(profile.get());
    logo->setImageData(png(Qt::red));
    profile->setLogo(logo);

    QVERIFY(!m_business->updateData(profile.get()));
    // Refused before the server sees it, naming the field.
    QVERIFY(m_business->errorString().contains(QStringLiteral("The phone number may hold at most 20 characters")));
    // The id stays at this value, showing that no insert took place.
    QCOMPARE(profile->getId(), -9999);
    // The logo is not written either when the profile itself is refused.
    QCOMPARE(logoRows(), 0);
    QVERIFY(!m_business->getData());
    // With the profile table dropped, getData still answers null and files no error, as the
    // hasErrors check below confirms.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table data_perusahaan")));
    QVERIFY(!m_business->getData());
    QVERIFY(!m_business->hasErrors());
}

void TestCompanyProfile::permissions()
{
    std::unique_ptr<QList<EntityPermission *>> list(m_business->permissions());
    // Exactly one permission is offered; its key is the MANAGE_DATA_PERUSAHAAN value, which is 0.
    QCOMPARE(list->size(), 1);
    QCOMPARE(list->first()->getPermissionKey(), int(BusinessDataPerusahaan::MANAGE_DATA_PERUSAHAAN));
    QCOMPARE(list->first()->getPermissionKey(), 0);
    QCOMPARE(list->first()->getPermissionName(), QStringLiteral("Manage company info"));
    // The caller owns both the list and its entries: unique_ptr frees the list, and qDeleteAll
    // frees the entries.
    qDeleteAll(*list);
}

QTEST_MAIN(TestCompanyProfile)
#include "tst_companyprofile.moc"
