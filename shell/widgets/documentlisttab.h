#ifndef DOCUMENTLISTTAB_H
#define DOCUMENTLISTTAB_H

#include "appmessagebox.h"
#include "entitylisttab.h"
#include "hyxbusinesslogic.h"
#include "listpager.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>

#include <type_traits>

// A list of documents that grow without bound (purchase orders, purchases,
// credit notes, supplier payments): a date range (this month at first), a choice such as
// the status, a supplier code and a text in a chosen field, read a page at a
// time, newest first, with the count of the whole filter. Clear Search goes
// back to this month and the first entries. A screen fills its choices and
// reads its documents; the rest is here.
class DocumentListTab : public EntityListTab
{
    Q_OBJECT

protected:
    struct FilterWidgets
    {
        QDateEdit *from = nullptr;
        QDateEdit *to = nullptr;
        QComboBox *choice = nullptr;
        QComboBox *searchIn = nullptr;
        QLineEdit *supplier = nullptr;
        QAbstractButton *clear = nullptr;
        QAbstractButton *more = nullptr;
    };

    using EntityListTab::EntityListTab;

    // Fills the choices, clears the filter and loads the first page; the
    // screen calls it once its form is set up.
    void setUpDocumentList(const FilterWidgets &filter, const Widgets &widgets);

    // A text of a choice and the value it sends.
    using Choice = QPair<QString, int>;
    // The entries of the choice (status, payment type; "All" first) and of
    // the field searched in, each translated in the screen's own context.
    virtual QList<Choice> choices() const = 0;
    virtual QList<Choice> searchChoices() const = 0;
    // What the filter widgets hold, the texts lower-cased, in a screen's
    // filter; the choice (status, payment type) goes in its field.
    template<class F> F currentFilter(const QString &text, int F::*choiceField) const
    {
        F filter;
        filter.fromDate = m_filter.from->date();
        filter.toDate = m_filter.to->date();
        filter.*choiceField = m_filter.choice->currentData().toInt();
        filter.searchText = text;
        filter.searchIn = m_filter.searchIn->currentData().toInt();
        filter.supplierCode = m_filter.supplier->text().trimmed().toLower();
        return filter;
    }

    // A new model of the screen over the first page of rows that find reads
    // with the filter and the pager's criteria (the filter's page); the
    // failure of a later page is shown at once (the first one's by the list).
    template<class Model, class F, class Find> HYXEntityModel *firstPageModel(const F &filter, Find find)
    {
        using Row = std::remove_pointer_t<typename decltype(find(filter))::value_type>;
        return new Model(firstPage<Row>(filter, find), nullptr);
    }

    void listShown() override;
    QList<int> selectedRecordIds() const override;
    qint64 listCount() const override;
    // The choices again in the new language, the entries chosen kept.
    void retranslate() override;

private:
    template<class Row, class F, class Find> QList<Row *> firstPage(const F &filter, Find find)
    {
        return m_pager->firstPage<Row>([this, filter, find](HYXPaging *page) {
            F paged = filter;
            paged.page = page;
            const bool later = page->hasAfter();
            business()->clearErrors();
            const QList<Row *> found = find(paged);
            if (later && business()->hasErrors())
                AppMessageBox::critical(this, tr("Error"), business()->errorString());
            return found;
        });
    }

    void fillChoices();
    void clearFilter();

    FilterWidgets m_filter;
    QLineEdit *m_text = nullptr;
    ListPager *m_pager = nullptr;
};

#endif
