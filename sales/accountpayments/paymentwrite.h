#ifndef PAYMENTWRITE_H
#define PAYMENTWRITE_H

#include "appdatamapper.h"
#include "documentwrite.h"
#include "hyxentity.h"

#include <QLatin1String>
#include <QList>
#include <QScopeGuard>
#include <QString>

class DataMapperKey;

// The writes shared by the payments of the customer accounts (member
// payments, agent commission payments): a header numbered from a running
// number, with its lines, in one document write. The number is drawn only
// on the first insert, inside the transaction and after the rows (the
// running number's row is held only for the end of the save), so a failed
// save gives it back; the payment then keeps the number it had before.
namespace PaymentWrite {

// The kind's own texts: a failed header (followed by "\r\n" and the
// reason) and failed lines (followed by each failing line's text).
struct Texts
{
    QString headerFailed;
    QString linesFailed;
};

// Payment is the header class (getNo/setNo, getDetails); attach(line)
// gives a line the header's id before it is written.
template<typename Payment, typename Attach>
bool insert(AppDataMapper *owner, DataMapperKey *keys, const QString &keyName, Payment *payment,
            HYXDataMapper *lineMapper, Attach attach, const Texts &texts)
{
    bool stored = false;
    const QString previous = payment->getNo();
    const auto putBack = qScopeGuard([&] {
        if (!stored)
            payment->setNo(previous);
    });
    DocumentWrite write(owner);
    if (!write.begin())
        return false;
    payment->setNo(DocumentWrite::provisionalNumber());
    write.numberAtCommit(keys, keyName, [&](const QString &number, QString *error) {
        payment->setNo(number);
        return DocumentWrite::storeNumber(owner, payment->getId(), QStringLiteral("no"), number, error);
    });
    if (!write.row(payment, [&] { return owner->AppDataMapper::insert(payment); }))
        return write.fail(texts.headerFailed + QLatin1String("\r\n") + owner->takeError());
    const auto lines = payment->getDetails();
    for (auto *line : lines)
        attach(line);
    write.insertLines(lineMapper, lines);
    stored = write.commit(texts.linesFailed);
    return stored;
}

// A stored payment again: the header (version-checked, number kept), its
// lines (new ones inserted, stored ones updated) and the removed lines
// that were stored deleted.
template<typename Payment, typename Line, typename Attach>
bool update(AppDataMapper *owner, Payment *payment, const QList<Line *> &removed, HYXDataMapper *lineMapper,
            Attach attach, const Texts &texts)
{
    DocumentWrite write(owner);
    if (!write.begin())
        return false;
    if (!write.row(payment, [&] { return owner->AppDataMapper::update(payment); }))
        return write.fail(texts.headerFailed + QLatin1String("\r\n") + owner->takeError());
    const auto lines = payment->getDetails();
    for (auto *line : lines)
        attach(line);
    write.saveLines(lineMapper, lines);
    write.removeLines(lineMapper, removed);
    return write.commit(texts.linesFailed);
}

}

#endif
