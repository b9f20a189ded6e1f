/*
 * Form for one item's opening quantity and unit cost. setEntity takes the row and shows its item's
 * code and name read-only with its values; getEntity reloads the item and writes the typed values
 * back; save stores the row through the opening-stock business and, on failure, shows the error
 * and reports false.
 */
#include "dialogstokawal.h"
#include "ui_dialogstokawal.h"

#include "appmessagebox.h"
#include "businessitem.h"
#include "businessstokawal.h"
#include "posbusinessregistry.h"

#include <limits>

DialogStokAwal::DialogStokAwal(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogStokAwal)
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
    , m_business(PosBusinessRegistry::instance()->getBeginningBalance())
{
    ui->setupUi(this);
    // Stored as an int: a larger quantity would wrap around.
    ui->txtStok->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

DialogStokAwal::~DialogStokAwal()
{
    delete ui;
}

bool DialogStokAwal::validate()
{
    // Code and name are disabled once setEntity has shown an item, so this refuses a row loaded
    // without one.
    if (ui->txtKode->text().isEmpty())
        addError(ui->txtKode, tr("Enter the item code"));
    checkNumber(ui->txtHarga, tr("The unit cost"), tr("Enter the unit cost"));
    checkNumber(ui->txtStok, tr("The quantity"), tr("Enter the qty of the item"));
    return !hasErrors();
}

EntityStokAwal *DialogStokAwal::getEntity()
{
    // Null until setEntity has taken a row.
    if (!m_row)
        return nullptr;
    if (m_row->getItem()) {
        // The item is read again from the item business so the row carries its current copy.
        auto item = qobject_cast<EntityItem *>(m_itemBusiness->find(m_row->getItem()->getId()));
        if (item) {
            // The reloaded item lives as long as the row.
            item->setParent(m_row);
            m_row->setItem(item);
        }
        // Any lookup error is dropped; when the lookup fails the row keeps the item it had.
        m_itemBusiness->clearErrors();
    }
    // The cast keeps the value since the range set in the constructor stays within int.
    m_row->setJumlah(static_cast<int>(ui->txtStok->value()));
    m_row->setHarga(ui->txtHarga->getMoney());
    return m_row;
}

void DialogStokAwal::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, the form keeps what it showed.
    if (!takeEntity(m_row, entity))
        return;
    const EntityItem *item = m_row->getItem();
    ui->txtKode->setText(item ? item->getKode() : QString());
    ui->txtNama->setText(item ? item->getNama() : QString());
    ui->txtKode->setEnabled(false);
    ui->txtNama->setEnabled(false);
    ui->txtHarga->setMoney(m_row->getHarga());
    ui->txtStok->setValue(m_row->getJumlah());
}

bool DialogStokAwal::save()
{
    EntityStokAwal *row = getEntity();
    if (!row)
        return false;
    // update inserts a row never stored, so new and existing rows both go through it.
    if (m_business->update(row))
        return true;
    AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    return false;
}

void DialogStokAwal::retranslate()
{
    ui->retranslateUi(this);
}
