#ifndef PAYMENTWRITE_H
#define PAYMENTWRITE_H

#include "appdatamapper.h"
#include "documentwrite.h"
#include "hyxentity.h"

#include <QLatin1String>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QString>

#include <functional>

// The writes of a numbered document with lines (payments, purchases,
// purchase orders): a header numbered from a running number, with its
// lines, in one document write. The number is drawn on the first insert,
// inside the transaction and after the rows (the running number's row is
// held only for the end of the save), so a failed save gives it back and
// the header keeps the number it had before, also when the transaction it
// is a part of fails after it; where the kind allows it, a header that
// carries a number keeps it (a converted document).
namespace PaymentWrite {

// The kind's own texts: a failed header (followed by "\r\n" and the
// reason, unless the mapper refused it: DocumentWrite::failRow) and failed
// lines (followed by each failing line's text).
struct Texts
{
    QString headerFailed;
    QString linesFailed;
};

enum class Numbering { AlwaysDraw, KeepPreset };

// Writes that belong with the document (more lines of another kind, the
// re-sum of what it settles), run inside its transaction once its rows are
// written, also when a line failed (write.linesFailed() tells). False with
// *error set fails the whole document.
using Step = std::function<bool(DocumentWrite &write, QString *error)>;

namespace Detail {
inline bool runStep(DocumentWrite &write, const Step &step)
{
    if (!step)
        return true;
    QString error;
    return step(write, &error) || write.fail(error);
}
}

// Payment is the header class (getNo/setNo, getDetails); attach(line)
// gives a line the header's id before it is written.
// numbered, when given, runs once the drawn number is stored, inside the
// same transaction: what copied the provisional number takes the real one.
template<typename Payment, typename Attach>
bool insert(AppDataMapper *owner, DataMapperKey *keys, const QString &keyName, Payment *payment,
            HYXDataMapper *lineMapper, Attach attach, const Texts &texts, Numbering numbering = Numbering::AlwaysDraw,
            const std::function<bool(int id, QString *error)> &numbered = {}, const Step &alongside = {})
{
    const QString previous = payment->getNo();
    DocumentWrite write(owner);
    if (!write.begin())
        return false;
    write.whenNotStored([payment = QPointer<Payment>(payment), previous] {
        if (payment)
            payment->setNo(previous);
    });
    const bool drawn = numbering == Numbering::AlwaysDraw || previous.isEmpty();
    if (drawn)
        payment->setNo(DocumentWrite::provisionalNumber());
    if (!write.row(payment, [&] { return owner->AppDataMapper::insert(payment); }))
        return write.failRow(owner, texts.headerFailed);
    if (drawn) {
        DataMapperKey::Place place;
        place.table = owner->getTableName();
        place.column = QStringLiteral("no");
        place.id = payment->getId();
        if (numbered) {
            write.numberAtCommit(keys, keyName, place,
                                 DocumentWrite::NumberApply([&](const QString &number, QString *error) {
                                     payment->setNo(number);
                                     return numbered(payment->getId(), error);
                                 }));
        } else {
            write.numberAtCommit(keys, keyName, place,
                                 DocumentWrite::NumberTaken([&](const QString &number) { payment->setNo(number); }));
        }
    }
    const auto lines = payment->getDetails();
    for (auto *line : lines)
        attach(line);
    write.insertLines(lineMapper, lines);
    if (!Detail::runStep(write, alongside))
        return false;
    return write.commit(texts.linesFailed);
}

// A stored payment again: the header (version-checked, number kept), its
// lines (new ones inserted, stored ones updated) and the removed lines
// that were stored deleted.
template<typename Payment, typename Line, typename Attach>
bool update(AppDataMapper *owner, Payment *payment, const QList<Line *> &removed, HYXDataMapper *lineMapper,
            Attach attach, const Texts &texts, const Step &alongside = {})
{
    DocumentWrite write(owner);
    if (!write.begin())
        return false;
    if (!write.row(payment, [&] { return owner->AppDataMapper::update(payment); }))
        return write.failRow(owner, texts.headerFailed);
    const auto lines = payment->getDetails();
    for (auto *line : lines)
        attach(line);
    write.saveLines(lineMapper, lines);
    write.removeLines(lineMapper, removed);
    if (!Detail::runStep(write, alongside))
        return false;
    if (!write.commit(texts.linesFailed))
        return false;
    // Their rows are gone: saving the document again does not look for them.
    for (auto *line : removed)
        line->setId(HYXEntity::NoValue);
    return true;
}

// A stored document with its lines as stored (readLines reads them inside
// the transaction, whatever the header holds in memory; the line mapper's
// error tells a failed read), each version-checked: all or nothing.
template<typename Read>
bool remove(AppDataMapper *owner, HYXEntity *header, HYXDataMapper *lineMapper, Read readLines,
            const Step &alongside = {})
{
    DocumentWrite write(owner);
    if (!write.begin())
        return false;
    lineMapper->clearError();
    auto stored = readLines();
    const auto freeStored = qScopeGuard([&] { qDeleteAll(stored); });
    // A failed read must not pass for a document without lines.
    if (lineMapper->hasError())
        return write.fail(lineMapper->takeError());
    write.removeLines(lineMapper, stored);
    if (write.linesFailed())
        return write.commit(QString());
    if (!write.row(header, [&] { return owner->AppDataMapper::remove(header); }))
        return write.fail(owner->takeError());
    if (!Detail::runStep(write, alongside))
        return false;
    return write.commit(QString());
}

}

#endif
