/*
 * Runs the report renderer as a child process for one request and writes its progress into a plain
 * text box. runReport first checks that the renderer file exists under the program folder. It then
 * starts the renderer with the database connection values and the report's name and parameters as
 * arguments. From there the process's started, error, output and finished signals drive the other
 * slots. done is emitted when the renderer is missing and when the process finishes.
 */
#include "reportviewer.h"

#include "dialogerrormsg.h"
#include "plugincontext.h"
#include "pluginmessagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcessEnvironment>

namespace {
// Name of a dynamic property set on a process once its start has been written, so that notice
// appears once per run.
const char *const startTold = "kovarStartTold";
}

ReportViewer::ReportViewer(QObject *parent, QPlainTextEdit *output)
    : QObject(parent)
    , m_output(output)
{
}

// A relative path: runReport joins it to the program folder to check the file, and starts it with
// that folder as the working directory.
QString ReportViewer::rendererPath()
{
    return QStringLiteral("reports/reports");
}

void ReportViewer::runReport(const QString &reportName, const QString &parameters)
{
    const PluginContext *context = PluginContext::instance();
    const QFileInfo renderer(context->getAppPath() + QLatin1Char('/') + rendererPath());
    // The box is cleared at each run, so it only ever shows the latest run.
    m_output->clear();
    // The renderer comes with the program; nothing else can show a report.
    if (!renderer.exists() || !renderer.isFile()) {
        const QString missing = tr("The report renderer %1 is missing, so no report can be shown. Build or install "
                                   "the program again: the renderer comes with it.")
                                    .arg(QDir::toNativeSeparators(renderer.absoluteFilePath()));
        writeLine(missing);
        PluginMessageBox::show(QMessageBox::Critical, tr("Error"), missing);
        // done is still emitted, so the caller is released even though no process ran.
        emit done();
        return;
    }

    // Each run gets its own process object, parented to the viewer.
    auto *process = new QProcess(this);
    process->setWorkingDirectory(context->getAppPath());
    // Merged channels send the renderer's error stream through readyReadStandardOutput as well.
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::errorOccurred, this, &ReportViewer::checkError);
    connect(process, &QProcess::started, this, &ReportViewer::processStarted);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &ReportViewer::processExited);
    connect(process, &QProcess::readyReadStandardOutput, this, &ReportViewer::processReadyRead);

    const QString program = rendererPath();
    // The password travels in the renderer's environment, where other users'
    // process lists do not show it; its place on the command line stays, empty.
    QStringList arguments;
    // Seven arguments in a fixed order: host, port, database name, user name, an empty password,
    // report name and parameters.
    arguments << context->getDbHost() << context->getDbPort() << context->getDbName() << context->getDbUsername()
              << QString() << reportName << parameters;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // PGPASSWORD is the PostgreSQL client's password variable; it is added on top of a copy of
    // this program's own environment.
    environment.insert(QStringLiteral("PGPASSWORD"), context->getDbPassword());
    process->setProcessEnvironment(environment);

    writeLine(tr("executing: %1").arg(program));
    process->start(program, arguments, QIODevice::ReadWrite);
}

// Said once a run, before its first output: on a busy machine the output
// can be read before the start is told.
void ReportViewer::processStarted()
{
    QObject *process = sender();
    // A missing sender or a process already marked returns without writing anything.
    if (!process || process->property(startTold).toBool())
        return;
    process->setProperty(startTold, true);
    writeLine(tr("Process started!"));
}

void ReportViewer::checkError(QProcess::ProcessError err)
{
    // Only the numeric QProcess::ProcessError value is shown, both in the box and in a message
    // box.
    const int code = static_cast<int>(err);
    writeLine(tr("Error:") + QString::number(code));
    PluginMessageBox::show(QMessageBox::Information, tr("Error"), tr("Error: %1").arg(code));
}

void ReportViewer::processExited(int exitCode, QProcess::ExitStatus status)
{
    writeLine(tr("Process exited with code: %1, status: %2").arg(exitCode).arg(static_cast<int>(status)));
    emit done();
}

void ReportViewer::processReadyRead()
{
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    // Writes the start notice here first if the started signal has not yet been handled, so the
    // notice always comes before the output.
    processStarted();
    // Told before the output came, a read finds nothing to show.
    if (process->bytesAvailable() == 0)
        return;
    QByteArray bytes = process->readAllStandardOutput();
    // Everything from the first NUL byte on is dropped before the bytes are decoded as UTF-8.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString text = QString::fromUtf8(bytes);
    writeLine(text);
    // Each chunk read opens its own modal dialog, because any output from the renderer counts as
    // an error report.
    DialogErrorMsg dialog(nullptr, text);
    dialog.exec();
}

void ReportViewer::writeLine(const QString &text)
{
    // The text goes in at the edit's cursor, followed by CR LF.
    m_output->insertPlainText(text + m_lineEnd);
}
