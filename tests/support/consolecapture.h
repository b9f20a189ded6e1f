#ifndef CONSOLECAPTURE_H
#define CONSOLECAPTURE_H

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

// Everything the program would print on the console while it lives: the Qt
// messages of every kind and whatever reaches the standard error stream
// directly (the database client library prints the server's notices
// there). Only one at a time.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();

    // What was printed so far; ends the capture.
    QStringList stop();

private:
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QTemporaryFile m_errors;
    int m_savedError = -1;
    QtMessageHandler m_previous = nullptr;
    QStringList m_printed;
    bool m_stopped = false;
};

#endif
