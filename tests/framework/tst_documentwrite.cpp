#include "appcontext.h"
#include "appmapperregistry.h"
#include "datamapperkey.h"
#include "documentwrite.h"
#include "sampleentities.h"
#include "testdatabase.h"

#include <QtTest>

#include <QSet>
#include <QThread>

#include <memory>
#include <vector>

// A document of the sample tables: a sample_ref row as its header, a second
// sample_ref row as its kind row, samples as its lines (each referring to
// the header), written the way every document mapper writes one.
class TestDocumentWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeDocumentCommits();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void failedLinesAreSummed();
    void transactionThatCannotBeginWritesNothing();
    void numberOfFailedDocumentIsGivenBack();
    void missingRunningNumberFails();
    void storedLinesUpdatedNewInsertedRemovedDeleted();
    void failedUpdatePutsVersionsBack();
    void stationsDrawingAtOnceWait();

private:
    struct Document
    {
        std::unique_ptr<QObject> owner = std::make_unique<QObject>();
        EntitySampleRef *header = nullptr;
        EntitySampleRef *kind = nullptr;
        QList<EntitySample *> lines;
    };
    // A header labelled label, a kind row and one line per code; a code of
    // "" makes a line the database refuses (its name is NULL).
    Document document(const QString &label, const QStringList &codes) const;
    // Header, kind row and lines in one write; keyName, when given, numbers
    // the header's label. The lines go through m_samples, or m_together
    // when together.
    bool write(Document &doc, const QString &keyName = QString(), bool together = false);
    static int count(const QString &table);
    static int nextNumber(const QString &key);
    static void addKey(const QString &name);

    DataMapperSampleRef *m_refs = nullptr;
    DataMapperSample *m_samples = nullptr;
    SamplesTogether *m_together = nullptr;
};

void TestDocumentWrite::initTestCase()
{
    m_refs = new DataMapperSampleRef(this);
    m_samples = new DataMapperSample(this, m_refs);
    m_together = new SamplesTogether(this, m_refs);
}

void TestDocumentWrite::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(m_refs->createTable(1));
    QVERIFY(m_samples->createTable(1));
    QVERIFY(AppMapperRegistry::instance()->getKey()->createTable(1));
    m_refs->clearError();
    m_samples->clearError();
    m_together->clearError();
}

void TestDocumentWrite::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

TestDocumentWrite::Document TestDocumentWrite::document(const QString &label, const QStringList &codes) const
{
    Document doc;
    doc.header = new EntitySampleRef(doc.owner.get());
    doc.header->setLabel(label);
    doc.kind = new EntitySampleRef(doc.owner.get());
    doc.kind->setLabel(QStringLiteral("kind"));
    for (const QString &code : codes) {
        auto *line = new EntitySample(doc.owner.get());
        line->setCode(code);
        line->setName(code.isEmpty() ? QString() : QStringLiteral("line ") + code);
        line->setPrice(new Money(line, 1.0, QStringLiteral("Rp")));
        line->setRef(doc.header);
        doc.lines.append(line);
    }
    return doc;
}

bool TestDocumentWrite::write(Document &doc, const QString &keyName, bool together)
{
    DocumentWrite write(m_refs);
    if (!write.begin())
        return false;
    if (!keyName.isEmpty()) {
        const QString number = write.drawNumber(AppMapperRegistry::instance()->getKey(), keyName);
        if (number.isEmpty())
            return false;
        doc.header->setLabel(number);
    }
    if (!write.row(doc.header, [&] { return m_refs->insert(doc.header); }))
        return write.fail(QStringLiteral("header failed: ") + m_refs->takeError());
    if (!write.row(doc.kind, [&] { return m_refs->insert(doc.kind); }))
        return write.fail(QStringLiteral("kind row failed: ") + m_refs->takeError());
    write.insertLines(together ? m_together : m_samples, doc.lines);
    return write.commit(QStringLiteral("lines failed.\r\n"));
}

int TestDocumentWrite::count(const QString &table)
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from ") + table).toInt();
}

