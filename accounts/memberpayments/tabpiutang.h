#ifndef TABPIUTANG_H
#define TABPIUTANG_H

#include "apptab.h"
#include "hyxentity.h"

#include <QPointer>

class BusinessMember;
class BusinessPenjualan;
class ListPager;
class MemberTextBox;
class TableModelPiutang;
class QWidget;

namespace Ui {
class TabPiutang;
}

// "Member Payments": the member payments of a date range, of one payment
// type and one member when chosen, newest first a page at a time (More, or
// scrolling to the end, loads the next; the count is that of the whole
// search). Add, Edit and Delete go through the
// member payment form and the sales business object; Edit and Delete work
// from the ids of the selected rows and read each payment again, so the
// grant is checked against the payment as stored (an OWNER grant covers the
// user's own payments only).
class TabPiutang : public AppTab
{
    Q_OBJECT

public:
    explicit TabPiutang(QWidget *parent = nullptr);
    ~TabPiutang() override;

    // Reloads the list from the filters.
    void search();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnRefresh_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnClose_clicked();
    void onMemberSelected();

private:
    void editPayment(int id);
    void deletePayment(int id);
    void showCount();

    Ui::TabPiutang *ui;
    BusinessMember *m_memberBusiness;
    BusinessPenjualan *m_business;
    MemberTextBox *m_memberBox = nullptr;
    // By id: the lookup box frees its records at its next search.
    int m_memberId = HYXEntity::NoValue;
    QPointer<TableModelPiutang> m_model;
    ListPager *m_pager;
};

#endif
