#ifndef LISTPAGER_H
#define LISTPAGER_H

#include "hyxpaging.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class HYXEntity;
class HYXEntityModel;
class QAbstractButton;
class QTableView;

// Shows a list over documents that grow without bound a page at a time (the
// paging by key of hyxpaging.h): the first page when the screen searches,
// the next one when the user presses the screen's "More" button or scrolls
// to the end of the list, until the rows end. The screen hands firstPage a
// loader that reads one page through its business object with the pager's
// criteria (and shows what failed), shows the rows it returns in a new
// model of its own and gives that model to showIn; later pages are appended
// to it, so the rows already shown, their selection and their sort stay.
// The count a screen shows is total(): the rows of the whole filter,
// counted by the server with the first page, not the rows loaded.
class ListPager : public QObject
{
    Q_OBJECT

public:
    // Rows a page holds unless setPageRows says otherwise.
    static constexpr int PageRows = 100;

    // The "More" button is enabled while rows are left to load.
    ListPager(QTableView *view, QAbstractButton *more, QObject *parent);

    // A new search from the first page: the rows the loader reads.
    template<class Row, class Load> QList<Row *> firstPage(Load load)
    {
        m_loader = [load](HYXPaging *paging) {
            const QList<Row *> rows = load(paging);
            return QList<HYXEntity *>(rows.cbegin(), rows.cend());
        };
        const QList<HYXEntity *> rows = readFirstPage();
        QList<Row *> typed;
        typed.reserve(rows.size());
        for (HYXEntity *row : rows)
            typed.append(static_cast<Row *>(row));
        return typed;
    }
    // The model that shows the first page; the next pages go into it.
    void showIn(HYXEntityModel *model);
    // Reads the next page into the model, unless the rows have ended.
    void loadMore();

    // Whether every row of the filter is loaded (a page that brought no row
    // ends the list too).
    bool atEnd() const { return m_ended; }
    // The rows of the whole filter; the rows loaded when the count failed.
    qint64 total() const;
    int pageRows() const { return m_paging.getLimit(); }
    void setPageRows(int rows);

signals:
    // A later page was appended with that many rows.
    void pageAppended(int rows);

private:
    QList<HYXEntity *> readFirstPage();
    void showState();
    void scrolled(int value);

    QTableView *m_view;
    QPointer<QAbstractButton> m_more;
    QPointer<HYXEntityModel> m_model;
    HYXPaging m_paging;
    std::function<QList<HYXEntity *>(HYXPaging *)> m_loader;
    int m_loaded = 0;
    bool m_ended = false;
    bool m_loading = false;
};

#endif