int TestDocumentWrite::nextNumber(const QString &key)
{
    return TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = '%1'").arg(key)).toInt();
}

void TestDocumentWrite::addKey(const QString &name)
{
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) "
                       "values ('%1', 1, 1, '''%1''', 'test', 4, 1)")
            .arg(name)));
}

void TestDocumentWrite::wholeDocumentCommits()
{
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QVERIFY2(write(doc), qPrintable(m_refs->errorText()));
    QCOMPARE(count(QStringLiteral("sample_ref")), 2);
    QCOMPARE(count(QStringLiteral("sample")), 3);
    QVERIFY(doc.header->getId() > 0);
    for (EntitySample *line : qAsConst(doc.lines))
        QVERIFY(line->getId() > 0);
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from sample where ref_id = %1").arg(doc.header->getId()))
                 .toInt(),
             3);
    QVERIFY(!m_refs->hasError());
}

void TestDocumentWrite::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("headerLabel");
    QTest::addColumn<QString>("kindLabel");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("together");
    QTest::addColumn<QString>("errorStart");

    const QStringList good {QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("header refused") << QString() << "kind" << good << false << "header failed: ";
    QTest::newRow("kind row refused") << "H" << QString() << good << false << "kind row failed: ";
    QTest::newRow("first line refused") << "H"
                                        << "kind" << QStringList {QString(), QStringLiteral("B")} << false
                                        << "lines failed.\r\n";
    QTest::newRow("last line refused") << "H"
                                       << "kind" << QStringList {QStringLiteral("A"), QString()} << false
                                       << "lines failed.\r\n";
    QTest::newRow("duplicate line") << "H"
                                    << "kind" << QStringList {QStringLiteral("A"), QStringLiteral("A")} << false
                                    << "lines failed.\r\n";

    // Lines written together: a refused one fails the statement of its
    // chunk, also after a chunk that was written.
    QStringList many;
    for (int i = 0; i < SamplesTogether::Chunk * 2 + 3; ++i)
        many.append(QStringLiteral("M%1").arg(i));
    const auto refusedAt = [&many](int at, const QString &code) {
        QStringList codes = many;
        codes[at] = code;
        return codes;
    };
    QTest::newRow("together, first line refused")
        << "H"
        << "kind" << QStringList {QString(), QStringLiteral("B")} << true << "lines failed.\r\n";
    QTest::newRow("together, last line refused")
        << "H"
        << "kind" << QStringList {QStringLiteral("A"), QString()} << true << "lines failed.\r\n";
    QTest::newRow("together, duplicate line")
        << "H"
        << "kind" << QStringList {QStringLiteral("A"), QStringLiteral("A")} << true << "lines failed.\r\n";
    QTest::newRow("together, refused in the second chunk")
        << "H"
        << "kind" << refusedAt(SamplesTogether::Chunk + 4, QString()) << true << "lines failed.\r\n";
    QTest::newRow("together, refused in the last chunk")
        << "H"
        << "kind" << refusedAt(many.size() - 1, QString()) << true << "lines failed.\r\n";
    QTest::newRow("together, duplicate across chunks")
        << "H"
        << "kind" << refusedAt(SamplesTogether::Chunk * 2, QStringLiteral("M1")) << true << "lines failed.\r\n";
}

