#ifndef TABTRANSFER_H
#define TABTRANSFER_H

#include "entitylisttab.h"

class BusinessAccountingTransaction;
class QWidget;

namespace Ui {
class TabTransfer;
}

// "Transferring Funds": the fund transfers of a date range, the current
// month at first. Each transfer is read again and its grant checked with it
// as stored before it is changed or deleted, so an OWNER grant covers the
// user's own transfers.
class TabTransfer : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabTransfer(QWidget *parent = nullptr);
    ~TabTransfer() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    QList<int> selectedRecordIds() const override;
    void retranslate() override;

private:
    Ui::TabTransfer *ui;
    BusinessAccountingTransaction *m_business;
};

#endif
