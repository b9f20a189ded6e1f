#include "hyxtableview.h"

#include <QKeyEvent>

HYXTableView::HYXTableView(QWidget *parent)
    : QTableView(parent)
{
}

void HYXTableView::keyPressEvent(QKeyEvent *event)
{
    const bool plainTab = event->key() == Qt::Key_Tab
        && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!plainTab) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (m_nextFocusWidget)
        m_nextFocusWidget->setFocus(Qt::OtherFocusReason);
    event->accept();
}
