/*
 * Merges the open dine-in orders with the tables the filter finds into one model and runs the row
 * actions on it. Each action first copies the selected rows into Row values of ids and a name,
 * because refresh() replaces the model and frees the entities the rows pointed at. Edit, Cancel
 * and Pay check the sales grant and then read the order again through orderToActOn. Add and Edit
 * open a form whose saver stores the order and prints a kitchen slip, and the list reloads
 * afterwards.
 */
#include "tabmakanditempat.h"
#include "ui_tabmakanditempat.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "businessmeja.h"
#include "businesspenjualan.h"
#include "dialogbayarmakanditempat.h"
#include "dialogmakanditempat.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "money.h"
#include "recordaccess.h"
#include "tablemodelmakanditempat.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <memory>

namespace {

// Items are matched by id, and a line without an item counts as NoValue, so two item-less lines
// match each other.
int itemIdOf(const OrderLine *line)
{
    return line->getItem() ? line->getItem()->getId() : HYXEntity::NoValue;
}

}

bool TabMakanDitempat::Row::isEmpty() const
{
    // A row with no order id is a free table, shown through an unsaved placeholder order.
    return orderId == HYXEntity::NoValue;
}

TabMakanDitempat::TabMakanDitempat(QWidget *parent)
    : HYXTab(parent)
    , form(new Ui::TabMakanDitempat)
{
    form->setupUi(this);
    // Both business objects are fetched before the first refresh(), which uses both.
    sales = KovarBusinessRegistry::instance()->getSales();
    tables = KovarBusinessRegistry::instance()->getTable();
    refresh();
}

TabMakanDitempat::~TabMakanDitempat()
{
    // The model, the tab's child, frees its rows with itself.
    delete form;
}

void TabMakanDitempat::retranslate()
{
    form->retranslateUi(this);
    showCount();
}

void TabMakanDitempat::showErrors(HYXBusinessLogic *business)
{
    if (business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), business->errorString());
}

void TabMakanDitempat::refresh()
{
    // The filter is lower-cased before it reaches the table search.
    const QString filter = form->txtFilter->text().toLower();
    // Every open order: the tables the filter finds decide which are shown,
    // so a table that only partly matches still shows its order.
    QList<EntityMakanDitempat *> orders = sales->getMakanDitempatList(MakanDitempatFilter());
    // An error is shown, but the list is still built from whatever was returned.
    showErrors(sales);
    const QList<EntityMeja *> found = tables->findAll(filter);
    showErrors(tables);

    // Orders are grouped by table id, so each found table picks up all of its open orders. An
    // order without a table joins no group, is never shown and is freed below.
    QHash<int, QList<EntityMakanDitempat *>> byTable;
    for (EntityMakanDitempat *order : qAsConst(orders)) {
        if (order->getMeja())
            byTable[order->getMeja()->getId()].append(order);
    }
    QList<HYXEntity *> rows;
    QSet<EntityMakanDitempat *> shown;
    for (EntityMeja *meja : found) {
        const QList<EntityMakanDitempat *> open = byTable.value(meja->getId());
        // The order rows carry their own table, so the found table object is freed. For example, a
        // table with two open orders gives two rows and a table with none gives one EMPTY row.
        if (!open.isEmpty()) {
            for (EntityMakanDitempat *order : open) {
                rows.append(order);
                shown.insert(order);
            }
            delete meja;
            continue;
        }
        // The placeholder takes over the table as its child and is handed to the model with the
        // other rows, so both are freed with the model.
        auto *empty = new EntityMakanDitempat(this);
        meja->setParent(empty);
        empty->setMeja(meja);
        empty->setStatus(EntityMakanDitempat::EMPTY);
        rows.append(empty);
    }
    // Orders of tables the filter did not find are freed here; only the rows handed to the model
    // are kept.
    for (EntityMakanDitempat *order : qAsConst(orders)) {
        if (!shown.contains(order))
            delete order;
    }

    model = new TableModelMakanDitempat(rows, this);
    // The tab takes the model over and frees the previous one, rows and all.
    showModel(form->tblMeja, model);
    form->tblMeja->setFocus();
    showCount();
}

void TabMakanDitempat::showCount()
{
    // model is a QPointer, so it reads null once the model is gone, and the count then shows 0.
    form->lblCount->setText(QString::number(model ? model->rowCount() : 0) + tr(" Items"));
}

QList<TabMakanDitempat::Row> TabMakanDitempat::selectedRows() const
{
    QList<Row> rows;
    const QList<HYXEntity *> selected = selectedEntities(form->tblMeja, model);
    for (HYXEntity *entity : selected) {
        // Every row the model holds is a dine-in order, either stored or a placeholder, which
        // makes the static_cast valid.
        const auto *order = static_cast<EntityMakanDitempat *>(entity);
        const EntityMeja *meja = order->getMeja();
        // Only ids and the name are copied, so a Row stays usable after a reload frees the entity
        // it came from.
        rows.append({order->getId(), meja ? meja->getId() : HYXEntity::NoValue, meja ? meja->getNama() : QString()});
    }
    return rows;
}

