#ifndef HYXTABLEVIEW_H
#define HYXTABLEVIEW_H

#include <QPointer>
#include <QTableView>

// The line grid of document forms: Tab leaves the grid for a chosen widget
// instead of walking the cells. Its header (SortedColumnHeader) is there
// from the start.
class HYXTableView : public QTableView
{
    Q_OBJECT

public:
    explicit HYXTableView(QWidget *parent = nullptr);

    // Not owned; null when the widget is gone.
    QWidget *nextFocusWidget() const { return m_nextFocusWidget; }
    void setNextFocusWidget(QWidget *widget) { m_nextFocusWidget = widget; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_nextFocusWidget;
};

#endif
