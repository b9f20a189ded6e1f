#ifndef DIALOGKOMISIAGEN_H
#define DIALOGKOMISIAGEN_H

#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "hyxdialog.h"

#include <QList>
#include <QPointer>
#include <QString>

class AgentTextBox;
class BusinessAgent;
class BusinessBank;
class BusinessPenjualan;
class CashAccountChoice;
class EntityAgent;
class Money;
class QShowEvent;
class QWidget;
class TabKomisiAgenDetail;

namespace Ui {
class DialogKomisiAgen;
}

// Pays an agent the commission on the invoices no payment holds yet, or
// changes a stored payment. Choosing an agent lists that agent's pending
// invoices at the agent's percentage; single lines may get another one.
// The form stores the payment itself when it is accepted, so a save that
// fails leaves it open with what was entered.
//
// A stored payment's lines that are no longer listed (another agent was
// chosen) go to the payment's removed lines, so the update deletes them:
// a payment never keeps invoices of an agent it is not for. Choosing the
// payment's own agent again brings its stored lines back.
class DialogKomisiAgen : public HYXDialog
{
    Q_OBJECT

public:
    // With an agent the form opens filled for that agent (the form reads
    // its own copy).
    explicit DialogKomisiAgen(QWidget *parent = nullptr, EntityAgent *agent = nullptr);
    ~DialogKomisiAgen() override;

    // Takes the stored payment over.
    void setEntity(HYXEntity *entity) override;
    EntityKomisiAgen *getEntity() override;
    bool validate() override;
    bool save() override;

    void recalculate();
    // The agent's pending invoices as new lines (the form's children) at the
    // agent's percentage.
    QList<EntityKomisiAgenDetail *> createPendingLines();

public Q_SLOTS:
    void onAgentSelected();
    void onTabSelected();
    void onPaid();
    void on_txtPaid_textChanged(const QString &text);
    void onExpenseAccountSelected();

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    // Makes the agent the chosen one (the form's own copy, or the stored
    // payment's agent) and shows its details; null forgets the choice.
    void chooseAgent(EntityAgent *agent);
    void showAgent();
    // The lines of the chosen agent: the stored payment's own for its
    // agent, the pending invoices for any other.
    QList<EntityKomisiAgenDetail *> linesOfChosenAgent();
    // The money typed into the amount paid, read without rewriting the text
    // while it is typed; a child of the parent.
    Money *paidAmount(QObject *parent);
    void showNetDueLabel();

    Ui::DialogKomisiAgen *ui;
    BusinessPenjualan *m_sales;
    BusinessAgent *m_agentBusiness;
    BusinessBank *m_bankBusiness;
    TabKomisiAgenDetail *m_detail;
    AgentTextBox *m_agentLookup;
    CashAccountChoice *m_account;
    EntityKomisiAgen *m_payment = nullptr;
    QPointer<EntityAgent> m_agent;
    // The lines the stored payment held when it was handed over.
    QList<EntityKomisiAgenDetail *> m_storedLines;
    int m_storedAgentId;
    bool m_shown = false;
    // Why the lines make no total (two currencies); empty when they make one.
    QString m_mixedCurrencies;
};

#endif
