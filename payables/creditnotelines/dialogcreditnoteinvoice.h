#ifndef DIALOGCREDITNOTEINVOICE_H
#define DIALOGCREDITNOTEINVOICE_H

#include "hyxdialog.h"

#include <QPointer>

class EntityCreditNoteDetail;

namespace Ui {
class DialogCreditNoteInvoice;
}

// How many units of one purchase line go back: at least one and no more
// than were received. The amount takes off the share of the line's
// discount that falls on the units returned, as the note stores it.
class DialogCreditNoteInvoice : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogCreditNoteInvoice(QWidget *parent = nullptr);
    ~DialogCreditNoteInvoice() override;

    bool validate() override;
    // Writes the quantity returned and the amount into the line.
    HYXEntity *getEntity() override;
    // The line to change; it stays its owner's.
    void setEntity(HYXEntity *entity) override;

private Q_SLOTS:
    void on_txtQtyReturned_textChanged(const QString &);

protected:
    void retranslate() override;

private:
    int returned();
    void recalculate();

    Ui::DialogCreditNoteInvoice *ui;
    QPointer<EntityCreditNoteDetail> m_line;
};

#endif
