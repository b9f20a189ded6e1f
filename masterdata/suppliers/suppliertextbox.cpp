/*
 * Builds the supplier lookup on the code-and-name text box. findRows asks the supplier business
 * for matches to the typed text and widens them to the base entity list. getSelectedEntity narrows
 * the base selection back to a supplier.
 */
#include "suppliertextbox.h"

#include "businesssupplier.h"
#include "entitysupplier.h"
#include "posbusinessregistry.h"

#include <QLineEdit>

SupplierTextBox::SupplierTextBox(QLineEdit *lineEdit, HYXBusinessLogic *business)
    : CodeNameTextBox(lineEdit, business)
{
    setHeaderLabels({tr("Code"), tr("Name")});
}

SupplierTextBox *SupplierTextBox::forFilter(QLineEdit *lineEdit, QWidget *next)
{
    // The box is built over the supplier business held by the registry.
    auto *box = new SupplierTextBox(lineEdit, PosBusinessRegistry::instance()->getSupplier());
    box->setNextFocusWidget(next);
    return box;
}

QList<HYXEntity *> SupplierTextBox::findRows(const QString &text)
{
    auto business = qobject_cast<BusinessSupplier *>(this->business());
    // Without a supplier business the lookup finds nothing instead of failing.
    if (!business)
        return {};
    const QList<EntitySupplier *> found = business->search(text);
    // The list is rebuilt element by element as the base entity type.
    return QList<HYXEntity *>(found.cbegin(), found.cend());
}

EntitySupplier *SupplierTextBox::getSelectedEntity() const
{
    // Unchecked cast: the rows come only from findRows, so a selection is a supplier or null.
    return static_cast<EntitySupplier *>(selectedEntity());
}
