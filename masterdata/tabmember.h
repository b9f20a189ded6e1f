/*
 * Declares the member list tab with its widgets, its current table model and the member business
 * it queries.
 */
#ifndef TABMEMBER_H
#define TABMEMBER_H

#include "hyxtab.h"

class BusinessMember;
class TableModelMember;
class QWidget;

namespace Ui {
class TabMember;
}

// The members list with add, edit and delete through the member form.
class TabMember : public HYXTab
{
    Q_OBJECT

public:
    explicit TabMember(QWidget *parent = nullptr);
    ~TabMember() override;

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
    void editMember(int id);
    void deleteMember(int id);
    void dropModel();

    Ui::TabMember *ui;
    // Owned by this tab; null until the first refresh and after dropModel.
    TableModelMember *m_model = nullptr;
    // Taken from the registry and never deleted by this tab.
    BusinessMember *m_business;
};

#endif
