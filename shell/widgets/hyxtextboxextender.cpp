#include "hyxtextboxextender.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

HYXTextBoxExtender::HYXTextBoxExtender(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : QWidget(lineEdit)
    , m_business(business)
    , m_lineEdit(lineEdit)
    , m_popup(new QTreeWidget)
    , m_timer(new QTimer(this))
{
    // The box itself has nothing to show; it must not cover the line edit.
    hide();
    setUpPopup();
    m_popup->installEventFilter(this);
    m_lineEdit->installEventFilter(this);

    connect(m_popup, &QTreeWidget::itemClicked, this, &HYXTextBoxExtender::doneCompletion);
    m_timer->setSingleShot(true);
    m_timer->setInterval(SuggestDelayMs);
    connect(m_timer, &QTimer::timeout, this, &HYXTextBoxExtender::autoSuggest);
    // Only the user's edits search; text the program sets does not.
    connect(m_lineEdit, &QLineEdit::textEdited, m_timer, QOverload<>::of(&QTimer::start));
    connect(m_lineEdit, &QLineEdit::textEdited, this, [this](const QString &text) { m_typed = text; });
    connect(this, &HYXTextBoxExtender::onSearchComplete, this, &HYXTextBoxExtender::searchComplete);
}

HYXTextBoxExtender::~HYXTextBoxExtender()
{
    delete m_popup;
}

void HYXTextBoxExtender::setUpPopup()
{
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->setFocusProxy(m_lineEdit);
    m_popup->setMouseTracking(true);
    m_popup->setColumnCount(2);
    m_popup->setUniformRowHeights(true);
    m_popup->setRootIsDecorated(false);
    m_popup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popup->header()->hide();
}

void HYXTextBoxExtender::setColumnCount(int count)
{
    m_columnCount = count;
    m_popup->setColumnCount(count);
}

void HYXTextBoxExtender::setHeaderLabels(const QStringList &labels)
{
    m_popup->setHeaderLabels(labels);
    m_popup->header()->show();
}

void HYXTextBoxExtender::search(const QString &)
{
    emit onSearchComplete();
}

QVariant HYXTextBoxExtender::itemData(int, int)
{
    return QString();
}

QString HYXTextBoxExtender::selectedText()
{
    return m_selectedItem ? m_selectedItem->text(0) : QString();
}

int HYXTextBoxExtender::rowOfCode(const QString &)
{
    return -1;
}

bool HYXTextBoxExtender::chooseTypedCode()
{
    const QString code = m_lineEdit->text().trimmed();
    if (code.isEmpty() || m_lineEdit->text() != m_typed)
        return false;
    const int row = rowOfCode(code);
    if (row < 0)
        return false;
    m_typed.clear();
    // The list no longer shows the rows just read; no item of it is chosen.
    m_selectedItem = nullptr;
    m_selectedIndex = row;
    m_lineEdit->setText(selectedText());
    emit onItemSelected();
    return true;
}

void HYXTextBoxExtender::leave()
{
    // A list opening under a box the user has left would take the keys
    // meant for the next one.
    m_timer->stop();
    m_popup->hide();
    chooseTypedCode();
}

void HYXTextBoxExtender::preventSuggest()
{
    m_timer->stop();
}

void HYXTextBoxExtender::autoSuggest()
{
    search(m_lineEdit->text());
}

void HYXTextBoxExtender::searchComplete()
{
    m_popup->setUpdatesEnabled(false);
    // Clearing deletes the items; the last choice's item goes with them.
    m_selectedItem = nullptr;
    m_popup->clear();
    if (m_rowCount != 0)
        fillRows();
    else
        fillNoResult();
    m_popup->adjustSize();
    m_popup->setUpdatesEnabled(true);

    // Ten rows high, whatever the number of results.
    m_popup->resize(m_popup->width() + 10, m_popup->sizeHintForRow(0) * 10 + 20);
    m_popup->move(m_lineEdit->mapToGlobal(QPoint(0, m_lineEdit->height())));
    m_popup->setFocus(Qt::OtherFocusReason);
    m_popup->show();
}

void HYXTextBoxExtender::fillRows()
{
    for (int row = 0; row < m_rowCount; ++row) {
        auto *item = new QTreeWidgetItem(m_popup);
        for (int column = 0; column < m_columnCount; ++column)
            item->setText(column, itemData(row, column).toString());
    }
    m_popup->setCurrentItem(m_popup->topLevelItem(0));
    for (int column = 0; column < m_columnCount; ++column)
        m_popup->resizeColumnToContents(column);
}

void HYXTextBoxExtender::fillNoResult()
{
    auto *item = new QTreeWidgetItem(m_popup);
    item->setText(0, tr("No result"));
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    m_popup->resizeColumnToContents(0);
    m_rowCount = 1;
}

void HYXTextBoxExtender::closePopup()
{
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    m_popup->hide();
}

void HYXTextBoxExtender::doneCompletion()
{
    m_timer->stop();
    m_popup->hide();
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    m_selectedIndex = -1;
    m_selectedItem = m_popup->currentItem();
    // The "No result" row can never be chosen, even if the list made it current.
    if (m_selectedItem && !(m_selectedItem->flags() & Qt::ItemIsEnabled))
        m_selectedItem = nullptr;
    if (m_selectedItem) {
        m_typed.clear();
        m_selectedIndex = m_popup->indexOfTopLevelItem(m_selectedItem);
        m_lineEdit->setText(selectedText());
        QMetaObject::invokeMethod(m_lineEdit, "returnPressed");
        if (m_nextFocusWidget)
            m_nextFocusWidget->setFocus(Qt::OtherFocusReason);
    }
    emit onItemSelected();
}

bool HYXTextBoxExtender::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineEdit)
        return handleLineEditEvent(event);
    if (watched != m_popup)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        closePopup();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The list's own keys reach it before a shortcut of the screen
        // around it (a Search on Return would take the choice away).
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress)
        return handlePopupKey(event);
    return false;
}

bool HYXTextBoxExtender::handleLineEditEvent(QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // The list opening takes the focus for a moment, and so do another
    // window and the program moving it on after a choice: none of them is
    // the user leaving the box.
    switch (static_cast<QFocusEvent *>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        leave();
        break;
    default:
        break;
    }
    return false;
}

bool HYXTextBoxExtender::handlePopupKey(QEvent *event)
{
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_Escape:
        closePopup();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        doneCompletion();
        closePopup();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The list closes first, so that the line edit moves the focus on
        // and its leaving takes the typed code.
        m_popup->hide();
        QCoreApplication::sendEvent(m_lineEdit, event);
        return true;
    default:
        // Typing goes on in the line edit, which starts a new search.
        m_lineEdit->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_lineEdit, event);
        m_popup->hide();
        return false;
    }
}
