#ifndef SUPPLIERFIELDS_H
#define SUPPLIERFIELDS_H

#include "entitysupplier.h"

#include <QObject>
#include <QPointer>

class BusinessSupplier;
class QLineEdit;
class QTextEdit;
class QWidget;
class SupplierTextBox;

// The supplier block of a purchasing document's form: the code with its
// lookup, and the name, address and phone shown beside it. A supplier
// picked in the lookup is read again as a copy this object owns (the
// lookup frees its rows at its next search).
class SupplierFields : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLineEdit *code = nullptr;
        QLineEdit *name = nullptr;
        QTextEdit *address = nullptr;
        QLineEdit *phone = nullptr;
        // Where the focus goes after a pick.
        QWidget *next = nullptr;
    };

    SupplierFields(const Widgets &widgets, QObject *parent);

    // The supplier chosen or shown; null when none.
    EntitySupplier *supplier() const { return m_supplier; }
    // Shows a stored document's supplier, which stays its document's.
    void show(EntitySupplier *supplier);
    // Whether a supplier is chosen and the code field still names it: a
    // code typed over the choice without finishing the lookup is none.
    bool chosen() const;

    SupplierTextBox *lookup() const { return m_lookup; }

Q_SIGNALS:
    // A supplier was picked in the lookup (not when none was).
    void supplierPicked();

private Q_SLOTS:
    void onItemSelected();
    // A code typed over the choice names no supplier: the name, address and
    // phone shown go until the code names the chosen one again.
    void onCodeEdited();

private:
    void showDetails(const EntitySupplier *supplier);

    Widgets m_w;
    BusinessSupplier *m_business;
    SupplierTextBox *m_lookup;
    QPointer<EntitySupplier> m_supplier;
};

#endif
