#ifndef PURCHASEDOCUMENTLISTTAB_H
#define PURCHASEDOCUMENTLISTTAB_H

#include "entitylisttab.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class HYXPaging;
class ListPager;
class QComboBox;
class QDateEdit;
class SupplierTextBox;

// Base of the purchasing lists (orders and purchases): a date range that
// opens on this month, a status, a supplier picked by code and a text
// looked for in the field chosen, Clear Search back to those defaults, and
// the rows read a page at a time, newest first, with "More" and the count
// of the whole filter. A list says only its choices, its rows and its form.
class PurchaseDocumentListTab : public EntityListTab
{
    Q_OBJECT

protected:
    struct FilterWidgets
    {
        QDateEdit *from = nullptr;
        QDateEdit *to = nullptr;
        QComboBox *status = nullptr;
        QComboBox *searchIn = nullptr;
        QLineEdit *supplier = nullptr;
        QAbstractButton *clear = nullptr;
        QAbstractButton *more = nullptr;
    };
    // A text of a choice and the value it sends.
    using Choice = QPair<QString, int>;

    PurchaseDocumentListTab(HYXBusinessLogic *business, const Permissions &permissions, QWidget *parent);

    // Sets up the filter and then the list (EntityListTab::setUpList).
    void setUpFilter(const FilterWidgets &filter, const Widgets &list);

    // The statuses offered ("All" first) and the fields the text is looked
    // for in, each translated in the screen's own context.
    virtual QList<Choice> statusChoices() const = 0;
    virtual QList<Choice> searchChoices() const = 0;

    // The filter of the list's finder from the widgets and the search text
    // (lower-cased); the supplier code is lower-cased too.
    template<class Filter> Filter filterFor(const QString &text) const
    {
        Filter filter;
        filter.fromDate = fromDate();
        filter.toDate = toDate();
        filter.status = chosenStatus();
        filter.searchText = text;
        filter.searchIn = chosenSearchIn();
        filter.supplierCode = supplierCode();
        return filter;
    }

    // The rows of the first page the finder reads with the filter and the
    // pager's criteria; a later page's failure is shown here, the first
    // page's by the list.
    template<class Row, class Filter, class Find> QList<Row *> firstPage(const Filter &filter, Find find)
    {
        const QList<HYXEntity *> rows = readFirstPage([filter, find](HYXPaging *page) {
            Filter paged = filter;
            paged.page = page;
            const QList<Row *> found = find(paged);
            return QList<HYXEntity *>(found.cbegin(), found.cend());
        });
        QList<Row *> typed;
        typed.reserve(rows.size());
        for (HYXEntity *row : rows)
            typed.append(static_cast<Row *>(row));
        return typed;
    }

    void listShown() override;
    QList<int> selectedRecordIds() const override;
    qint64 listCount() const override;
    // The choices again in the new language, the current ones kept.
    void retranslate() override;

private:
    QDate fromDate() const;
    QDate toDate() const;
    int chosenStatus() const;
    int chosenSearchIn() const;
    QString supplierCode() const;
    QList<HYXEntity *> readFirstPage(const std::function<QList<HYXEntity *>(HYXPaging *)> &find);
    void fillChoices();
    void clearFilter();

    FilterWidgets m_filter;
    QLineEdit *m_text = nullptr;
    ListPager *m_pager = nullptr;
    SupplierTextBox *m_supplierBox = nullptr;
};

#endif
