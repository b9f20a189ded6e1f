/*
 * Shared filter and paging of the purchasing lists. setUpFilter wires the date, status, search-in
 * and supplier widgets, fills the choices and sets their defaults before handing the list to
 * EntityListTab. The filterFor template then reads those widgets through the private getters, and
 * firstPage reads rows through the ListPager, which also gives the count and fills the model when
 * the list is shown.
 */
#include "purchasedocumentlisttab.h"

#include "appmessagebox.h"
#include "currentmonth.h"
#include "hyxbusinesslogic.h"
#include "hyxpaging.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

PurchaseDocumentListTab::PurchaseDocumentListTab(HYXBusinessLogic *business, const Permissions &permissions,
                                                 QWidget *parent)
    : EntityListTab(business, permissions, parent)
{
}

void PurchaseDocumentListTab::setUpFilter(const FilterWidgets &filter, const Widgets &list)
{
    m_filter = filter;
    m_text = list.filter;
    m_pager = new ListPager(list.view, filter.more, this);
    m_supplierBox = new SupplierTextBox(filter.supplier, PosBusinessRegistry::instance()->getSupplier());
    // Once a supplier is picked, the focus moves on to the search text.
    m_supplierBox->setNextFocusWidget(list.filter);
    fillChoices();
    clearFilter();
    // Clear Search puts the defaults back and then reads the list again.
    connect(filter.clear, &QAbstractButton::clicked, this, [this]() {
        clearFilter();
        refresh();
    });
    setUpList(list);
}

void PurchaseDocumentListTab::fillChoices()
{
    const auto fill = [](QComboBox *box, const QList<Choice> &choices) {
        const int current = box->currentIndex();
        box->clear();
        for (const Choice &choice : choices)
            box->addItem(choice.first, choice.second);
        // The position is kept by index, so the same choices refilled in another language keep
        // their selection; a box that was empty (index -1) starts on the first choice.
        box->setCurrentIndex(qMax(current, 0));
    };
    fill(m_filter.status, statusChoices());
    fill(m_filter.searchIn, searchChoices());
}

void PurchaseDocumentListTab::clearFilter()
{
    // The date range goes back to the current month.
    showCurrentMonth(m_filter.from, m_filter.to);
    m_text->clear();
    m_filter.supplier->clear();
    m_filter.searchIn->setCurrentIndex(0);
    m_filter.status->setCurrentIndex(0);
}

QDate PurchaseDocumentListTab::fromDate() const
{
    return m_filter.from->date();
}

QDate PurchaseDocumentListTab::toDate() const
{
    return m_filter.to->date();
}

int PurchaseDocumentListTab::chosenStatus() const
{
    return m_filter.status->currentData().toInt();
}

int PurchaseDocumentListTab::chosenSearchIn() const
{
    return m_filter.searchIn->currentData().toInt();
}

QString PurchaseDocumentListTab::supplierCode() const
{
    // A code typed as " AB01 " is sent as "ab01".
    return m_filter.supplier->text().trimmed().toLower();
}

QList<HYXEntity *> PurchaseDocumentListTab::readFirstPage(const std::function<QList<HYXEntity *>(HYXPaging *)> &find)
{
    return m_pager->firstPage<HYXEntity>([this, find](HYXPaging *page) {
        // Asked before the read, since only a read that continues past earlier rows reports its
        // failure here; the first page's failure is left to the list.
        const bool later = page->hasAfter();
        // Cleared first, so an error left from an earlier call is not shown again.
        business()->clearErrors();
        const QList<HYXEntity *> found = find(page);
        if (later && business()->hasErrors())
            AppMessageBox::critical(this, tr("Error"), business()->errorString());
        return found;
    });
}

void PurchaseDocumentListTab::listShown()
{
    m_pager->showIn(model());
}

QList<int> PurchaseDocumentListTab::selectedRecordIds() const
{
    return selectedEntityIds(widgets().view, model());
}

qint64 PurchaseDocumentListTab::listCount() const
{
    return m_pager->total();
}

void PurchaseDocumentListTab::retranslate()
{
    // The choices are refilled before the base retranslates the rest of the tab.
    fillChoices();
    EntityListTab::retranslate();
}
