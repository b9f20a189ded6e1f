/*
 * Keeps a supplier code box, its lookup, and the name, address and phone shown beside it in step.
 * A pick re-reads the supplier by id, and a typed code that no longer names the chosen supplier
 * clears the details.
 */
#include "supplierfields.h"

#include "businesssupplier.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"

#include <QLineEdit>
#include <QTextEdit>

SupplierFields::SupplierFields(const Widgets &widgets, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
    , m_business(PosBusinessRegistry::instance()->getSupplier())
    , m_lookup(new SupplierTextBox(widgets.code, m_business))
{
    m_lookup->setNextFocusWidget(widgets.next);
    connect(m_lookup, &SupplierTextBox::onItemSelected, this, &SupplierFields::onItemSelected);
    connect(widgets.code, &QLineEdit::textEdited, this, &SupplierFields::onCodeEdited);
}

void SupplierFields::onItemSelected()
{
    const EntitySupplier *picked = m_lookup->getSelectedEntity();
    if (!picked)
        return;
    // clearErrors runs before the null check, so it runs whether or not the read found the
    // supplier. A miss then returns without showing anything.
    auto *copy = qobject_cast<EntitySupplier *>(m_business->find(picked->getId()));
    m_business->clearErrors();
    if (!copy)
        return;
    copy->setParent(this);
    // Only a copy this object owns is deleted; a document's supplier given to show() has another
    // parent and is left alone.
    if (m_supplier && m_supplier->parent() == this)
        delete m_supplier;
    show(copy);
    emit supplierPicked();
}

void SupplierFields::show(EntitySupplier *supplier)
{
    m_supplier = supplier;
    m_w.code->setText(supplier ? supplier->getKode() : QString());
    showDetails(supplier);
}

void SupplierFields::onCodeEdited()
{
    showDetails(chosen() ? m_supplier.data() : nullptr);
}

void SupplierFields::showDetails(const EntitySupplier *supplier)
{
    // A name longer than its greyed box shows its start, and whole in the
    // box's tooltip: the box takes no cursor to scroll with.
    const QString name = supplier ? supplier->getNama() : QString();
    m_w.name->setText(name);
    m_w.name->setCursorPosition(0);
    m_w.name->setToolTip(name);
    m_w.address->setPlainText(supplier ? supplier->getAlamat() : QString());
    m_w.phone->setText(supplier ? supplier->getTelp() : QString());
}

bool SupplierFields::chosen() const
{
    const QString typed = m_w.code->text().trimmed();
    // Trimmed and compared without regard to case: with SUP1 chosen, " sup1 " counts as chosen,
    // and an empty box never does.
    return m_supplier && !typed.isEmpty() && typed.compare(m_supplier->getKode(), Qt::CaseInsensitive) == 0;
}
