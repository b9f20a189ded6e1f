#ifndef TABSELECTPURCHASES_H
#define TABSELECTPURCHASES_H

#include "entitysupplier.h"
#include "hyxtab.h"

#include <QPointer>

class EntityAcquisition;
class TableModelPurchases;

namespace Ui {
class TabSelectPurchases;
}

// The purchases of one supplier in a date range, by status and a text in
// the number or the supplier's bill number, to pick one from.
class TabSelectPurchases : public HYXTab
{
    Q_OBJECT

public:
    explicit TabSelectPurchases(QWidget *parent = nullptr);
    ~TabSelectPurchases() override;

    // The supplier whose purchases are listed; the list follows at the
    // next search.
    void setSupplier(EntitySupplier *supplier);
    EntitySupplier *getSupplier() const { return m_supplier; }
    // The first selected purchase, the list's own; null when none is.
    EntityAcquisition *getSelectedPurchase() const;

    // Lists the supplier's purchases; nothing without a supplier.
    void search();

public Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnClear_clicked();

protected:
    void retranslate() override;

private:
    void fillChoices();
    void clearFilter();

    Ui::TabSelectPurchases *ui;
    TableModelPurchases *m_model = nullptr;
    QPointer<EntitySupplier> m_supplier;
};

#endif
