#include "hyxlogger.h"

#include <QDateTime>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QTextStream>

HYXLogger::HYXLogger(QObject *parent, const QString &fileName, QPlainTextEdit *output)
    : QObject(parent)
    , m_output(output)
    , m_fileName(fileName)
{
    if (fileName.isEmpty())
        return;
    m_file = new QFile(fileName, this);
    m_file->open(QIODevice::Append | QIODevice::Text);
}

HYXLogger::~HYXLogger()
{
    if (m_file)
        m_file->close();
}

void HYXLogger::setTimestampEnabled(bool on)
{
    QMutexLocker locker(&m_mutex);
    m_timestamps = on;
}

void HYXLogger::write(QString value)
{
    // One lock per entry, so that entries from the GUI thread and a worker
    // thread never interleave.
    QMutexLocker locker(&m_mutex);

    if (m_timestamps)
        value.prepend(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss ")));

    if (m_file && m_file->isOpen()) {
        QTextStream stream(m_file);
        stream.setCodec("UTF-8");
        stream << value << '\n';
        stream.flush();
        m_file->flush();
    }

    if (m_output) {
        // The widget may only be touched on its own thread; from elsewhere the
        // entry is queued to it.
        QPlainTextEdit *output = m_output;
        QMetaObject::invokeMethod(
            output, [output, value] { output->appendPlainText(value); }, Qt::AutoConnection);
    }
}
