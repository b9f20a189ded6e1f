/*
 * Tests HYXLogger, which writes each entry as one line to a file and mirrors it into a
 * QPlainTextEdit when one is given. Every test gets a fresh QTemporaryDir from init(), and
 * logLines() reads the log back as UTF-8 lines. The cases check what lands on disk, line by line
 * or byte for byte, and what the widget shows. They also cover the case where no file can be
 * written at all and entries that come from other threads.
 */
#include "hyxlogger.h"
#include "patientwait.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

class TestHYXLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void appendsToExistingFile();
    void timestampFormat();
    void timestampsOff();
    void storesUtf8();
    void emptyFileNameOnlyMirrors();
    void unwritableFileStillMirrors();
    void workerThreadEntriesReachWidget();
    void concurrentWritesNeverInterleave();

private:
    // The same file name in each test's own fresh folder, so no test ever finds another test's
    // log.
    QString logPath() const { return m_dir->filePath(QStringLiteral("kovar.log")); }
    QStringList logLines() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHYXLogger::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which by default removes its
    // folder, so each test starts without a log file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QStringList TestHYXLogger::logLines() const
{
    // A missing file yields an empty list rather than a failure, so a test that expects nothing on
    // disk can compare against it.
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final '\n'; a '\r' stays at the end of its
    // line, which appendsToExistingFile relies on.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestHYXLogger::appendsToExistingFile()
{
    {
        // Written and closed before the logger opens the same path, so the expected first line
        // proves the logger appends instead of truncating.
        QFile earlier(logPath());
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier entry\n");
    }

    HYXLogger logger(nullptr, logPath(), nullptr);
    QCOMPARE(logger.getFileName(), logPath());
    logger.setTimestampEnabled(false);
    logger.write(QStringLiteral("Application Started"));
    // On disk as soon as write returns, without closing the logger.
    logger.write(QStringLiteral("Error one\r\nError two"));

    // The '\r\n' inside one message reaches the file as it is: splitting on '\n' leaves "Error
    // one\r", so the logger neither converts nor strips carriage returns.
    QCOMPARE(logLines(),
             QStringList({QStringLiteral("earlier entry"), QStringLiteral("Application Started"),
                          QStringLiteral("Error one\r"), QStringLiteral("Error two")}));
}

void TestHYXLogger::timestampFormat()
{
    HYXLogger logger(nullptr, logPath(), nullptr);
    // The window is widened by a second on each side because the stamp holds whole seconds only.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    logger.write(QStringLiteral("Application Started"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 1);
    const QRegularExpression pattern(
        QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d Application Started$"));
    QVERIFY2(pattern.match(lines.first()).hasMatch(), qPrintable(lines.first()));

    // Ten characters of date, a blank and eight of time make the 19 that are parsed back.
    const QDateTime stamp = QDateTime::fromString(lines.first().left(19), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    // The milliseconds of before are cut off because the parsed stamp has none; otherwise a stamp
    // in that same second could compare as earlier.
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()));
    QVERIFY(stamp <= after);
}

void TestHYXLogger::timestampsOff()
{
    HYXLogger logger(nullptr, logPath(), nullptr);
    logger.setTimestampEnabled(false);
    logger.write(QStringLiteral("just the message"));
    QCOMPARE(logLines(), QStringList {QStringLiteral("just the message")});
}

void TestHYXLogger::storesUtf8()
{
    const QString message = QStringLiteral("Kopi susu \u2615 \u6771\u4eac Rp 15.000");
    HYXLogger logger(nullptr, logPath(), nullptr);
    logger.setTimestampEnabled(false);
    logger.write(message);

    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Exactly the UTF-8 bytes plus one '\n': with timestamps off there is no prefix, and there is
    // no '\r'.
    QCOMPARE(file.readAll(), message.toUtf8() + '\n');
}

void TestHYXLogger::emptyFileNameOnlyMirrors()
{
    const QString previous = QDir::currentPath();
    // Any file that an empty name might still create would land in the temporary folder and be
    // caught by the isEmpty check below.
    QVERIFY(QDir::setCurrent(m_dir->path()));

    QPlainTextEdit output;
    {
        HYXLogger logger(nullptr, QString(), &output);
        logger.write(QStringLiteral("first"));
        // The setting is toggled between two writes, so each write checks it anew: the first line
        // has a stamp and the second has none.
        logger.setTimestampEnabled(false);
        logger.write(QStringLiteral("second"));
    }
    // The working folder is restored before any check, because a failing QVERIFY returns at once
    // and would leave it changed.
    QDir::setCurrent(previous);

    QVERIFY(QDir(m_dir->path()).isEmpty());
    // The widget joins its lines with '\n' and has no trailing empty line, so two entries split
    // into exactly two parts.
    const QStringList shown = output.toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(0).endsWith(QStringLiteral(" first")));
    // The first line must be longer than " first", so some stamp precedes it.
    QVERIFY(shown.at(0).size() > QStringLiteral(" first").size());
    QCOMPARE(shown.at(1), QStringLiteral("second"));
}

