#ifndef TABCREDITNOTE_H
#define TABCREDITNOTE_H

#include "documentlisttab.h"

class BusinessCreditNote;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabCreditNote;
}

// "Credit Notes": the goods returned to suppliers in a date range, by
// status, supplier and a text in the number, supplier code or the bill
// number of the purchase returned against, a page at a time, newest first.
class TabCreditNote : public DocumentListTab
{
    Q_OBJECT

public:
    explicit TabCreditNote(QWidget *parent = nullptr);
    ~TabCreditNote() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    QList<Choice> choices() const override;
    QList<Choice> searchChoices() const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabCreditNote *ui;
    BusinessCreditNote *m_notes;
    SupplierTextBox *m_supplierBox = nullptr;
};

#endif
