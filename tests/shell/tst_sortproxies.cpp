/*
 * Tests how two sort proxies order a single column: HYXSortFilterProxyModel (Framework) and its
 * subclass AppSortFilterProxyModel (Application). In each case the column's type decides how the
 * display texts are compared: as integers, plain text, money amounts, date-times or elapsed-time
 * phrases. Cases set the locale and date format in AppContext before building the model, and
 * cleanup resets both and clears memory, so no case inherits another's settings. Some expected
 * orders are fixed tables. Others are built from texts that AppEntityModel itself writes, so
 * anything the application renders must sort back by its value.
 */
#include "appcontext.h"
#include "appentitymodel.h"
#include "appsortfilterproxymodel.h"
#include "hyxsortfilterproxymodel.h"
#include "sampleentities.h"

#include <QtTest>

#include <memory>

namespace {

// One column of the given type over sample entities; each shows its Name.
class CellModel : public AppEntityModel
{
public:
    // Each cell becomes one EntitySample, parented to the AppContext entity parent and named after
    // the cell. The column type passed in is what the proxies read to choose a comparison.
    CellModel(int type, const QStringList &cells)
    {
        addColumn(type, QStringLiteral("Cell"));
        QList<HYXEntity *> rows;
        for (const QString &cell : cells) {
            auto sample = new EntitySample(AppContext::instance()->getEntityParent());
            sample->setName(cell);
            rows.append(sample);
        }
        setEntities(rows);
    }
    ~CellModel() override { clear(); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto sample = qobject_cast<EntitySample *>(entityAt(index.row()));
        // Only display text is answered. The proxies must therefore sort from the text alone,
        // unless a subclass supplies SortValueRole.
        if (role != Qt::DisplayRole || !sample)
            return QVariant();
        return sample->getName();
    }
};

// Date-time cells whose texts cannot be read back; the model gives each
// value for sorting.
class ValueModel : public CellModel
{
public:
    ValueModel(const QStringList &cells, const QList<QDateTime> &values)
        : CellModel(QVariant::DateTime, cells)
        , m_values(values)
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Gives the row's QDateTime for sorting. A row past the end of m_values gets an invalid
        // QDateTime.
        if (role == SortValueRole)
            return m_values.value(index.row());
        return CellModel::data(index, role);
    }

private:
    QList<QDateTime> m_values;
};

enum Proxy { Framework, Application };

// Both proxies are handed back through the base-class pointer, so the same test body drives either
// one.
std::unique_ptr<HYXSortFilterProxyModel> makeProxy(Proxy kind)
{
    if (kind == Application)
        return std::make_unique<AppSortFilterProxyModel>();
    return std::make_unique<HYXSortFilterProxyModel>();
}

// Sorts column 0 of the proxy and reads the display texts back in the proxy's order.
QStringList sortedCells(QSortFilterProxyModel &proxy, Qt::SortOrder order = Qt::AscendingOrder)
{
    proxy.sort(0, order);
    QStringList cells;
    for (int row = 0; row < proxy.rowCount(); ++row)
        cells.append(proxy.index(row, 0).data().toString());
    return cells;
}

} // namespace

// Needed so Proxy can be used as a QTest data column.
Q_DECLARE_METATYPE(Proxy)

class TestSortProxies : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void ordering_data();
    void ordering();
    void descendingIsTheReverse();
    void emptySourceComparesNothing_data();
    void emptySourceComparesNothing();
    void moneyTextsOfTheModelSortByAmount_data();
    void moneyTextsOfTheModelSortByAmount();
    void datesOfTheModelSortByTime_data();
    void datesOfTheModelSortByTime();
    void elapsedTextsOfTheModelSortByAge();
    void datesSortByTheModelsValue_data();
    void datesSortByTheModelsValue();
};

void TestSortProxies::cleanup()
{
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->setDateFormat(QString());
    AppContext::instance()->clearMemory();
}

