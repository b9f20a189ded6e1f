/*
 * Holds the shared parts of a paged document list: setup stores the filter widgets, makes the
 * pager, fills and clears the filter, wires Clear Search to clear and refresh, then sets up the
 * list. The pager supplies the shown rows and the whole count.
 */
#include "documentlisttab.h"

#include "currentmonth.h"

#include <QAbstractButton>

void DocumentListTab::setUpDocumentList(const FilterWidgets &filter, const Widgets &widgets)
{
    m_filter = filter;
    m_text = widgets.filter;
    m_pager = new ListPager(widgets.view, filter.more, this);
    fillChoices();
    // The choices must be filled before clearFilter, which selects the first entry of each box.
    clearFilter();
    connect(filter.clear, &QAbstractButton::clicked, this, [this]() {
        clearFilter();
        refresh();
    });
    setUpList(widgets);
}

void DocumentListTab::fillChoices()
{
    const auto fill = [](QComboBox *box, const QList<Choice> &entries) {
        box->clear();
        for (const Choice &entry : entries)
            box->addItem(entry.first, entry.second);
    };
    fill(m_filter.choice, choices());
    fill(m_filter.searchIn, searchChoices());
}

void DocumentListTab::clearFilter()
{
    showCurrentMonth(m_filter.from, m_filter.to);
    m_text->clear();
    m_filter.supplier->clear();
    m_filter.searchIn->setCurrentIndex(0);
    m_filter.choice->setCurrentIndex(0);
}

void DocumentListTab::listShown()
{
    m_pager->showIn(model());
}

QList<int> DocumentListTab::selectedRecordIds() const
{
    return selectedEntityIds(widgets().view, model());
}

qint64 DocumentListTab::listCount() const
{
    return m_pager->total();
}

void DocumentListTab::retranslate()
{
    // The indexes are kept because fillChoices clears and refills the boxes, which would otherwise
    // leave each box on its first entry.
    const int choice = m_filter.choice->currentIndex();
    const int searchIn = m_filter.searchIn->currentIndex();
    fillChoices();
    m_filter.choice->setCurrentIndex(choice);
    m_filter.searchIn->setCurrentIndex(searchIn);
    EntityListTab::retranslate();
}
