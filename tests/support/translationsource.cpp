/*
 * Reads a .ts file with a streaming XML reader into a flat list of messages. read walks the start
 * elements: each name sets the context that later messages carry, each message appends an entry,
 * and the source and translation that follow fill the last entry, the translation with its type
 * attribute. elementText gathers an element's text, turning byte elements back into characters.
 */
#include "translationsource.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The text of the element the reader stands on; lupdate writes a carriage
// return as <byte value="xd"/>.
QString elementText(QXmlStreamReader &reader)
{
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
            const QString value = reader.attributes().value(QStringLiteral("value")).toString();
            // The value is hex after its first letter: "xd" gives mid(1) = "d", 13, a carriage
            // return.
            text += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (reader.isEndElement() && reader.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

}

QList<TranslationSource::Message> TranslationSource::read(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader reader(&file);
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = elementText(reader);
        } else if (reader.name() == QLatin1String("message")) {
            messages.append({context, QString(), QString(), QString()});
        } else if (reader.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = elementText(reader);
        } else if (reader.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = reader.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = elementText(reader);
        }
    }
    if (reader.hasError())
        *error = reader.errorString();
    return messages;
}