void TestSortProxies::ordering_data()
{
    QTest::addColumn<Proxy>("proxy");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("expected");

    // Money uses the model's own type id. QVariant::Time marks columns of elapsed-time phrases.
    const int money = HYXEntityModel::moneyType();
    const int integer = QVariant::Int;
    const int text = QVariant::String;
    const int dateTime = QVariant::DateTime;
    const int elapsed = QVariant::Time;
    const QString dmy = QStringLiteral("d MMM yyyy");

    for (Proxy kind : {Framework, Application}) {
        const QByteArray name = kind == Framework ? "framework: " : "application: ";
        QTest::newRow(name + "int 9 before 10")
            << kind << integer << "en_US" << dmy << QStringList {"10", "9", "100", "-1"}
            << QStringList {"-1", "9", "10", "100"};
        // Text columns compare as strings, so "10" comes before "9".
        QTest::newRow(name + "text 10 before 9")
            << kind << text << "en_US" << dmy << QStringList {"9", "10", "b", "A"} << QStringList {"10", "9", "A", "b"};
        QTest::newRow(name + "money 1,500 after 250")
            << kind << money << "en_US" << dmy << QStringList {"1,500", "250"} << QStringList {"250", "1,500"};
        // Parentheses and a leading minus both mark a negative amount, and grouping commas are
        // ignored, so "(Rp5.00)" sorts as -5 after "-Rp7.00".
        QTest::newRow(name + "money currency texts")
            << kind << money << "en_US" << dmy
            << QStringList {"Rp1,500.00", "Rp250.00", "(Rp5.00)", "Rp12.50", "-Rp7.00", "Rp1,000,000.00"}
            << QStringList {"-Rp7.00", "(Rp5.00)", "Rp12.50", "Rp250.00", "Rp1,500.00", "Rp1,000,000.00"};
        // Under id_ID, dots group thousands and the comma marks decimals, so "Rp1.500,00" is 1500.
        QTest::newRow(name + "money dot grouping")
            << kind << money << "id_ID" << dmy << QStringList {"Rp1.500,00", "Rp250,00", "Rp-5,00", "Rp1.000.000"}
            << QStringList {"Rp-5,00", "Rp250,00", "Rp1.500,00", "Rp1.000.000"};
        QTest::newRow(name + "money code and amount")
            << kind << money << "id_ID" << dmy << QStringList {"IDR 1500.5", "IDR 250", "IDR 1500"}
            << QStringList {"IDR 250", "IDR 1500", "IDR 1500.5"};
        // Texts with no amount in them sort before any amount.
        QTest::newRow(name + "money without an amount first")
            << kind << money << "en_US" << dmy << QStringList {"Rp3.00", "", "n/a", "Rp1.00"}
            << QStringList {"", "n/a", "Rp1.00", "Rp3.00"};
        // "yesterday" falls between 23 hours and 2 days, and a negative age comes before
        // everything else.
        QTest::newRow(name + "elapsed by age")
            << kind << elapsed << "en_US" << dmy
            << QStringList {"2 days",   "1 minute", "44 minutes", "yesterday",  "1 hour",  "30 seconds", "1 year",
                            "2 months", "23 hours", "1 second",   "-5 seconds", "2 years", "1 month"}
            << QStringList {"-5 seconds", "1 second", "30 seconds", "1 minute", "44 minutes", "1 hour", "23 hours",
                            "yesterday",  "2 days",   "1 month",    "2 months", "1 year",     "2 years"};
    }
    // The framework proxy reads day-month-year with hours, minutes and seconds whatever format is
    // configured, so 31-1-2016 comes before 1-2-2016.
    QTest::newRow("framework: fixed date pattern")
        << Framework << dateTime << "en_US" << dmy
        << QStringList {"1-2-2016 0:0:0", "31-1-2016 0:0:0", "1-2-2016 13:5:0"}
        << QStringList {"31-1-2016 0:0:0", "1-2-2016 0:0:0", "1-2-2016 13:5:0"};
    // A text the framework cannot read as a date sorts before one it can.
    QTest::newRow("framework: other date texts first")
        << Framework << dateTime << "en_US" << dmy << QStringList {"1-2-2016 0:0:0", "2 Feb 2016"}
        << QStringList {"2 Feb 2016", "1-2-2016 0:0:0"};
    // The application proxy parses with the configured format and the locale's month names.
    QTest::newRow("application: configured format")
        << Application << dateTime << "en_US" << dmy << QStringList {"2 Feb 2016", "31 Jan 2016", "1 Mar 2015"}
        << QStringList {"1 Mar 2015", "31 Jan 2016", "2 Feb 2016"};
    QTest::newRow("application: Indonesian month names")
        << Application << dateTime << "id_ID" << dmy << QStringList {"2 Mei 2016", "31 Jan 2016", "5 Agu 2015"}
        << QStringList {"5 Agu 2015", "31 Jan 2016", "2 Mei 2016"};
    QTest::newRow("application: numeric format")
        << Application << dateTime << "en_US"
        << "dd/MM/yyyy HH:mm" << QStringList {"02/02/2016 08:00", "31/01/2016 23:59", "02/02/2016 07:30"}
        << QStringList {"31/01/2016 23:59", "02/02/2016 07:30", "02/02/2016 08:00"};
}

