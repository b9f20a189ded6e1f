#include "sidebarmodel.h"

#include <QAction>
#include <QFont>
#include <QSize>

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

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_labels.size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        // Long entries such as "Purchases / Receive Inventory" show only their first part.
        QString label = m_labels.at(index.row());
        const int slash = label.indexOf(QLatin1Char('/'));
        if (slash > 0)
            label = label.left(slash);
        return QStringLiteral("  ") + label;
    }
    if (index.column() != 0)
        return QVariant();
    if (role == Qt::FontRole) {
        QFont font;
        font.setPixelSize(14);
        return font;
    }
    if (role == Qt::SizeHintRole)
        return QSize(200, 24);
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
