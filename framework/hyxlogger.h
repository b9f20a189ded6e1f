#ifndef HYXLOGGER_H
#define HYXLOGGER_H

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QPlainTextEdit;

// Appends one time-stamped entry per call to the log file and mirrors it to a
// text widget when one is attached. Safe to call from several threads.
class HYXLogger : public QObject
{
    Q_OBJECT

public:
    // An empty file name logs to the widget only; a file that cannot be
    // opened loses its entries silently.
    HYXLogger(QObject *parent, const QString &fileName, QPlainTextEdit *output = nullptr);
    ~HYXLogger() override;

    QString getFileName() const { return m_fileName; }
    void setTimestampEnabled(bool on);

public slots:
    void write(QString value);

private:
    QFile *m_file = nullptr;
    QPointer<QPlainTextEdit> m_output;
    bool m_timestamps = true;
    QString m_fileName;
    QMutex m_mutex;
};

#endif
