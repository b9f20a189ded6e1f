/*
 * Checks the translation sources in KOVAR_TS_DIR and the compiled translations in
 * KOVAR_LANGUAGES_DIR. Each source file must have a finished translation for every message, with
 * the same %n markers as its source text. lupdate is run over a temporary copy to find texts the
 * code has that the sources lack. Each compiled file must give back exactly the translation its
 * source records, and a sample of Indonesian texts, Qt's own included, must show the expected
 * words. The data functions add one row per matching .ts file, in name order.
 */
#include "patientwait.h"
#include "translationsource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using Message = TranslationSource::Message;

// Sorted so that word order may change: "%2 of %1" and "%1 of %2" both give {"%1", "%2"}. Repeats
// are kept, so "%1 %1" does not match "%1".
QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    found.sort();
    return found;
}

QString describe(const Message &message)
{
    return QStringLiteral("%1 / \"%2\"").arg(message.context, message.source);
}

QStringList tsFiles(const QString &pattern)
{
    return QDir(QStringLiteral(KOVAR_TS_DIR)).entryList(QStringList {pattern}, QDir::Files, QDir::Name);
}

}

// The translation sources against the code: every text is translated in
// every language, and the compiled translations hold what the sources say.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageFinished_data();
    void everyMessageFinished();
    void everyTextOfTheCodeIsInTheSources_data();
    void everyTextOfTheCodeIsInTheSources();
    void compiledTranslationsHoldTheSources_data();
    void compiledTranslationsHoldTheSources();
    void indonesianDiffersFromEnglish();
};

void TestTranslations::everyMessageFinished_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : tsFiles(QStringLiteral("*.ts")))
        QTest::newRow(qPrintable(file)) << file;
}

void TestTranslations::everyMessageFinished()
{
    QFETCH(QString, file);
    QString error;
    const QList<Message> messages = TranslationSource::read(QDir(QStringLiteral(KOVAR_TS_DIR)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &message : messages) {
        // A message with any type set is reported by that type first; only untyped messages are
        // checked for an empty translation, and then for matching placeholders.
        if (!message.type.isEmpty())
            faults.append(describe(message) + QStringLiteral(" is ") + message.type);
        else if (message.translation.isEmpty())
            faults.append(describe(message) + QStringLiteral(" has no translation"));
        else if (placeholders(message.translation) != placeholders(message.source))
            faults.append(describe(message) + QStringLiteral(" loses or adds a %n place"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::everyTextOfTheCodeIsInTheSources_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : tsFiles(QStringLiteral("TranslationExample_*.ts")))
        QTest::newRow(qPrintable(file)) << file;
}

// lupdate over a copy: a text of the code that the sources lack comes back
// unfinished, a text that left the code comes back vanished.
void TestTranslations::everyTextOfTheCodeIsInTheSources()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(file);
    QVERIFY(QFile::copy(QDir(QStringLiteral(KOVAR_TS_DIR)).filePath(file), copy));
    // The copy is made writable by its owner so lupdate can write it even when the source file is
    // read-only.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QStringList arguments {QStringLiteral("-locations"), QStringLiteral("none")};
    // KOVAR_TRANSLATED_DIRS is a '|'-separated list of directories; empty parts are skipped.
    arguments += QStringLiteral(KOVAR_TRANSLATED_DIRS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    arguments += {QStringLiteral("-ts"), copy};
    QProcess lupdate;
    // Merging stdout and stderr puts all of lupdate's messages into the output that the failing
    // checks print.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KOVAR_LUPDATE), arguments);
    // Waiting gives false when the process fails to start or runs past the wait limit, and
    // errorString then tells which.
    QVERIFY2(lupdate.waitForFinished(PatientWait::Ms), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
    // A tr() in a class without its own meta-object lands in a context the
    // program never asks for.
    QVERIFY2(!output.contains(QLatin1String("lacks Q_OBJECT")), qPrintable(output));

    QString error;
    const QList<Message> messages = TranslationSource::read(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Message &message : messages) {
        if (!message.type.isEmpty())
            faults.append(describe(message) + QStringLiteral(" is ") + message.type);
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("Run the kovar_lupdate target and translate:\n")
                        + faults.join(QLatin1Char('\n'))));
}

void TestTranslations::compiledTranslationsHoldTheSources_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : tsFiles(QStringLiteral("*.ts")))
        QTest::newRow(qPrintable(file)) << file;
}

void TestTranslations::compiledTranslationsHoldTheSources()
{
    QFETCH(QString, file);
    QString error;
    const QList<Message> messages = TranslationSource::read(QDir(QStringLiteral(KOVAR_TS_DIR)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTranslator translator;
    // completeBaseName drops only the last suffix: "TranslationExample_id.ts" becomes
    // "TranslationExample_id.qm".
    const QString compiled = QFileInfo(file).completeBaseName() + QStringLiteral(".qm");
    QVERIFY(translator.load(compiled, QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QStringList faults;
    for (const Message &message : messages) {
        const QString shown =
            translator.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData());
        if (shown != message.translation)
            faults.append(describe(message) + QStringLiteral(" shows \"") + shown + QLatin1Char('"'));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A sample from every kind of screen: menus, lists, forms, messages, the
// connection dialog, About and Qt's buttons.
void TestTranslations::indonesianDiffersFromEnglish()
{
    QTranslator program;
    // The program's texts and Qt's own texts come from two separate compiled files, loaded into
    // two translators.
    QVERIFY(program.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral("qt_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    const QList<QPair<const char *, QPair<const char *, QString>>> samples = {
        {"MainWindow", {"Items", QStringLiteral("Barang")}},
        {"TabSatuan", {"Units", QStringLiteral("Satuan")}},
        {"TabSupplier", {"Add", QStringLiteral("Tambah")}},
        {"TableModelMember", {"Name", QStringLiteral("Nama")}},
        {"DialogMeja", {"Table Form", QStringLiteral("Formulir Meja")}},
        {"DialogSupplier", {"Supplier Form", QStringLiteral("Formulir Pemasok")}},
        {"DialogMember", {"Member Form", QStringLiteral("Formulir Anggota")}},
        {"DialogItem", {"Item Form", QStringLiteral("Formulir Barang")}},
        {"HYXDialog", {"Error", QStringLiteral("Kesalahan")}},
        {"ConfigDialog", {"Save and Connect", QStringLiteral("Simpan dan Hubungkan")}},
        {"DialogAbout", {"About KovarPOS", QStringLiteral("Tentang KovarPOS")}},
        {"DialogLogin", {"Login", QStringLiteral("Masuk")}},
    };
    for (const auto &sample : samples)
        QCOMPARE(program.translate(sample.first, sample.second.first), sample.second.second);
    // The QPlatformTheme context holds the texts of Qt's standard dialog buttons.
    QCOMPARE(qt.translate("QPlatformTheme", "Cancel"), QStringLiteral("Batal"));
    QCOMPARE(qt.translate("QPlatformTheme", "Save"), QStringLiteral("Simpan"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
