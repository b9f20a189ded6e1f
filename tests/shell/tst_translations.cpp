#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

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
            text += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (reader.isEndElement() && reader.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

QList<Message> readTs(const QString &path, QString *error)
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
    const QList<Message> messages = readTs(QDir(QStringLiteral(KOVAR_TS_DIR)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &message : messages) {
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
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QStringList arguments {QStringLiteral("-locations"), QStringLiteral("none")};
    arguments += QStringLiteral(KOVAR_TRANSLATED_DIRS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    arguments += {QStringLiteral("-ts"), copy};
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KOVAR_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
    // A tr() in a class without its own meta-object lands in a context the
    // program never asks for.
    QVERIFY2(!output.contains(QLatin1String("lacks Q_OBJECT")), qPrintable(output));

    QString error;
    const QList<Message> messages = readTs(copy, &error);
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
    const QList<Message> messages = readTs(QDir(QStringLiteral(KOVAR_TS_DIR)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTranslator translator;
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
    QCOMPARE(qt.translate("QPlatformTheme", "Cancel"), QStringLiteral("Batal"));
    QCOMPARE(qt.translate("QPlatformTheme", "Save"), QStringLiteral("Simpan"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
