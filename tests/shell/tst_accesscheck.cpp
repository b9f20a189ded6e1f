/*
 * Tests AccessCheck and RecordAccess::load against a permission hook that each test installs.
 * Without a hook, both forms of the check are refused. With a hook, each call forwards the
 * business name, key and optional record to it, in call order. RecordAccess::load is given a
 * reader lambda. It must call the reader with the id and pass only a found record to the hook. It
 * must return the record only when the hook grants and leave the business logic with no errors.
 * cleanup clears the static hook so a lambda capturing a finished test's locals is never called
 * again.
 */
#include "accesscheck.h"
#include "hyxbusinesslogic.h"
#include "hyxentity.h"
#include "messageboxanswers.h"
#include "recordaccess.h"

#include <QtTest>

// The one door of every grant: the hook the security module sets, asked
// for the permission, the key and the record, and the reload of a chosen
// record before it is checked.
class TestAccessCheck : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void refusesWithoutHook();
    void asksTheHook();
    void loadReadsAgainAndChecks_data();
    void loadReadsAgainAndChecks();
};

void TestAccessCheck::cleanup()
{
    AccessCheck::setHook({});
}

void TestAccessCheck::refusesWithoutHook()
{
    HYXEntity record;
    QVERIFY(!AccessCheck::allows(QStringLiteral("Sales"), 3));
    QVERIFY(!AccessCheck::allows(QStringLiteral("Sales"), 3, &record));
}

void TestAccessCheck::asksTheHook()
{
    HYXEntity record;
    QStringList asked;
    AccessCheck::setHook([&](const QString &business, int key, HYXEntity *entity) {
        // entity is null when allows is called without a record, so "none" marks the two-argument
        // form.
        asked << QStringLiteral("%1 %2 %3").arg(business).arg(key).arg(entity == &record ? "record" : "none");
        return key == 3;
    });
    QVERIFY(AccessCheck::allows(QStringLiteral("Sales"), 3));
    QVERIFY(!AccessCheck::allows(QStringLiteral("Sales"), 4, &record));
    QVERIFY(AccessCheck::allows(QStringLiteral("Sales"), 3, &record));
    // The list shows the hook is asked once per allows call, in call order, with no earlier answer
    // reused.
    QCOMPARE(asked, (QStringList {"Sales 3 none", "Sales 4 record", "Sales 3 record"}));
}

void TestAccessCheck::loadReadsAgainAndChecks_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("readError");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("granted") << true << QString() << true << true << QStringList();
    // The refusal is the hook's to show.
    QTest::newRow("refused") << true << QString() << false << false << QStringList();
    QTest::newRow("gone") << false << QString() << true << false
                          << QStringList {QStringLiteral("Error: Can not find entity with id: 5")};
    QTest::newRow("read failed") << false << QStringLiteral("server down") << true << false
                                 << QStringList {QStringLiteral("Error: server down"),
                                                 QStringLiteral("Error: Can not find entity with id: 5")};
}

void TestAccessCheck::loadReadsAgainAndChecks()
{
    QFETCH(bool, found);
    QFETCH(QString, readError);
    QFETCH(bool, granted);
    QFETCH(bool, loaded);
    QFETCH(QStringList, boxes);

    HYXBusinessLogic business;
    business.setName(QStringLiteral("Sales"));
    // An error an earlier call left is not this read's.
    business.addError(QStringLiteral("earlier"), QStringLiteral("stale"));
    QList<HYXEntity *> checked;
    AccessCheck::setHook([&](const QString &, int key, HYXEntity *record) {
        checked << record;
        // Grants only for key 7, the permission key passed to load, so a hook handed the record id
        // or another value refuses even the "granted" row.
        return key == 7 && granted;
    });
    int readId = 0;
    MessageBoxAnswers answers;
    // Arguments are no parent, the business logic, permission key 7 and record id 5; the reader
    // returns a new entity when found and null otherwise.
    const std::unique_ptr<HYXEntity> record = RecordAccess::load(nullptr, &business, 7, 5, [&](int id) -> HYXEntity * {
        readId = id;
        if (!readError.isEmpty())
            business.addError(QStringLiteral("find"), readError);
        return found ? new HYXEntity : nullptr;
    });
    QCOMPARE(readId, 5);
    QCOMPARE(bool(record), loaded);
    // The hook runs only when a record was read; a missing record never reaches it.
    QCOMPARE(checked.size(), found ? 1 : 0);
    if (record)
        QCOMPARE(checked.first(), record.get());
    QCOMPARE(answers.texts(), boxes);
    // Both the stale "earlier" error and any error raised during the read must be cleared by load.
    QVERIFY(!business.hasErrors());
}

QTEST_MAIN(TestAccessCheck)
#include "tst_accesscheck.moc"
