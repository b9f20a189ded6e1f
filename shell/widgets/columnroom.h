#ifndef COLUMNROOM_H
#define COLUMNROOM_H

#include <QObject>

class QEvent;
class QTableView;

// The columns of a list share the width of its view. A list wider than its
// view takes back the room its columns have beyond what they need (the
// screens' generous widths), from the names before the others. When that is
// not enough, the names and descriptions give up more, down to a few
// characters: a name cut so ends in "..." and shows whole in its tooltip.
// Numbers, codes, dates, statuses and amounts keep what they need; what
// then still does not fit waits behind the scroll bar. The view fits its
// columns again whenever its width changes.
class ColumnRoom : public QObject
{
    Q_OBJECT

public:
    // Fits the view's columns into it now and whenever its width changes.
    static void watch(QTableView *view);
    static void fitIntoView(QTableView *view);
    // A dialog whose list lacks the room to show its texts whole, names cut
    // to their least, widens by what the list lacks, within its screen and
    // about its centre. The program's window keeps its size: there, what
    // does not fit waits behind the scroll bar.
    static void widenDialogFor(QTableView *view);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif
