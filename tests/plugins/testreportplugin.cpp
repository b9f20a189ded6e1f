/*
 * Serves as a test reports plug-in: createTab turns a known category key into a new
 * TestReportWidget titled in English, and setValue keeps every setting in arrival order.
 * receivedKeys, value and liveWidgets let a test read back what the host passed in and how many
 * report widgets still exist.
 */
#include "testreportplugin.h"

#include "testreportwidget.h"

#include <QMap>

QWidget *TestReportPlugin::createTab(const QString &key)
{
    // Keys are the category names the host asks for, and values are the widget titles; for example
    // "Kas" yields a widget titled "Cash Flow".
    static const QMap<QString, QString> titles = {
        {QStringLiteral("Master Data"), QStringLiteral("Master Data")},
        {QStringLiteral("Persediaan"), QStringLiteral("Inventory")},
        {QStringLiteral("Pembelian"), QStringLiteral("Purchases")},
        {QStringLiteral("Penjualan"), QStringLiteral("Sales")},
        {QStringLiteral("Kas"), QStringLiteral("Cash Flow")},
    };
    // An unknown category gets no widget, so the host sees a null tab.
    if (!titles.contains(key))
        return nullptr;
    // Each call builds a fresh widget, which raises the count that liveWidgets reports.
    return new TestReportWidget(titles.value(key));
}

void TestReportPlugin::setValue(const QString &key, const QString &value)
{
    // Appends rather than overwrites, so a key sent twice appears twice in receivedKeys.
    m_values.append(qMakePair(key, value));
}

QStringList TestReportPlugin::receivedKeys() const
{
    QStringList keys;
    for (const auto &entry : m_values)
        keys.append(entry.first);
    return keys;
}

QString TestReportPlugin::value(const QString &key) const
{
    // Returns the first value stored under the key; an unset key yields a null QString.
    for (const auto &entry : m_values) {
        if (entry.first == key)
            return entry.second;
    }
    return QString();
}

int TestReportPlugin::liveWidgets() const
{
    return TestReportWidget::alive();
}
