#ifndef DIALOGSETPERCENTAGE_H
#define DIALOGSETPERCENTAGE_H

#include "entitykomisiagendetail.h"
#include "hyxdialog.h"

#include <QPointer>
#include <QString>

class Money;
class QWidget;

namespace Ui {
class DialogSetPercentage;
}

// Changes the commission percentage of one invoice of a commission
// payment, showing the commission it gives. Unlike the record forms it
// does not take the line over: the line stays its payment's.
class DialogSetPercentage : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogSetPercentage(QWidget *parent = nullptr);
    ~DialogSetPercentage() override;

    bool validate() override;
    // Writes the percentage and the commission into the line.
    EntityKomisiAgenDetail *getEntity() override;
    void setEntity(HYXEntity *entity) override;

    void recalculate();

    // The total times the percentage, rounded to the currency's minor unit;
    // a zero in the locale's currency for no total.
    static Money *commissionOf(const Money *total, double percentage, QObject *parent);
    // A copy of the money as the parent's child; a zero for none.
    static Money *copyOf(const Money *money, QObject *parent);

private Q_SLOTS:
    void on_txtPerc_textChanged(const QString &text);

protected:
    void retranslate() override;

private:
    Ui::DialogSetPercentage *ui;
    QPointer<EntityKomisiAgenDetail> m_line;
};

#endif
