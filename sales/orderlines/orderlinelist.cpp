#include "orderlinelist.h"
#include "ui_orderlinelist.h"

#include "appmessagebox.h"
#include "entityitem.h"
#include "hyxdialog.h"
#include "hyxentity.h"
#include "hyxentitymodel.h"
#include "hyxtableview.h"
#include "money.h"

#include <QHeaderView>
#include <QVariant>

#include <memory>

OrderLineList::OrderLineList(QWidget *parent, QWidget *nextFocusWidget)
    : HYXTab(parent)
    , ui(new Ui::OrderLineList)
{
    ui->setupUi(this);
    m_view = new HYXTableView(this);
    m_view->setObjectName(QStringLiteral("tableView"));
    m_view->setNextFocusWidget(nextFocusWidget);
    ui->vl1->addWidget(m_view);
}

OrderLineList::~OrderLineList()
{
    // The model shows lines that are not its own.
    if (m_model)
        m_model->takeEntities();
    delete ui;
}

void OrderLineList::initialize()
{
    setObjectName(QString::fromLatin1(metaObject()->className()));
    refresh();
}

EntityItem *OrderLineList::itemOf(const HYXEntity *line)
{
    return line ? qobject_cast<EntityItem *>(line->property("Item").value<QObject *>()) : nullptr;
}

void OrderLineList::setLines(const QList<HYXEntity *> &lines)
{
    m_lines = lines;
    refresh();
}

int OrderLineList::indexOfItem(int itemId) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const EntityItem *item = itemOf(m_lines.at(i));
        if (item && item->getId() == itemId)
            return i;
    }
    return -1;
}

void OrderLineList::handOverNewLines(QObject *owner)
{
    for (const QList<HYXEntity *> *list : {&m_lines, &m_deletedLines}) {
        for (HYXEntity *line : *list) {
            if (line && line->parent() == this)
                line->setParent(owner);
        }
    }
}

void OrderLineList::refresh()
{
    HYXEntityModel *previous = m_model;
    m_model = createModel(m_lines);
    setupTableView(m_view, m_model);
    m_view->setColumnWidth(1, 200);
    if (previous) {
        previous->takeEntities();
        delete previous;
    }
    showCount();
}

void OrderLineList::showCount()
{
    ui->lblCount->setText(QString::number(m_lines.size()) + tr(" Items"));
}

void OrderLineList::retranslate()
{
    ui->retranslateUi(this);
    showCount();
}

bool OrderLineList::pickLine(HYXDialog *picker)
{
    if (picker->exec() != QDialog::Accepted)
        return false;
    if (!picker->hasErrors()) {
        if (HYXEntity *line = picker->getEntity()) {
            // Out of the picker, which goes next.
            line->setParent(this);
            addPicked(line);
        }
        emit ItemAdded();
    }
    return true;
}

void OrderLineList::addPicked(HYXEntity *picked)
{
    const EntityItem *item = itemOf(picked);
    const int at = item ? indexOfItem(item->getId()) : -1;
    if (at < 0) {
        m_lines.append(picked);
        return;
    }
    const std::unique_ptr<HYXEntity> dropped(picked);
    const QString question =
        tr("This item: %1 is already exist in the list. Do you want to update it with this data?").arg(item->getNama());
    if (AppMessageBox::question(this, tr("Question"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    HYXEntity *existing = m_lines.at(at);
    existing->setProperty("Qty", picked->property("Qty"));
    // The amount outlives the picked line it came with.
    auto *total = qobject_cast<Money *>(picked->property("Total").value<QObject *>());
    if (total)
        total->setParent(existing);
    existing->setProperty("Total", QVariant::fromValue(total));
    existing->setProperty("Description", picked->property("Description"));
}

void OrderLineList::on_btnAdd_clicked()
{
    for (;;) {
        const std::unique_ptr<HYXDialog> picker(createMenuPicker(PickerUse::AddLine));
        if (!pickLine(picker.get()))
            break;
        refresh();
    }
    m_view->setFocus(Qt::OtherFocusReason);
}

void OrderLineList::on_btnAddInv_clicked()
{
    const std::unique_ptr<HYXDialog> picker(createStockPicker(PickerUse::AddLine));
    pickLine(picker.get());
    refresh();
    m_view->setFocus(Qt::OtherFocusReason);
}

void OrderLineList::editLine(HYXEntity *line)
{
    const EntityItem *item = itemOf(line);
    const int kind = item ? item->getItemType() : 0;
    std::unique_ptr<HYXDialog> picker;
    if (kind == EntityItem::INVENTORY)
        picker.reset(createStockPicker(PickerUse::EditLine));
    else if (kind == EntityItem::SERVICE)
        picker.reset(createMenuPicker(PickerUse::EditLine));
    if (!picker)
        return;
    // A form takes over what it edits; the line goes back to its owner.
    const QPointer<QObject> owner = line->parent();
    picker->setEntity(line);
    const bool accepted = picker->exec() == QDialog::Accepted;
    if (accepted && !picker->hasErrors())
        picker->getEntity();
    line->setParent(owner);
    if (accepted)
        emit ItemAdded();
}

void OrderLineList::on_btnEdit_clicked()
{
    // The lines themselves: the list does not reload until the loop ends.
    const QList<HYXEntity *> selected = selectedEntities(m_view, m_model);
    for (HYXEntity *line : selected)
        editLine(line);
    refresh();
    m_view->setFocus(Qt::OtherFocusReason);
}

void OrderLineList::on_btnDelete_clicked()
{
    const QList<HYXEntity *> selected = selectedEntities(m_view, m_model);
    for (HYXEntity *line : selected) {
        const EntityItem *item = itemOf(line);
        const QString question =
            tr("Are you sure you want to delete this item: %1 ?").arg(item ? item->getNama() : QString());
        if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            continue;
        m_deletedLines.append(line);
        m_lines.removeOne(line);
    }
    refresh();
    emit ItemAdded();
    m_view->setFocus(Qt::OtherFocusReason);
}
