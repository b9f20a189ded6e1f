#ifndef NUMBEREDROW_H
#define NUMBEREDROW_H

#include "appdatamapper.h"
#include "documentwrite.h"

#include <QPointer>
#include <QString>

// A one-row document numbered from a running number: the row and its
// number in one transaction, the number drawn last (the key's row held only
// for the end of the save) and always anew, so a failed save leaves no gap
// and the row keeps the number it had before; no number is issued twice.
namespace NumberedRow {

// Row has getTransNo/setTransNo; the number is stored in trans_no.
template<typename Row> bool insert(AppDataMapper *owner, DataMapperKey *keys, const QString &keyName, Row *row)
{
    DocumentWrite write(owner);
    if (!write.begin())
        return false;
    write.whenNotStored([row = QPointer<Row>(row), previous = row->getTransNo()] {
        if (row)
            row->setTransNo(previous);
    });
    row->setTransNo(DocumentWrite::provisionalNumber());
    if (!write.row(row, [&] { return owner->AppDataMapper::insert(row); }))
        return write.fail(owner->takeError());
    DataMapperKey::Place place;
    place.table = owner->getTableName();
    place.column = QStringLiteral("trans_no");
    place.id = row->getId();
    write.numberAtCommit(keys, keyName, place,
                         DocumentWrite::NumberTaken([&](const QString &number) { row->setTransNo(number); }));
    return write.commit(QString());
}

}

#endif
