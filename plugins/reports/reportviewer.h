#ifndef REPORTVIEWER_H
#define REPORTVIEWER_H

#include <QObject>
#include <QProcess>
#include <QString>

class QPlainTextEdit;

// Starts the report renderer for one request and mirrors its start, output
// and end in the category tab's status box. Anything the renderer prints is
// an error report.
class ReportViewer : public QObject
{
    Q_OBJECT

public:
    ReportViewer(QObject *parent, QPlainTextEdit *output);

    void runReport(const QString &reportName, const QString &parameters);

    // The renderer below the program's folder, relative to it.
    static QString rendererPath();

signals:
    void done();

private slots:
    void processStarted();
    void checkError(QProcess::ProcessError err);
    void processExited(int exitCode, QProcess::ExitStatus status);
    void processReadyRead();

private:
    void writeLine(const QString &text);

    QPlainTextEdit *m_output;
    const QString m_lineEnd = QStringLiteral("\r\n");
};

#endif