bool TabMakanDitempat::allowed(int permissionKey) const
{
    // The grant is looked up under the sales business's name for every action here, including
    // those that start from a table.
    return AccessCheck::allows(sales->getName(), permissionKey);
}

bool TabMakanDitempat::actOnSelected(int permissionKey, void (TabMakanDitempat::*action)(const Row &))
{
    if (!allowed(permissionKey))
        return false;
    // The rows are taken once, before the loop, because an action may reload and replace the model
    // under the selection. With nothing selected the result is still true.
    const QList<Row> rows = selectedRows();
    for (const Row &row : rows)
        (this->*action)(row);
    return true;
}

EntityMakanDitempat *TabMakanDitempat::orderToActOn(const Row &row, int permissionKey, const QString &emptyText)
{
    // A free table has no order to act on; the user gets emptyText with the table's name in %1.
    if (row.isEmpty()) {
        AppMessageBox::information(this, tr("Error"), emptyText.arg(row.mejaNama));
        return nullptr;
    }
    // The order is read by id through the lambda and checked against the grant. release() hands
    // the caller ownership of the result.
    return RecordAccess::load<EntityMakanDitempat>(this, sales, permissionKey, row.orderId,
                                                   [this](int id) { return sales->findOrder(id); })
        .release();
}

void TabMakanDitempat::on_btnSearch_clicked()
{
    refresh();
}

void TabMakanDitempat::on_btnRefresh_clicked()
{
    refresh();
}

void TabMakanDitempat::on_btnClose_clicked()
{
    closeTab();
}

void TabMakanDitempat::on_btnAdd_clicked()
{
    // Unlike actOnSelected, Add tells the user when no table is selected.
    if (!allowed(BusinessPenjualan::TAMBAH_PESANAN))
        return;
    const QList<Row> rows = selectedRows();
    if (rows.isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Please select a table"));
        return;
    }
    for (const Row &row : rows)
        addOrder(row);
}

void TabMakanDitempat::addOrder(const Row &row)
{
    // The row's table is freed by the next reload; the form gets its own.
    const std::unique_ptr<EntityMeja> meja(qobject_cast<EntityMeja *>(tables->find(row.mejaId)));
    // Any lookup error is cleared, so the showErrors(tables) in the next refresh() does not report
    // it.
    tables->clearErrors();
    {
        DialogMakanDitempat dialog(this, meja.get());
        dialog.setWindowTitle(tr("Dine - Add a new order"));
        // A free table gets a new order; an occupied one's order the lines.
        const int orderId = row.orderId;
        dialog.setSaver([this, orderId](HYXEntity *entity) {
            auto *order = static_cast<EntityMakanDitempat *>(entity);
            return orderId == HYXEntity::NoValue ? insertOrder(order) : addToOpenOrder(orderId, order);
        });
        // The inner block destroys the form before the reload frees the entities the list showed.
        dialog.exec();
    }
    refresh();
    form->tblMeja->setFocus();
}

bool TabMakanDitempat::insertOrder(EntityMakanDitempat *order)
{
    // On failure the form stays open with the reason shown, because the saver returns false.
    if (!sales->insertNewOrder(order)) {
        AppMessageBox::information(this, tr("Info"), sales->errorString());
        return false;
    }
    // The kitchen slip is printed only after the order has been stored.
    KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order);
    return true;
}

bool TabMakanDitempat::addToOpenOrder(int orderId, EntityMakanDitempat *added)
{
    // The open order is read afresh because the list's copy may be stale or already freed.
    const std::unique_ptr<EntityMakanDitempat> open(sales->findOrder(orderId));
    if (!open) {
        sales->clearErrors();
        AppMessageBox::information(this, tr("Info"), tr("Can not find entity with id: %1").arg(orderId));
        return false;
    }
    // The existing lines are taken before any are appended, so two added lines of the same new
    // item become two new lines rather than merging.
    const QList<EntityMakanDitempatDetail *> existing = open->getDetails();
    QList<EntityMakanDitempatDetail *> appended;
    for (EntityMakanDitempatDetail *line : added->getDetails()) {
        // One existing line of the item takes the quantity, even where the
        // order holds the item twice.
        EntityMakanDitempatDetail *same = nullptr;
        // The first line of the same item wins. For example, an existing quantity of 2 with 3
        // added gives 5, and the total becomes the price times 5.
        for (EntityMakanDitempatDetail *candidate : existing) {
            if (itemIdOf(candidate) == itemIdOf(line)) {
                same = candidate;
                break;
            }
        }
        if (!same) {
            line->setStatus(OrderLine::NEW);
            appended.append(line);
            continue;
        }
        same->setQty(same->getQty() + line->getQty());
        // The existing line's price is preferred, then the added line's. With neither, the
        // quantity changes but the total is left as it was.
        Money *price = same->getPriceEach() ? same->getPriceEach() : line->getPriceEach();
        if (price) {
            Money *total = *price * same->getQty();
            // The product is given the line as its parent, so it is freed with the line.
            total->setParent(same);
            same->setTotal(total);
        }
        same->setStatus(OrderLine::UPDATED);
        line->setStatus(OrderLine::UPDATED);
    }
    // The merged list must be set before updateOrder, which stores what the order holds.
    open->setDetails(existing + appended);
    // A failed store keeps the form open with the error, and no slip is printed.
    if (!sales->updateOrder(open.get())) {
        AppMessageBox::critical(this, tr("Error"), sales->errorString());
        return false;
    }
    // The slip holds what was just ordered, for the table the order is on.
    added->setMeja(open->getMeja());
    added->setPindahMeja(open->getPindahMeja());
    KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, added);
    return true;
}

