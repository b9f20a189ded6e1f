/*
 * A dialog that wraps one TabSelectPurchases page in a tab above OK and Cancel and hands the page
 * the supplier. It refreshes the page's list each time it is shown, and the chosen purchase is
 * read back from the page.
 */
#include "dialogselectpurchases.h"

#include "entityacquisition.h"
#include "tabselectpurchases.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QTabWidget>

DialogSelectPurchases::DialogSelectPurchases(QWidget *parent, EntitySupplier *supplier)
    : HYXDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this))
    , m_page(new TabSelectPurchases(this))
{
    setObjectName(QStringLiteral("DialogSelectPurchases"));
    resize(1082, 401);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_tabs->setObjectName(QStringLiteral("tabDetail"));
    m_tabs->setMinimumHeight(200);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(m_tabs, 0, 0);
    grid->addWidget(m_buttons, 1, 0);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The tab's text is left empty here and set by retranslate, which the constructor calls last,
    // once every widget exists.
    m_tabs->addTab(m_page, QString());
    m_page->setSupplier(supplier);
    retranslate();
}

HYXEntity *DialogSelectPurchases::getEntity()
{
    return m_page->getSelectedPurchase();
}

void DialogSelectPurchases::setEntity(HYXEntity *entity)
{
    delete entity;
}

void DialogSelectPurchases::showEvent(QShowEvent *event)
{
    // The search runs before the base show handling on every show, so reopening the dialog lists
    // the purchases afresh with the current filter.
    m_page->search();
    HYXDialog::showEvent(event);
}

void DialogSelectPurchases::retranslate()
{
    setWindowTitle(tr("Select Purchases"));
    m_tabs->setTabText(0, tr("Purchases"));
}
