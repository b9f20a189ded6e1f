/*
 * Declares the restaurant table list tab with its widgets, its current table model and the table
 * business it queries.
 */
#ifndef TABMEJA_H
#define TABMEJA_H

#include "hyxtab.h"

class BusinessMeja;
class TableModelMeja;
class QWidget;

namespace Ui {
class TabMeja;
}

// The restaurant tables list with add, edit and delete through the table form.
class TabMeja : public HYXTab
{
    Q_OBJECT

public:
    explicit TabMeja(QWidget *parent = nullptr);
    ~TabMeja() override;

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
    void editTable(int id);
    void deleteTable(int id);
    void dropModel();

    Ui::TabMeja *ui;
    // Owned by this tab; null until the first refresh and after dropModel.
    TableModelMeja *m_model = nullptr;
    // Taken from the registry and never deleted by this tab.
    BusinessMeja *m_business;
};

#endif
