#ifndef COMMISSIONLISTTAB_H
#define COMMISSIONLISTTAB_H

#include "apptab.h"
#include "hyxentitymodel.h"
#include "listpager.h"

#include <QPointer>

class AgentTextBox;
class BusinessAgent;
class BusinessPenjualan;
class QAbstractButton;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

// Base of the agent commission lists: a date range (the current month at
// start), an agent box, the list newest first a page at a time (More, or
// scrolling to the end, loads the next) with the count of the whole search. The agent is kept by its
// id: the lookup frees its rows at its next search.
class CommissionListTab : public AppTab
{
    Q_OBJECT

public:
    // Loads the list again with the criteria shown.
    virtual void refresh() = 0;

protected:
    struct Widgets
    {
        QDateEdit *dateFrom = nullptr;
        QDateEdit *dateTo = nullptr;
        QLineEdit *agent = nullptr;
        QTableView *view = nullptr;
        QLabel *count = nullptr;
        QAbstractButton *more = nullptr;
    };

    explicit CommissionListTab(QWidget *parent);
    ~CommissionListTab() override;

    // The dates and the agent box; the screen calls it once its form is set up.
    void setUpFilter(const Widgets &widgets);
    // The id of the agent chosen in the box, -9999 when none; an emptied box
    // forgets the agent.
    int chosenAgentId();
    // The first page of a new search: the rows the loader reads with the
    // paging it is given (it files its errors with the sales business object,
    // which the pager's calls show).
    template<class Row, class Load> QList<Row *> firstPage(Load load)
    {
        return m_pager->firstPage<Row>([this, load](HYXPaging *page) {
            clearErrors();
            const QList<Row *> rows = load(page);
            showErrors();
            return rows;
        });
    }
    // Shows the rows of a new model (the old one and its rows are freed),
    // puts the focus in the list and writes the count; later pages go into
    // the model.
    void showRows(HYXEntityModel *model);
    // Shows and clears what the last business call filed, in an error box.
    void showErrors();
    HYXEntityModel *model() const { return m_model; }
    BusinessPenjualan *sales() const { return m_sales; }
    void retranslate() override;

private Q_SLOTS:
    void onAgentSelected();
    // Bound by name to the screens' buttons.
    void on_btnSearch_clicked();
    void on_btnRefresh_clicked();
    void on_btnClose_clicked();

private:
    void showCount();
    // Clears what the sales business object filed before a page is read.
    void clearErrors();

    Widgets m_widgets;
    ListPager *m_pager = nullptr;
    BusinessPenjualan *m_sales;
    BusinessAgent *m_agentBusiness;
    AgentTextBox *m_agentLookup = nullptr;
    QPointer<HYXEntityModel> m_model;
    int m_agentId;
};

#endif
