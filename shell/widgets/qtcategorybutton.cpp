/*
 * A push button that heads one tree item. Each press first collapses the whole tree and then
 * toggles its own item, so after a press no other category stays open.
 */
#include "qtcategorybutton.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

QtCategoryButton::QtCategoryButton(const QString &text, QTreeWidget *parent, QTreeWidgetItem *item, const QIcon &icon)
    : QPushButton(text, parent)
    , m_item(item)
    , m_tree(parent)
{
    setIcon(icon);
    setIconSize(QSize(32, 32));
    setStyleSheet(
        QStringLiteral("QPushButton {text-align: left; padding:4px 10px; font-size:14px; font-weight:bold;border:none;"
                       "border-top:2px solid #373737; background-color:#323232; color:#ffffff;}"));
    // Style sheets know no cursor; Qt would complain on the console.
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::pressed, this, &QtCategoryButton::ButtonPressed);
}

void QtCategoryButton::ButtonPressed()
{
    m_tree->collapseAll();
    // An item not yet placed in a tree widget is left as it is.
    if (m_item->treeWidget())
        m_item->setExpanded(!m_item->isExpanded());
}
