/*
 * Declares the agent list tab with its widgets, its current table model and the agent business it
 * queries.
 */
#ifndef TABAGENT_H
#define TABAGENT_H

#include "hyxtab.h"

class BusinessAgent;
class TableModelAgent;
class QWidget;

namespace Ui {
class TabAgent;
}

// The agents list with add, edit and delete through the agent form.
class TabAgent : public HYXTab
{
    Q_OBJECT

public:
    explicit TabAgent(QWidget *parent = nullptr);
    ~TabAgent() override;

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
    void editAgent(int id);
    void deleteAgent(int id);
    void dropModel();

    Ui::TabAgent *ui;
    // Owned by this tab; null until the first refresh and after dropModel.
    TableModelAgent *m_model = nullptr;
    // Taken from the registry and never deleted by this tab.
    BusinessAgent *m_business;
};

#endif
