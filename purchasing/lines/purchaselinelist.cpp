/*
 * Ties the line page of a purchasing document to its line forms and to the user's grants. Each of
 * adding, editing and deleting asks BusinessUserAccess, under the document business object's name,
 * with its own permission key; adding passes no line, while editing and deleting pass the line.
 * mergedProperties gives the role-named properties a duplicate item hands on.
 */
#include "purchaselinelist.h"
#include "ui_purchaselinelist.h"

#include "businessuseraccess.h"
#include "hyxbusinesslogic.h"
#include "hyxdialog.h"

PurchaseLineList::PurchaseLineList(QWidget *parent, QWidget *nextFocusWidget, HYXBusinessLogic *business,
                                   const LineGrants &grants, const PurchaseLineRoles &roles)
    : ItemLineList(parent, nextFocusWidget)
    , ui(new Ui::PurchaseLineList)
    , m_business(business)
    , m_grants(grants)
    , m_roles(roles)
{
    ui->setupUi(this);
    placeGrid(ui->vl1, ui->lblCount);
}

PurchaseLineList::~PurchaseLineList()
{
    delete ui;
}

QStringList PurchaseLineList::mergedProperties() const
{
    // The order is price, quantity, the optional second quantity, discount and total.
    QStringList names {QString::fromLatin1(m_roles.unitPrice), QString::fromLatin1(m_roles.quantity)};
    if (m_roles.sameQuantity)
        names.append(QString::fromLatin1(m_roles.sameQuantity));
    names << QStringLiteral("Discount") << QString::fromLatin1(m_roles.total);
    return names;
}

QString PurchaseLineList::duplicateQuestion(const QString &itemName) const
{
    return tr("This item: %1 is already in the list. Do you want to update it with this data?").arg(itemName);
}

bool PurchaseLineList::mayAdd()
{
    return BusinessUserAccess::checkAccess(m_business->getName(), m_grants.add, nullptr);
}

bool PurchaseLineList::mayEdit(HYXEntity *line)
{
    return BusinessUserAccess::checkAccess(m_business->getName(), m_grants.edit, line);
}

bool PurchaseLineList::mayDelete(HYXEntity *line)
{
    return BusinessUserAccess::checkAccess(m_business->getName(), m_grants.remove, line);
}

void PurchaseLineList::retranslate()
{
    ui->retranslateUi(this);
    ItemLineList::retranslate();
}

void PurchaseLineList::on_btnAddItem_clicked()
{
    // Add forms get the item business to look codes up in.
    addLines([this] { return createLineForm(this, m_itemBusiness); }, true);
}

void PurchaseLineList::on_btnUpdateItem_clicked()
{
    // Edit forms get no parent and no item business, which keeps the line's item fixed.
    editSelected([this](HYXEntity *) { return createLineForm(nullptr, nullptr); });
}

void PurchaseLineList::on_btnDelItem_clicked()
{
    deleteSelected();
}