void TestHYXLogger::unwritableFileStillMirrors()
{
    QPlainTextEdit output;
    HYXLogger logger(nullptr, m_dir->filePath(QStringLiteral("missing/folder/kovar.log")), &output);
    logger.setTimestampEnabled(false);
    logger.write(QStringLiteral("carried on"));
    // Exactly the message: the failed file adds no text of its own to the widget.
    QCOMPARE(output.toPlainText(), QStringLiteral("carried on"));
}

void TestHYXLogger::workerThreadEntriesReachWidget()
{
    QPlainTextEdit output;
    HYXLogger logger(nullptr, QString(), &output);
    logger.setTimestampEnabled(false);
    // The lambda holds the logger by reference; the wait below ends the thread before the logger
    // goes out of scope.
    std::unique_ptr<QThread> worker(QThread::create([&logger] { logger.write(QStringLiteral("installer step")); }));
    worker->start();
    QVERIFY(worker->wait(PatientWait::Ms));
    // Delivered on the widget's own thread, once its events run.
    QTRY_COMPARE_WITH_TIMEOUT(output.toPlainText(), QStringLiteral("installer step"), PatientWait::Ms);
}

void TestHYXLogger::concurrentWritesNeverInterleave()
{
    constexpr int WritesPerThread = 500;
    HYXLogger logger(nullptr, logPath(), nullptr);

    // Long entries, so that an unguarded write would be split across buffers.
    auto writer = [&logger](QChar mark) {
        // Each entry is 300 copies of one letter, so any mix of two writes shows as a line holding
        // both letters.
        const QString entry = QString(300, mark);
        for (int i = 0; i < WritesPerThread; ++i)
            logger.write(entry);
    };
    std::unique_ptr<QThread> first(QThread::create(writer, QLatin1Char('A')));
    std::unique_ptr<QThread> second(QThread::create(writer, QLatin1Char('B')));
    first->start();
    second->start();
    QVERIFY(first->wait(PatientWait::Ms));
    QVERIFY(second->wait(PatientWait::Ms));

    // A whole line must be one stamp and 300 of a single letter; a split or merged entry fails
    // this pattern.
    const QRegularExpression entry(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d (A{300}|B{300})$"));
    const QStringList lines = logLines();
    // 2 × 500 = 1000 lines; a lost or merged entry changes the count.
    QCOMPARE(lines.size(), 2 * WritesPerThread);
    int fromFirst = 0;
    for (const QString &line : lines) {
        QVERIFY2(entry.match(line).hasMatch(), qPrintable(line.left(80)));
        // Counting the lines of 'A' proves that each thread got all 500 of its entries in.
        fromFirst += line.endsWith(QLatin1Char('A')) ? 1 : 0;
    }
    QCOMPARE(fromFirst, WritesPerThread);
}

// QTEST_MAIN creates the application object that the QPlainTextEdit widgets need.
QTEST_MAIN(TestHYXLogger)
#include "tst_hyxlogger.moc"
