/*
 * Declares the employee list tab with its widgets, its current table model and the employee
 * business it queries.
 */
#ifndef TABEMPLOYEE_H
#define TABEMPLOYEE_H

#include "hyxtab.h"

class BusinessEmployee;
class TableModelEmployee;
class QWidget;

namespace Ui {
class TabEmployee;
}

// The employees list with add, edit and delete through the employee form.
class TabEmployee : public HYXTab
{
    Q_OBJECT

public:
    explicit TabEmployee(QWidget *parent = nullptr);
    ~TabEmployee() override;

    // Public; replaces the model with a fresh query on the filter text.
    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnRefresh_clicked();
    void on_btnClose_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();

private:
    // Both load the record by id with the needed right before acting.
    void editEmployee(int id);
    void deleteEmployee(int id);
    void dropModel();

    Ui::TabEmployee *ui;
    // Owned by this tab; null until the first refresh and after dropModel.
    TableModelEmployee *m_model = nullptr;
    // Taken from the registry and never deleted by this tab.
    BusinessEmployee *m_business;
};

#endif
