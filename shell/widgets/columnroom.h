#ifndef COLUMNROOM_H
#define COLUMNROOM_H

#include <QObject>

class QEvent;
class QTableView;

// The columns of a list share the width of its view. A list wider than its
// view takes back the room its columns have beyond what they need (the
// screens' generous widths), from the text columns before the others. When
// its amounts would still wait behind the scroll bar, the columns before
// them give up more, the text columns first, down to a few characters: a
// name or a title cut so ends in "..." and shows whole in its tooltip. An
// amount keeps what it needs. The view fits its columns again whenever its width changes.
class ColumnRoom : public QObject
{
    Q_OBJECT

public:
    // Fits the view's columns into it now and whenever its width changes.
    static void watch(QTableView *view);
    static void fitIntoView(QTableView *view);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif
