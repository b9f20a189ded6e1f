#ifndef QTCATEGORYBUTTON_H
#define QTCATEGORYBUTTON_H

#include <QIcon>
#include <QPushButton>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The heading of one sidebar category: pressing it opens that category and
// closes the others.
class QtCategoryButton : public QPushButton
{
    Q_OBJECT

public:
    QtCategoryButton(const QString &text, QTreeWidget *parent, QTreeWidgetItem *item, const QIcon &icon);

private slots:
    void ButtonPressed();

private:
    QTreeWidgetItem *m_item;
    QTreeWidget *m_tree;
};

#endif
