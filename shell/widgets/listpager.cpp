/*
 * Pages a list: readFirstPage restarts the paging and runs the stored loader, showIn names the
 * model, and loadMore appends each later page to it, on the More button or on scrolling to the
 * bottom. Each read updates m_ended and the button's enabled state.
 */
#include "listpager.h"

#include "hyxentitymodel.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTableView>

ListPager::ListPager(QTableView *view, QAbstractButton *more, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_more(more)
{
    m_paging.setPageRows(PageRows);
    if (m_more) {
        m_more->setEnabled(false);
        connect(m_more, &QAbstractButton::clicked, this, &ListPager::loadMore);
    }
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &ListPager::scrolled);
}

void ListPager::setPageRows(int rows)
{
    m_paging.setPageRows(rows);
}

QList<HYXEntity *> ListPager::readFirstPage()
{
    m_paging.restart();
    // Clears the previous model, so that no page can load into it before showIn names the new one.
    m_model = nullptr;
    m_loading = true;
    const QList<HYXEntity *> rows = m_loader(&m_paging);
    m_loading = false;
    m_loaded = rows.size();
    m_ended = m_paging.atEnd() || rows.isEmpty();
    showState();
    return rows;
}

void ListPager::showIn(HYXEntityModel *model)
{
    m_model = model;
}

void ListPager::loadMore()
{
    // A page appended moves the scroll bar, which must not load another.
    if (m_loading || atEnd() || !m_model || !m_loader)
        return;
    m_loading = true;
    const QList<HYXEntity *> rows = m_loader(&m_paging);
    m_loading = false;
    if (m_model) {
        m_model->appendEntities(rows);
    } else {
        // The screen dropped its list meanwhile: nobody takes the rows.
        qDeleteAll(rows);
    }
    m_loaded += rows.size();
    m_ended = m_paging.atEnd() || rows.isEmpty();
    showState();
    emit pageAppended(rows.size());
}

qint64 ListPager::total() const
{
    // A negative total means the count failed; after 250 rows loaded with a total of -1, total()
    // gives 250.
    return m_paging.getTotal() < 0 ? m_loaded : m_paging.getTotal();
}

void ListPager::showState()
{
    if (m_more)
        m_more->setEnabled(!atEnd());
}

void ListPager::scrolled(int value)
{
    const QScrollBar *bar = m_view->verticalScrollBar();
    // A list too short to scroll has a maximum of 0, so value > 0 keeps it from loading on every
    // change.
    if (value > 0 && value == bar->maximum())
        loadMore();
}
