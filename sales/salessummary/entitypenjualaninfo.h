#ifndef ENTITYPENJUALANINFO_H
#define ENTITYPENJUALANINFO_H

#include "entityemployee.h"
#include "entityuser.h"
#include "invoice.h"

#include <QPointer>
#include <QString>

// One sales invoice of any kind as the sales list shows it: the invoice's
// own values, with InvoiceType holding the kind's text ("Dine", "Fast
// Food", "Take Away Food") in place of its code, the user who created it
// (null when that user is gone), its member, guest name and waiter, and
// the invoice as stored (getInvoice: number, date, kind code, status,
// amounts). The row's own amounts, member and guest name are those
// stored, like the invoice's. Everything loaded with a row is its child and
// goes with it.
class EntityPenjualanInfo : public Invoice
{
    Q_OBJECT
    Q_PROPERTY(EntityUser *User READ getUser WRITE setUser)

public:
    Q_INVOKABLE explicit EntityPenjualanInfo(QObject *parent = nullptr);

    // The kind's text of an invoice type code in the language shown, asked
    // whenever it is shown; a code of no known kind is its own text.
    static QString kindText(const QString &code);

    EntityUser *getUser() const { return m_user; }
    void setUser(EntityUser *user) { m_user = user; }

    Invoice *getInvoice() const { return m_invoice; }
    void setInvoice(Invoice *invoice) { m_invoice = invoice; }
    EntityEmployee *getWaitress() const { return m_waitress; }
    void setWaitress(EntityEmployee *waitress) { m_waitress = waitress; }

private:
    // Guarded: each may die first with its owner.
    QPointer<EntityUser> m_user;
    QPointer<Invoice> m_invoice;
    QPointer<EntityEmployee> m_waitress;
};

#endif
