#include "sidebarmodel.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QStyle>

SidebarModel::SidebarModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SidebarModel::addItem(const QString &label, QAction *action)
{
    const int row = m_labels.size();
    m_labels.append(label);
    m_actions.append(action);
    if (!action)
        return;
    // The row shows the action's new text after a language change.
    connect(action, &QAction::changed, this, [this, row, action]() {
        if (m_labels.at(row) == action->text())
            return;
        m_labels[row] = action->text();
        emit dataChanged(index(row, 0), index(row, 0));
    });
}

int SidebarModel::rowCount(const QModelIndex &) const
{
    return m_labels.size();
}

int SidebarModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QString SidebarModel::shownText(int row) const
{
    // Long entries such as "Purchases / Receive Inventory" show only their first part.
    QString label = m_labels.at(row);
    const int slash = label.indexOf(QLatin1Char('/'));
    if (slash > 0)
        label = label.left(slash);
    return QStringLiteral("  ") + label;
}

QFont SidebarModel::entryFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_labels.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return shownText(index.row());
    if (index.column() != 0)
        return QVariant();
    if (role == Qt::FontRole)
        return entryFont();
    if (role == Qt::SizeHintRole) {
        // As wide as the entry's text with the margins the list draws it
        // in, so that the side menu can be fitted to its widest entry.
        const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        return QSize(QFontMetrics(entryFont()).horizontalAdvance(shownText(index.row())) + 2 * margin, 24);
    }
    return QVariant();
}

QVariant SidebarModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (role == Qt::SizeHintRole && orientation == Qt::Vertical)
        return 210;
    return QVariant();
}

void SidebarModel::onSideBarItemClicked(const QModelIndex &index)
{
    if (index.row() < 0 || index.row() >= m_actions.size())
        return;
    m_actions.at(index.row())->activate(QAction::Trigger);
}
