/*
 * Wires the filter, look-up and buttons of an item-filtered stock list and reloads it. setUpList
 * must run once after the screen's form exists: it builds the look-up over the filter, connects
 * Search and Refresh to refresh, and loads the first list. refresh asks the subclass for a model,
 * shows any error the business object filed, and hands the model to the view.
 */
#include "itemfilteredtab.h"

#include "appmessagebox.h"
#include "businessitem.h"
#include "hyxbusinesslogic.h"
#include "itemtextbox.h"
#include "posbusinessregistry.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QTimer>

ItemFilteredTab::ItemFilteredTab(HYXBusinessLogic *business, QWidget *parent)
    : HYXTab(parent)
    , m_business(business)
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
{
}

ItemFilteredTab::~ItemFilteredTab()
{
    // m_lookup is null when setUpList never ran, and deleting null does nothing.
    delete m_lookup;
}

void ItemFilteredTab::setUpList(const Widgets &widgets)
{
    m_widgets = widgets;
    QLineEdit *filter = widgets.filter;
    m_lookup = new ItemTextBox(filter, m_itemBusiness);
    connect(m_lookup, &ItemTextBox::onItemSelected, this, &ItemFilteredTab::itemSelected);
    connect(widgets.search, &QAbstractButton::clicked, this, &ItemFilteredTab::refresh);
    connect(widgets.refresh, &QAbstractButton::clicked, this, &ItemFilteredTab::refresh);
    connect(widgets.close, &QAbstractButton::clicked, this, &HYXTab::closeTab);
    // Deferred until control returns to the event loop, after the subclass constructor that called
    // setUpList has finished.
    QTimer::singleShot(0, filter, [filter]() { filter->setFocus(); });
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), filter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, filter, [filter]() { filter->setFocus(); });
    refresh();
}

void ItemFilteredTab::refresh()
{
    // Lower-casing here gives findAll the lower-case item code it compares against.
    HYXEntityModel *model = loadModel(m_widgets.filter->text().toLower());
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The model is kept and shown even when an error was filed, so the view never keeps a model
    // that was replaced.
    m_model = model;
    showModel(m_widgets.view, model);
    m_widgets.view->setColumnWidth(1, 200);
    m_widgets.view->setFocus();
}
