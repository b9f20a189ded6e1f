#ifndef DIALOGBAYARPIUTANG_H
#define DIALOGBAYARPIUTANG_H

#include "entitypiutangdetail.h"
#include "hyxdialog.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace Ui {
class DialogBayarPiutang;
}

// "Customer Payment Form": the amount a member payment pays on one invoice.
// It shows what was due on the invoice before the payment and what would
// remain. Unlike the other forms it does not own the line it edits: the
// line belongs to the member payment form, which keeps it in its list.
class DialogBayarPiutang : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogBayarPiutang(QWidget *parent = nullptr);
    ~DialogBayarPiutang() override;

    bool validate() override;
    // The line, with the amount paid as typed.
    EntityPiutangDetail *getEntity() override;
    void setEntity(HYXEntity *entity) override;

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_txtPaid_textChanged(const QString &text);

private:
    Ui::DialogBayarPiutang *ui;
    QPointer<EntityPiutangDetail> m_line;
};

#endif
