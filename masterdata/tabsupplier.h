/*
 * Declares the supplier list tab with its widgets, its current table model and the supplier
 * business it queries.
 */
#ifndef TABSUPPLIER_H
#define TABSUPPLIER_H

#include "hyxtab.h"

class BusinessSupplier;
class TableModelSupplier;
class QWidget;

namespace Ui {
class TabSupplier;
}

// The suppliers list with add, edit and delete through the supplier form.
class TabSupplier : public HYXTab
{
    Q_OBJECT

public:
    explicit TabSupplier(QWidget *parent = nullptr);
    ~TabSupplier() override;

    // Public; replaces the model with a fresh query on the filter text.
    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnRefresh_clicked();
    void on_btnClose_clicked();

private:
    // Both load the record by id with the needed right before acting.
    void editSupplier(int id);
    void deleteSupplier(int id);
    void dropModel();

    Ui::TabSupplier *ui;
    // Owned by this tab; null until the first refresh and after dropModel.
    TableModelSupplier *m_model = nullptr;
    // Taken from the registry and never deleted by this tab.
    BusinessSupplier *m_business;
};

#endif
