/*
 * Declares the user groups list tab, which keeps its own model pointer and business object.
 */
#ifndef TABUSERGROUP_H
#define TABUSERGROUP_H

#include "hyxtab.h"

class BusinessUserGroup;
class UserGroupTableModel;
class QWidget;

namespace Ui {
class TabUserGroup;
}

// The user groups list with add, rename and delete through the group form.
class TabUserGroup : public HYXTab
{
    Q_OBJECT

public:
    explicit TabUserGroup(QWidget *parent = nullptr);
    ~TabUserGroup() override;

    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnClose_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnRefresh_clicked();

private:
    void editGroup(int id);
    void deleteGroup(int id);
    // Clears and deletes the model and nulls the pointer; it does nothing when no model exists.
    void dropModel();

    Ui::TabUserGroup *ui;
    // Null before the first refresh and while dropModel runs inside refresh.
    UserGroupTableModel *m_model = nullptr;
    // Taken from the business registry once, in the constructor.
    BusinessUserGroup *m_business;
};

#endif
