/*
 * Checks that PlacedFactories<QString> hands back its entries sorted by place, whatever order they
 * were added in. It also checks that an add whose place or name is already held is refused with a
 * warning, and that the first entry then stays. Each entry is added with a name, a place and a
 * payload; names() gives the names and inOrder() gives the entries with their make payloads, both
 * in place order.
 */
#include "placedfactories.h"

#include <QtTest>

using Names = PlacedFactories<QString>;

// The modules add their factories in any order; a registry builds them by
// their places, and a place or a name is given only once.
class TestPlacedFactories : public QObject
{
    Q_OBJECT

private slots:
    void builtByPlace_data();
    void builtByPlace();
    void takenPlaceOrNameRefused_data();
    void takenPlaceOrNameRefused();
};

void TestPlacedFactories::builtByPlace_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<QStringList>("built");
    // In "later module fills a gap", bank at 30 is added before images at 20, yet both outputs
    // must still read satuan, images, bank.
    QTest::newRow("added in order") << QStringList {"satuan", "images", "bank"} << QList<int> {10, 20, 30}
                                    << QStringList {"satuan", "images", "bank"};
    QTest::newRow("later module fills a gap") << QStringList {"satuan", "bank", "images"} << QList<int> {10, 30, 20}
                                              << QStringList {"satuan", "images", "bank"};
    QTest::newRow("upper module first") << QStringList {"item", "satuan"} << QList<int> {110, 10}
                                        << QStringList {"satuan", "item"};
    QTest::newRow("nothing added") << QStringList() << QList<int>() << QStringList();
}

void TestPlacedFactories::builtByPlace()
{
    QFETCH(QStringList, added);
    QFETCH(QList<int>, places);
    QFETCH(QStringList, built);
    Names names("test");
    for (int i = 0; i < added.size(); ++i)
        names.add(added.at(i), places.at(i), added.at(i).toUpper());
    QCOMPARE(names.names(), built);
    QStringList made;
    for (const Names::Entry &entry : names.inOrder())
        made << entry.make;
    QCOMPARE(made.join(QLatin1Char(',')), built.join(QLatin1Char(',')).toUpper());
}

void TestPlacedFactories::takenPlaceOrNameRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("place");
    // Satuan holds place 10 and name satuan, so "place taken" collides on the place alone and
    // "name taken" collides on the name alone.
    QTest::newRow("place taken") << "images" << 10;
    QTest::newRow("name taken") << "satuan" << 20;
}

void TestPlacedFactories::takenPlaceOrNameRefused()
{
    QFETCH(QString, name);
    QFETCH(int, place);
    Names names("test");
    names.add(QStringLiteral("satuan"), 10, QStringLiteral("first"));
    // Set before the refused add; the test also fails unless a warning matching "is taken by" is
    // actually emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is taken by")));
    names.add(name, place, QStringLiteral("second"));
    QCOMPARE(names.names(), QStringList {"satuan"});
    QCOMPARE(names.inOrder().first().make, QStringLiteral("first"));
}

QTEST_MAIN(TestPlacedFactories)
#include "tst_placedfactories.moc"
