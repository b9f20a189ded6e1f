/*
 * Declares the users list tab: its button slots, the per-id edit and delete helpers, and the model
 * it rebuilds on each refresh.
 */
#ifndef TABUSER_H
#define TABUSER_H

#include "hyxtab.h"

class BusinessUser;
class TableModelUser;
class QWidget;

namespace Ui {
class TabUser;
}

// The users list with add, edit and delete through the user form.
class TabUser : public HYXTab
{
    Q_OBJECT

public:
    explicit TabUser(QWidget *parent = nullptr);
    ~TabUser() override;

    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnClose_clicked();
    void on_btnAdd_2_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnRefresh_clicked();

private:
    void editUser(int id);
    void deleteUser(int id);
    // Clears and deletes the current model, then nulls the pointer so a second call does nothing.
    void dropModel();

    Ui::TabUser *ui;
    // Null until the first refresh; each refresh replaces it.
    TableModelUser *m_model = nullptr;
    // Set from the business registry in the constructor and never changed.
    BusinessUser *m_business;
};

#endif
