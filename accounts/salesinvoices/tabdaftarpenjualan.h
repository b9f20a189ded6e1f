#ifndef TABDAFTARPENJUALAN_H
#define TABDAFTARPENJUALAN_H

#include "apptab.h"
#include "hyxentity.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class AgentTextBox;
class BusinessAgent;
class BusinessEmployee;
class BusinessMeja;
class BusinessMember;
class BusinessPenjualan;
class EmployeeTextBox;
class ListPager;
class MemberTextBox;
class SaleRecord;
class TableModelDaftarPenjualan;
class TableTextBox;

namespace Ui {
class TabDaftarPenjualan;
}

// "Customer Payments": the sales invoices of the three kinds (dine-in, fast
// food, take-away) by date range, number, status, payment type, table,
// member, agent, waiter and guest, newest first, a page at a time (More, or
// scrolling to the end, loads the next); the count is that of the whole
// search. Edit reopens an invoice in its kind's
// form; Delete removes invoices. Both work from the ids of the selected
// rows and read each invoice again, so the grant is checked against the
// invoice as stored (an OWNER grant covers the user's own invoices only) and
// an invoice deleted meanwhile is reported instead of opened.
class TabDaftarPenjualan : public AppTab
{
    Q_OBJECT

public:
    explicit TabDaftarPenjualan(QWidget *parent = nullptr);
    ~TabDaftarPenjualan() override;

    // Reloads the list from the filters.
    void search();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnRefresh_clicked();
    void on_btnReset_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnClose_clicked();
    void onTableSelected();
    void onMemberSelected();
    void onAgentSelected();
    void onEmployeeSelected();

private:
    // What the loops need of a selected row, copied before any form opens
    // or the list reloads.
    struct Listed
    {
        int invoiceId = HYXEntity::NoValue;
        QString kind;
        QString number;
    };

    void resetFilters();
    void initLookups();
    void fillCombos();
    QList<Listed> selectedInvoices() const;
    // The listed invoice's sale as stored now (its kind record with its
    // invoice); null, after telling the user, when it is gone.
    std::unique_ptr<SaleRecord> findSale(const Listed &listed);
    // Opens the sale in the form its kind registered, when it has one.
    void editSale(const QString &kind, std::unique_ptr<SaleRecord> sale);
    void deleteSale(const Listed &listed);
    void showErrors();
    void showCount();

    Ui::TabDaftarPenjualan *ui;
    BusinessMeja *m_tableBusiness;
    BusinessMember *m_memberBusiness;
    BusinessPenjualan *m_business;
    BusinessAgent *m_agentBusiness;
    BusinessEmployee *m_employeeBusiness;
    TableTextBox *m_tableBox = nullptr;
    MemberTextBox *m_memberBox = nullptr;
    AgentTextBox *m_agentBox = nullptr;
    EmployeeTextBox *m_employeeBox = nullptr;
    // The choices by id: the lookup boxes free their records at their next
    // search.
    int m_tableId = HYXEntity::NoValue;
    int m_memberId = HYXEntity::NoValue;
    int m_agentId = HYXEntity::NoValue;
    int m_employeeId = HYXEntity::NoValue;
    QPointer<TableModelDaftarPenjualan> m_model;
    ListPager *m_pager;
};

#endif
