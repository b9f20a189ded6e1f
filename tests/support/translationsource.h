#ifndef TRANSLATIONSOURCE_H
#define TRANSLATIONSOURCE_H

#include <QList>
#include <QString>

// The messages of a translation source (.ts), as lupdate writes them.
namespace TranslationSource {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Every message of the file; error tells why the file could not be read.
QList<Message> read(const QString &path, QString *error);

}

#endif
