#ifndef SIDEBARMODEL_H
#define SIDEBARMODEL_H

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>

class QAction;

// The entries of one sidebar category: a label per row, and the menu action
// that a click on the row triggers. A row follows a later change of its
// action's text (a language change).
class SidebarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SidebarModel(QObject *parent = nullptr);

    void addItem(const QString &label, QAction *action);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    void onSideBarItemClicked(const QModelIndex &index);

private:
    QString shownText(int row) const;
    static QFont entryFont();

    QList<QAction *> m_actions;
    QList<QString> m_labels;
};

#endif
