/*
 * Declares the item-type list tab. It has search, refresh and close buttons and adds, edits and
 * deletes item types by id. It keeps the business object it reads through and the table model it
 * currently shows, which starts out null.
 */
#ifndef TABJENISITEM_H
#define TABJENISITEM_H

#include "hyxtab.h"

class BusinessJenisItem;
class TableModelJenisItem;
class QWidget;

namespace Ui {
class TabJenisItem;
}

// The item types list with add, edit and delete through the item-type form.
class TabJenisItem : public HYXTab
{
    Q_OBJECT

public:
    explicit TabJenisItem(QWidget *parent = nullptr);
    ~TabJenisItem() override;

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
    void editType(int id);
    void deleteType(int id);
    void dropModel();

    Ui::TabJenisItem *ui;
    TableModelJenisItem *m_model = nullptr;
    BusinessJenisItem *m_business;
};

#endif