void TestSortProxies::ordering()
{
    QFETCH(Proxy, proxy);
    QFETCH(int, type);
    QFETCH(QString, locale);
    QFETCH(QString, dateFormat);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, expected);

    AppContext::instance()->setLocale(locale);
    AppContext::instance()->setDateFormat(dateFormat);
    CellModel model(type, cells);
    const std::unique_ptr<HYXSortFilterProxyModel> sorter = makeProxy(proxy);
    sorter->setSourceModel(&model);

    QCOMPARE(sortedCells(*sorter), expected);
}

void TestSortProxies::descendingIsTheReverse()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    CellModel model(HYXEntityModel::moneyType(), {"Rp20.00", "Rp3.00", "Rp100.00"});
    AppSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QCOMPARE(sortedCells(proxy, Qt::DescendingOrder), (QStringList {"Rp100.00", "Rp20.00", "Rp3.00"}));
}

void TestSortProxies::emptySourceComparesNothing_data()
{
    QTest::addColumn<Proxy>("proxy");
    QTest::addColumn<int>("type");
    for (Proxy kind : {Framework, Application}) {
        const QByteArray name = kind == Framework ? "framework " : "application ";
        QTest::newRow(name + "int") << kind << int(QVariant::Int);
        QTest::newRow(name + "date") << kind << int(QVariant::DateTime);
        QTest::newRow(name + "money") << kind << HYXEntityModel::moneyType();
        QTest::newRow(name + "text") << kind << int(QVariant::String);
    }
}

void TestSortProxies::emptySourceComparesNothing()
{
    QFETCH(Proxy, proxy);
    QFETCH(int, type);

    CellModel model(type, {});
    const std::unique_ptr<HYXSortFilterProxyModel> sorter = makeProxy(proxy);
    sorter->setSourceModel(&model);
    // An empty model gives only invalid indexes. Neither order is less, so they compare as equal.
    QVERIFY(!sorter->lessThan(model.index(0, 0), model.index(1, 0)));
    QVERIFY(!sorter->lessThan(model.index(1, 0), model.index(0, 0)));
}

void TestSortProxies::moneyTextsOfTheModelSortByAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("id_ID") << "id_ID";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("fr_FR") << "fr_FR";
}

// The texts that AppEntityModel::moneyToString makes, whatever the locale.
void TestSortProxies::moneyTextsOfTheModelSortByAmount()
{
    QFETCH(QString, locale);
    AppContext::instance()->setLocale(locale);
    // The amounts are all distinct, so indexOf below maps each sorted amount back to exactly one
    // rendered text.
    const QList<double> amounts = {1500, -20.5, 250, 1234567.89, 0, 12.5, 99999, -1500};
    AppEntityModel renderer;
    QStringList cells;
    for (double amount : amounts) {
        Money money(nullptr, amount, QStringLiteral("USD"));
        cells.append(renderer.moneyToString(&money));
    }
    QList<double> ascending = amounts;
    std::sort(ascending.begin(), ascending.end());
    QStringList expected;
    for (double amount : ascending)
        expected.append(cells.at(amounts.indexOf(amount)));

    CellModel model(HYXEntityModel::moneyType(), cells);
    // Both proxies must agree on the texts the model writes.
    for (Proxy kind : {Framework, Application}) {
        const std::unique_ptr<HYXSortFilterProxyModel> sorter = makeProxy(kind);
        sorter->setSourceModel(&model);
        QCOMPARE(sortedCells(*sorter), expected);
    }
}

