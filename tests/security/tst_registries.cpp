/*
 * Checks the process-wide registries after registerSecurityModule. Getting KovarBusinessRegistry
 * must build the mapper layers beneath it, each parented to AppContext. The application mapper and
 * business registries must hold the expected sets, and lookups by name must be exact. The POS and
 * Kovar layers must stay empty with no modules registered, and a business error must be written to
 * the log once. initTestCase installs a logger that writes into a temporary directory before any
 * registry is built.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessuser.h"
#include "datamapperkey.h"
#include "datamapperuser.h"
#include "hyxdatamapper.h"
#include "hyxlogger.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The registries as the installer and the screens see them.
class TestRegistries : public QObject
{
    Q_OBJECT

private:
    // Holds the log file; the directory is removed when the test object is destroyed.
    QTemporaryDir dir;
    HYXLogger *log = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The business registries take the log that the context holds when
        // they are built.
        log = new HYXLogger(this, dir.filePath(QStringLiteral("kovar.log")));
        AppContext::instance()->setLogger(log);
        registerSecurityModule();
    }

    void firstInstanceBuildsWhatItNeeds()
    {
        KovarBusinessRegistry *kovar = KovarBusinessRegistry::instance();
        // A second call returns the same instance.
        QCOMPARE(KovarBusinessRegistry::instance(), kovar);
        QCOMPARE(kovar->parent(), AppContext::instance());
        // the lower layers exist now and are children of the context too
        QCOMPARE(AppMapperRegistry::instance()->parent(), AppContext::instance());
        QCOMPARE(PosMapperRegistry::instance()->parent(), AppContext::instance());
        QCOMPARE(KovarMapperRegistry::instance()->parent(), AppContext::instance());
    }

    void applicationMappersInTableOrder()
    {
        QStringList names;
        // getAll returns the mappers in registration order, which must also match
        // registrationOrder().
        for (HYXDataMapper *m : AppMapperRegistry::instance()->getAll())
            names << m->getName();
        QCOMPARE(names,
                 QStringList(
                     {"appconfig", "history", "key", "user group", "business", "permission", "access", "user"}));
        QCOMPARE(names, AppMapperRegistry::registrationOrder());
    }

    void applicationBusinessObjects()
    {
        const QList<HYXBusinessLogic *> all = AppBusinessRegistry::instance()->getAll();
        // Six business objects, compared as a set, so their order is not checked.
        QCOMPARE(all.size(), 6);
        QSet<QString> names;
        for (HYXBusinessLogic *b : all)
            names.insert(b->getName());
        QCOMPARE(names,
                 QSet<QString>({"Configuration", "Permission", "User Access", "User", "KeyTable", "User Group"}));
    }

    void lookupsAreExact()
    {
        AppMapperRegistry *mappers = AppMapperRegistry::instance();
        // Mapper names are lower case and business names capitalised; lookups neither fold case
        // nor accept an empty name.
        QVERIFY(!mappers->get(QString()));
        QVERIFY(!mappers->get(QStringLiteral("User")));
        QCOMPARE(mappers->get(QStringLiteral("user")), static_cast<HYXDataMapper *>(mappers->getUser()));
        QCOMPARE(mappers->get(QStringLiteral("key")), static_cast<HYXDataMapper *>(mappers->getKey()));
        AppBusinessRegistry *business = AppBusinessRegistry::instance();
        QVERIFY(!business->get(QStringLiteral("user")));
        QVERIFY(!business->get(QString()));
        QCOMPARE(business->get(QStringLiteral("User")), static_cast<HYXBusinessLogic *>(business->getUser()));
    }

    void laterLayersHoldOnlyWhatModulesAdd()
    {
        // No module of those layers is registered here, and the layers list
        // none of their own.
        QVERIFY(PosMapperRegistry::registrationOrder().isEmpty());
        QVERIFY(PosMapperRegistry::instance()->getAll().isEmpty());
        QVERIFY(KovarMapperRegistry::registrationOrder().isEmpty());
        QVERIFY(KovarMapperRegistry::instance()->getAll().isEmpty());
        QVERIFY(PosBusinessRegistry::instance()->getAll().isEmpty());
        QVERIFY(KovarBusinessRegistry::instance()->getAll().isEmpty());
    }

    void businessErrorsReachTheLogOnce()
    {
        BusinessUser *users = AppBusinessRegistry::instance()->getUser();
        // After adding the error and clearing the errors, the log must hold the line exactly once;
        // the non-ASCII character checks that it round-trips through UTF-8.
        users->addError(QStringLiteral("username"), QStringLiteral("Sample failure ☕"));
        users->clearErrors();
        QFile file(log->getFileName());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(text.count(QStringLiteral("[username] Sample failure ☕")), 1);
        // Each log line starts with a timestamp in the form dd.dd.dddd hh:mm:ss before the field
        // tag.
        QVERIFY(QRegularExpression(
                    QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d \\[username\\] Sample failure"))
                    .match(text)
                    .hasMatch());
    }
};

QTEST_MAIN(TestRegistries)
#include "tst_registries.moc"