void TestDocumentWrite::failureLeavesNothing()
{
    QFETCH(QString, headerLabel);
    QFETCH(QString, kindLabel);
    QFETCH(QStringList, codes);
    QFETCH(bool, together);
    QFETCH(QString, errorStart);

    Document doc = document(headerLabel, codes);
    doc.kind->setLabel(kindLabel);
    QVERIFY(!write(doc, QString(), together));
    QVERIFY2(m_refs->errorText().startsWith(errorStart), qPrintable(m_refs->errorText()));
    QCOMPARE(count(QStringLiteral("sample_ref")), 0);
    QCOMPARE(count(QStringLiteral("sample")), 0);
    // Nothing looks stored, so saving again inserts afresh.
    QCOMPARE(doc.header->getId(), -9999);
    QCOMPARE(doc.kind->getId(), -9999);
    for (EntitySample *line : qAsConst(doc.lines)) {
        QCOMPARE(line->getId(), -9999);
        QCOMPARE(line->getVersion(), 1);
    }

    // Mended, the same objects are stored whole.
    doc.header->setLabel(QStringLiteral("H"));
    doc.kind->setLabel(QStringLiteral("kind"));
    for (int i = 0; i < doc.lines.size(); ++i) {
        doc.lines.at(i)->setCode(QStringLiteral("L%1").arg(i));
        doc.lines.at(i)->setName(QStringLiteral("line"));
    }
    QVERIFY2(write(doc, QString(), together), qPrintable(m_refs->errorText()));
    QCOMPARE(count(QStringLiteral("sample_ref")), 2);
    QCOMPARE(count(QStringLiteral("sample")), codes.size());
    for (EntitySample *line : qAsConst(doc.lines)) {
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select code from sample where id = %1").arg(line->getId()))
                     .toString(),
                 line->getCode());
    }
}

void TestDocumentWrite::failedLinesAreSummed()
{
    // The second line is refused; the third is still tried, and the
    // aborted transaction refuses it too.
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A"), QString(), QStringLiteral("C")});
    QVERIFY(!write(doc));
    const QString error = m_refs->errorText();
    QVERIFY2(error.startsWith(QLatin1String("lines failed.\r\n")), qPrintable(error));
    QCOMPARE(error.count(QLatin1String(" \r\n ")), 2);
    QVERIFY2(error.contains(QLatin1String("name")), qPrintable(error));
    QVERIFY(error.endsWith(QLatin1String(" \r\n ")));
    QVERIFY(!m_samples->hasError());
    QCOMPARE(count(QStringLiteral("sample")), 0);
}

void TestDocumentWrite::transactionThatCannotBeginWritesNothing()
{
    {
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        db.setPort(1);
    }
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A")});
    QVERIFY(!write(doc));
    QVERIFY2(m_refs->errorText().startsWith(QLatin1String("error: transaction failed\r\n")),
             qPrintable(m_refs->errorText()));
    QCOMPARE(doc.header->getId(), -9999);
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.setPort(TestDatabase::port());
        QVERIFY(db.open());
    }
    QCOMPARE(count(QStringLiteral("sample_ref")), 0);
    QCOMPARE(count(QStringLiteral("sample")), 0);
}

void TestDocumentWrite::numberOfFailedDocumentIsGivenBack()
{
    addKey(QStringLiteral("DOC"));
    Document failing = document(QStringLiteral("H"), {QStringLiteral("A"), QString()});
    QVERIFY(!write(failing, QStringLiteral("DOC")));
    QCOMPARE(nextNumber(QStringLiteral("DOC")), 1);

    Document next = document(QStringLiteral("H"), {QStringLiteral("A")});
    QVERIFY2(write(next, QStringLiteral("DOC")), qPrintable(m_refs->errorText()));
    QCOMPARE(next.header->getLabel(), QStringLiteral("DOC0001"));
    QCOMPARE(nextNumber(QStringLiteral("DOC")), 2);
}

void TestDocumentWrite::missingRunningNumberFails()
{
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A")});
    QVERIFY(!write(doc, QStringLiteral("NONE")));
    QCOMPARE(m_refs->errorText(), QStringLiteral("There is no running number NONE."));
    QCOMPARE(count(QStringLiteral("sample_ref")), 0);
}