void TestSortProxies::datesOfTheModelSortByTime_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("en_US short months") << "en"
                                        << "en_US"
                                        << "d MMM yyyy";
    QTest::newRow("id_ID short months") << "id"
                                        << "id_ID"
                                        << "d MMM yyyy";
    QTest::newRow("id_ID long months") << "id"
                                       << "id_ID"
                                       << "dddd, d MMMM yyyy";
    QTest::newRow("de_DE numeric") << "en"
                                   << "de_DE"
                                   << "dd.MM.yyyy";
    // The names are the language's, whatever locale the restaurant keeps.
    QTest::newRow("Indonesian screens, en_US") << "id"
                                               << "en_US"
                                               << "dd MMM yyyy";
    QTest::newRow("English screens, id_ID") << "en"
                                            << "id_ID"
                                            << "dddd, d MMMM yyyy";
}

// Every month of a year, as AppEntityModel::dateToString writes it.
void TestSortProxies::datesOfTheModelSortByTime()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, format);
    // The default locale is restored before QCOMPARE, because a failing compare returns at once
    // and would leave the changed default for later cases.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    AppContext::instance()->setLocale(locale);
    AppContext::instance()->setDateFormat(format);
    AppEntityModel renderer;
    QStringList chronological;
    for (int month = 1; month <= 12; ++month)
        chronological.append(renderer.dateToString(QDate(2016, month, 29 - month)));
    QStringList cells = chronological;
    // Reversing the list and swapping two entries makes the input neither sorted nor simply
    // backwards.
    std::reverse(cells.begin(), cells.end());
    std::swap(cells[2], cells[7]);

    CellModel model(QVariant::DateTime, cells);
    AppSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    const QStringList sorted = sortedCells(proxy);
    QLocale::setDefault(before);
    QCOMPARE(sorted, chronological);
}

void TestSortProxies::elapsedTextsOfTheModelSortByAge()
{
    AppEntityModel renderer;
    // Capturing now once gives every text the same reference time. The ages in seconds are all
    // distinct, ranging from 3 seconds to 400 days.
    const QDateTime now = QDateTime::currentDateTime();
    const QList<qint64> ages = {400 * 86400, 3, 90, 3600 * 5, 2800, 86400 + 5, 86400 * 3, 86400 * 45, 59, 800};
    QStringList cells;
    for (qint64 age : ages)
        cells.append(renderer.timeAgoText(now.addSecs(-age)));
    QList<qint64> ascending = ages;
    std::sort(ascending.begin(), ascending.end());
    QStringList expected;
    for (qint64 age : ascending)
        expected.append(cells.at(ages.indexOf(age)));

    CellModel model(QVariant::Time, cells);
    AppSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QCOMPARE(sortedCells(proxy), expected);
}

void TestSortProxies::datesSortByTheModelsValue_data()
{
    QTest::addColumn<Proxy>("proxy");
    QTest::addColumn<QString>("dateFormat");
    for (Proxy kind : {Framework, Application}) {
        const QByteArray name = kind == Framework ? "framework: " : "application: ";
        QTest::newRow(name + "month names") << kind << QStringLiteral("d MMM yyyy");
        QTest::newRow(name + "other format configured") << kind << QStringLiteral("yyyy");
    }
}

void TestSortProxies::datesSortByTheModelsValue()
{
    QFETCH(Proxy, proxy);
    QFETCH(QString, dateFormat);
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    AppContext::instance()->setDateFormat(dateFormat);
    // By text: 1 Mar 2015, 2 Feb 2016, 31 Jan 2016; by time the other way round.
    ValueModel model({"2 Feb 2016", "31 Jan 2016", "1 Mar 2015", "no date"},
                     {QDateTime(QDate(2016, 2, 2), QTime(8, 0)), QDateTime(QDate(2016, 1, 31), QTime(23, 0)),
                      QDateTime(QDate(2015, 3, 1), QTime(9, 0)), QDateTime()});
    const std::unique_ptr<HYXSortFilterProxyModel> sorter = makeProxy(proxy);
    sorter->setSourceModel(&model);
    QCOMPARE(sortedCells(*sorter), (QStringList {"no date", "1 Mar 2015", "31 Jan 2016", "2 Feb 2016"}));
    QCOMPARE(sortedCells(*sorter, Qt::DescendingOrder),
             (QStringList {"2 Feb 2016", "31 Jan 2016", "1 Mar 2015", "no date"}));
}

QTEST_MAIN(TestSortProxies)
#include "tst_sortproxies.moc"