void TabMakanDitempat::on_btnEdit_clicked()
{
    actOnSelected(BusinessPenjualan::UBAH_PESANAN, &TabMakanDitempat::editOrder);
}

void TabMakanDitempat::editOrder(const Row &row)
{
    EntityMakanDitempat *order = orderToActOn(row, BusinessPenjualan::UBAH_PESANAN, tr("This table: %1 is empty"));
    if (!order)
        return;
    // The current lines are saved before the form can change them; updateOrder's compareDetails
    // works out the changes against them.
    order->saveOriginalDetails();
    {
        DialogMakanDitempat dialog;
        dialog.setWindowTitle(tr("Dine - Edit Order"));
        dialog.setEntity(order);
        dialog.setSaver([this](HYXEntity *edited) { return updateOrder(static_cast<EntityMakanDitempat *>(edited)); });
        dialog.exec();
    }
    refresh();
}

bool TabMakanDitempat::updateOrder(EntityMakanDitempat *edited)
{
    // The changes are worked out before the store, while the edited lines can still be compared
    // with the saved ones.
    edited->compareDetails();
    if (!sales->updateOrder(edited)) {
        AppMessageBox::critical(this, tr("Error"), sales->errorString());
        return false;
    }
    // The kitchen gets what this edit added or changed, and what it took out.
    edited->setDetails(edited->getChangedDetails());
    KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, edited);
    KovarReportFactory::instance()->printCanceledLines(KovarReportFactory::MakanDitempat, edited);
    return true;
}

void TabMakanDitempat::on_btnDelete_clicked()
{
    // The list reloads once, after the last order.
    if (actOnSelected(BusinessPenjualan::HAPUS_PESANAN, &TabMakanDitempat::cancelOrder))
        refresh();
}

void TabMakanDitempat::cancelOrder(const Row &row)
{
    // Owned here and freed when the function returns, whichever way it leaves.
    const std::unique_ptr<EntityMakanDitempat> order(
        orderToActOn(row, BusinessPenjualan::HAPUS_PESANAN, tr("Table %1 is empty")));
    if (!order)
        return;
    // Each selected table is confirmed on its own.
    if (AppMessageBox::question(this, tr("Delete"),
                                tr("Are you sure you want to delete order of table: %1 ?").arg(row.mejaNama),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The invoices are read only to learn whether any exist and are freed at once.
    const QList<EntityInvoiceMakanDitempat *> invoices = sales->getInvoicesByOrder(order.get());
    const bool invoiced = !invoices.isEmpty();
    qDeleteAll(invoices);
    // An order that has an invoice is not deleted here; it has to be ended through the payment
    // form.
    if (invoiced) {
        // The payment form's own labels, so that the text names what it shows.
        const QString done = QCoreApplication::translate("DialogBayarMakanDitempat", "Done");
        const QString form = QCoreApplication::translate("DialogBayarMakanDitempat", "Customer Payment Form");
        AppMessageBox::information(this, tr("Info"),
                                   tr("Table %1 already has an invoice. Finish its payment, or press %2 in the %3.")
                                       .arg(row.mejaNama, done, form));
        return;
    }
    // The cancellation slip is printed only after the order has been removed.
    if (!sales->removeOrder(order.get())) {
        AppMessageBox::critical(this, tr("Error"), sales->errorString());
        return;
    }
    KovarReportFactory::instance()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get());
}

void TabMakanDitempat::on_btnPay_clicked()
{
    actOnSelected(BusinessPenjualan::SAVE_INVOICE, &TabMakanDitempat::payOrder);
}

void TabMakanDitempat::payOrder(const Row &row)
{
    const std::unique_ptr<EntityMakanDitempat> order(
        orderToActOn(row, BusinessPenjualan::SAVE_INVOICE, tr("Table %1 is empty")));
    if (!order)
        return;
    {
        // The payment form saves, prints and ends the table by itself.
        DialogBayarMakanDitempat dialog;
        // When loadOrder fails the form is not shown, but the list still reloads.
        if (dialog.loadOrder(order.get()))
            dialog.exec();
    }
    refresh();
}

void TabMakanDitempat::on_btnPrint_clicked()
{
    // Printing checks no grant; each table with an order prints that order by its id.
    const QList<Row> rows = selectedRows();
    for (const Row &row : rows) {
        if (row.isEmpty())
            AppMessageBox::information(this, tr("Error"), tr("Table %1 is empty").arg(row.mejaNama));
        else
            KovarReportFactory::instance()->printMakanDitempat(row.orderId);
    }
}
