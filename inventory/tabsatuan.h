/*
 * Declares the units tab. refresh() reloads the list into a new model, and the button slots
 * search, close, add, edit and delete. editUnit and deleteUnit act on one unit id at a time.
 * m_model starts null and is replaced on each refresh.
 */
#ifndef TABSATUAN_H
#define TABSATUAN_H

#include "hyxtab.h"

class BusinessSatuan;
class TableModelSatuan;
class QWidget;

namespace Ui {
class TabSatuan;
}

// The units list with add, edit and delete through the unit form.
class TabSatuan : public HYXTab
{
    Q_OBJECT

public:
    explicit TabSatuan(QWidget *parent = nullptr);
    ~TabSatuan() override;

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
    void editUnit(int id);
    void deleteUnit(int id);
    void dropModel();

    Ui::TabSatuan *ui;
    TableModelSatuan *m_model = nullptr;
    BusinessSatuan *m_business;
};

#endif