void TestDocumentWrite::storedLinesUpdatedNewInsertedRemovedDeleted()
{
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QVERIFY(write(doc));
    const int keptId = doc.lines.at(0)->getId();

    // A changed, B taken out, D new; a line never stored is taken out too.
    doc.lines.at(0)->setName(QStringLiteral("changed"));
    auto *added = new EntitySample(doc.owner.get());
    added->setCode(QStringLiteral("D"));
    added->setName(QStringLiteral("line D"));
    added->setPrice(new Money(added, 2.0, QStringLiteral("Rp")));
    added->setRef(doc.header);
    auto *neverStored = new EntitySample(doc.owner.get());
    const QList<EntitySample *> current {doc.lines.at(0), doc.lines.at(2), added};
    const QList<EntitySample *> removed {doc.lines.at(1), neverStored};

    DocumentWrite write(m_refs);
    QVERIFY(write.begin());
    QVERIFY(write.row(doc.header, [&] { return m_refs->update(doc.header); }));
    write.saveLines(m_samples, current);
    write.removeLines(m_samples, removed);
    QVERIFY2(write.commit(QStringLiteral("lines failed")), qPrintable(m_refs->errorText()));

    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(code || '=' || name, ',' order by code) "
                                                 "from sample"))
                 .toString(),
             QStringLiteral("A=changed,C=line C,D=line D"));
    QCOMPARE(doc.lines.at(0)->getId(), keptId);
    QCOMPARE(doc.lines.at(0)->getVersion(), 2);
    QVERIFY(added->getId() > 0);
    QCOMPARE(neverStored->getId(), -9999);
}

void TestDocumentWrite::failedUpdatePutsVersionsBack()
{
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(write(doc));
    doc.lines.at(0)->setName(QStringLiteral("changed"));
    doc.lines.at(1)->setCode(QStringLiteral("A")); // refused: the code is taken

    {
        DocumentWrite write(m_refs);
        QVERIFY(write.begin());
        QVERIFY(write.row(doc.header, [&] { return m_refs->update(doc.header); }));
        write.saveLines(m_samples, doc.lines);
        QVERIFY(!write.commit(QStringLiteral("lines failed")));
    }
    QCOMPARE(doc.header->getVersion(), 1);
    QCOMPARE(doc.lines.at(0)->getVersion(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select max(version) from sample")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample where name = 'changed'")).toInt(), 0);

    // The versions in memory are the stored ones: mended, it saves.
    doc.lines.at(1)->setCode(QStringLiteral("B"));
    DocumentWrite again(m_refs);
    QVERIFY(again.begin());
    QVERIFY(again.row(doc.header, [&] { return m_refs->update(doc.header); }));
    again.saveLines(m_samples, doc.lines);
    QVERIFY2(again.commit(QStringLiteral("lines failed")), qPrintable(m_refs->errorText()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample where name = 'changed'")).toInt(), 1);
}

// Stations saving at once each hold their own connection; the second to
// lock the running number waits for the first instead of failing.
void TestDocumentWrite::stationsDrawingAtOnceWait()
{
    addKey(QStringLiteral("DOC"));
    constexpr int Stations = 6;
    constexpr int Documents = 15;
    QVector<QStringList> numbers(Stations);
    QVector<QStringList> failures(Stations);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int s = 0; s < Stations; ++s) {
        threads.emplace_back(QThread::create([this, s, &numbers, &failures] {
            for (int d = 0; d < Documents; ++d) {
                Document doc = document(QStringLiteral("H"), {QStringLiteral("S%1D%2").arg(s).arg(d)});
                if (write(doc, QStringLiteral("DOC")))
                    numbers[s].append(doc.header->getLabel());
                else
                    failures[s].append(m_refs->takeError());
            }
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    for (const auto &thread : threads)
        QVERIFY(thread->wait(120000));

    QSet<QString> all;
    for (int s = 0; s < Stations; ++s) {
        QVERIFY2(failures[s].isEmpty(), qPrintable(failures[s].join(QLatin1Char('\n'))));
        for (const QString &number : qAsConst(numbers[s]))
            all.insert(number);
    }
    QCOMPARE(all.size(), Stations * Documents);
    QCOMPARE(nextNumber(QStringLiteral("DOC")), Stations * Documents + 1);
    QCOMPARE(count(QStringLiteral("sample")), Stations * Documents);
}

QTEST_GUILESS_MAIN(TestDocumentWrite)
#include "tst_documentwrite.moc"
