#ifndef PURCHASINGLIST_H
#define PURCHASINGLIST_H

#include "listscreendriver.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QtTest>

// A purchasing list screen opened from its tab factory and read as a
// storekeeper reads it: the numbers listed, in their order, and the count.
class PurchasingList
{
public:
    explicit PurchasingList(const QString &tabClass)
        : m_class(tabClass)
    {
    }

    QWidget *open()
    {
        tab = ListScreen::openTab(m_class);
        return tab;
    }

    // The screen for the ListScreen driver: "0002" narrows it to one row.
    ListScreen::Screen screen() const
    {
        ListScreen::Screen s;
        s.name = m_class;
        const QString tabClass = m_class;
        s.open = [tabClass] { return ListScreen::openTab(tabClass); };
        s.filter = QStringLiteral("0002");
        s.filtered = 1;
        return s;
    }

    template<class T> T *child(const char *name) const { return tab->findChild<T *>(QLatin1String(name)); }
    QTableView *table() const { return child<QTableView>("tbl"); }
    QString count() const { return child<QLabel>("lblCount")->text(); }

    QStringList listed() const
    {
        QStringList numbers;
        QAbstractItemModel *model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            numbers << model->index(row, 0).data().toString();
        return numbers;
    }

    void search() const { QTest::mouseClick(child<QPushButton>("btnSearch"), Qt::LeftButton); }

    QPointer<QWidget> tab;

private:
    QString m_class;
};

#endif
