/*
 * A table view that sorts through its header from construction and turns a plain Tab into a jump
 * to a chosen widget instead of walking the cells.
 */
#include "hyxtableview.h"

#include "sortedcolumnheader.h"

#include <QKeyEvent>

HYXTableView::HYXTableView(QWidget *parent)
    : QTableView(parent)
{
    // From the start: a grid's page follows the header's sorting.
    setHorizontalHeader(new SortedColumnHeader(this));
}

void HYXTableView::keyPressEvent(QKeyEvent *event)
{
    const bool plainTab = event->key() == Qt::Key_Tab
        && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!plainTab) {
        QTableView::keyPressEvent(event);
        return;
    }
    // When that widget is gone, Tab is still consumed, so the focus stays in the grid.
    if (m_nextFocusWidget)
        m_nextFocusWidget->setFocus(Qt::OtherFocusReason);
    event->accept();
}
