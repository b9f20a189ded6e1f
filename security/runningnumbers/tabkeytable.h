#ifndef TABKEYTABLE_H
#define TABKEYTABLE_H

#include "hyxtab.h"

#include <QPointer>

class BusinessKey;
class TableModelKeyTable;
namespace Ui {
class TabKeyTable;
}

// The Running Numbers screen: lists every running number and edits the
// selected ones. Rows are neither added nor deleted here.
class TabKeyTable : public HYXTab
{
    Q_OBJECT

public:
    explicit TabKeyTable(QWidget *parent = nullptr);
    ~TabKeyTable() override;

    void refresh();

protected:
    void retranslate() override;

private slots:
    void on_btnRefresh_clicked();
    void on_btnEdit_clicked();
    void on_btnClose_clicked();

private:
    void editKey(int id);

    Ui::TabKeyTable *ui;
    BusinessKey *m_business = nullptr;
    QPointer<TableModelKeyTable> m_model;
};

#endif
