#include "dialogpurchaseline.h"
#include "ui_dialogpurchaseline.h"

#include "entityitem.h"
#include "itemtextbox.h"
#include "money.h"
#include "purchaselinefields.h"

#include <QTimer>

DialogPurchaseLine::DialogPurchaseLine(QWidget *parent, HYXBusinessLogic *itemBusiness, const PurchaseLineRoles &roles)
    : HYXDialog(parent)
    , ui(new Ui::DialogPurchaseLine)
    , m_itemBusiness(itemBusiness)
{
    ui->setupUi(this);
    m_fields =
        new PurchaseLineFields({ui->txtCode, ui->txtName, ui->txtUnitPrice, ui->txtQty, ui->txtDiscount, ui->txtAmount},
                               roles, this);
    m_lookup = new ItemTextBox(ui->txtCode, itemBusiness);
    connect(m_lookup, &HYXTextBoxExtender::onItemSelected, this, &DialogPurchaseLine::onItemSelected);
    QLineEdit *code = ui->txtCode;
    QTimer::singleShot(0, code, [code]() { code->setFocus(); });
}

DialogPurchaseLine::~DialogPurchaseLine()
{
    delete ui;
}

void DialogPurchaseLine::retranslate()
{
    ui->retranslateUi(this);
}

void DialogPurchaseLine::onItemSelected()
{
    // A copy of the form's own: the lookup frees its rows at its next search.
    EntityItem *picked = keepCopy<EntityItem>(m_lookup->getSelectedEntity(), m_itemBusiness);
    if (m_item && m_item->parent() == this)
        delete m_item;
    m_item = picked;
    if (m_item) {
        ui->txtName->setText(m_item->getNama());
        ui->txtUnitPrice->setMoney(Money::copyOf(m_item->getHargaBeli(), ui->txtUnitPrice));
        ui->txtDiscount->setMoney(new Money(ui->txtDiscount, 0, QString()));
    }
    m_fields->calculateAmount();
}

void DialogPurchaseLine::setEntity(HYXEntity *entity)
{
    m_line = entity;
    if (entity)
        m_item = m_fields->show(entity);
}

bool DialogPurchaseLine::validate()
{
    m_fields->validate(this, m_item, {priceMissingMessage(), quantityMissingMessage()});
    return !hasErrors();
}

HYXEntity *DialogPurchaseLine::getEntity()
{
    if (!m_line)
        m_line = newLine(parent());
    // The line keeps the item the form chose.
    if (m_item && m_item->parent() == this)
        m_item->setParent(m_line);
    m_fields->writeTo(m_line, m_item);
    return m_line;
}
