#include "appcontext.h"
#include "appmapperregistry.h"
#include "datamapperkey.h"
#include "documentwrite.h"
#include "forwardingproxy.h"
#include "patientwait.h"
#include "sampleentities.h"
#include "sqltransaction.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QtTest>

#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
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
    void outerFailurePutsNumberBack();
    void lostCommitAnswer_data();
    void lostCommitAnswer();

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
    // Header and lines in one write, numbered from "DOC" as the documents
    // with lines are: the number drawn last, with the commit where the
    // connection allows, the header's label put back when not stored. With
    // insideOuter the write is a part of a transaction of the caller's,
    // which then rolls back when failOuter. False with *error set when not
    // stored.
    bool writeNumbered(Document &doc, bool insideOuter, QString *error, bool failOuter = false);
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

bool TestDocumentWrite::writeNumbered(Document &doc, bool insideOuter, QString *error, bool failOuter)
{
    SqlTransaction outer;
    if (insideOuter && !outer.begin()) {
        *error = outer.errorText();
        return false;
    }
    {
        DocumentWrite write(m_refs);
        if (!write.begin()) {
            *error = m_refs->takeError();
            return false;
        }
        EntitySampleRef *header = doc.header;
        write.whenNotStored([header = QPointer<EntitySampleRef>(header), label = header->getLabel()] {
            if (header)
                header->setLabel(label);
        });
        header->setLabel(DocumentWrite::provisionalNumber());
        if (!write.row(header, [&] { return m_refs->insert(header); })) {
            write.fail(m_refs->takeError());
            *error = m_refs->takeError();
            return false;
        }
        DataMapperKey::Place place;
        place.table = QStringLiteral("sample_ref");
        place.column = QStringLiteral("label");
        place.id = header->getId();
        write.numberAtCommit(AppMapperRegistry::instance()->getKey(), QStringLiteral("DOC"), place,
                             DocumentWrite::NumberTaken([header](const QString &number) { header->setLabel(number); }));
        write.insertLines(m_samples, doc.lines);
        if (!write.commit(QStringLiteral("lines failed.\r\n"))) {
            *error = m_refs->takeError();
            return false;
        }
    }
    if (insideOuter && failOuter) {
        outer.rollback();
        *error = QStringLiteral("rolled back");
        return false;
    }
    if (insideOuter && !outer.commit()) {
        *error = outer.errorText();
        return false;
    }
    return true;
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
        // The statements prepared on the direct session go with it.
        ThreadConnection::forgetPreparedQueries();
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
        QVERIFY(thread->wait(PatientWait::Ms));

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

// A document written as a part of a transaction that fails after it: its
// number and ids are put back with the transaction, so that saving it again
// draws a number anew rather than offering the one it was given.
void TestDocumentWrite::outerFailurePutsNumberBack()
{
    addKey(QStringLiteral("DOC"));
    Document doc = document(QStringLiteral("H"), {QStringLiteral("A")});
    QString error;
    QVERIFY(!writeNumbered(doc, true, &error, true));
    QCOMPARE(doc.header->getLabel(), QStringLiteral("H"));
    QCOMPARE(doc.header->getId(), int(HYXEntity::NoValue));
    QCOMPARE(doc.lines.first()->getId(), int(HYXEntity::NoValue));
    QCOMPARE(count(QStringLiteral("sample_ref")), 0);

    QVERIFY2(writeNumbered(doc, true, &error), qPrintable(error));
    QCOMPARE(doc.header->getLabel(), QStringLiteral("DOC0001"));
    QCOMPARE(nextNumber(QStringLiteral("DOC")), 2);
}

void TestDocumentWrite::lostCommitAnswer_data()
{
    // Inside a transaction of the caller's the number is drawn on its own
    // and the caller commits; else it is drawn in the commit's round trip.
    QTest::addColumn<bool>("insideOuter");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("serverAway");
    // What the save is told ("" for stored), and what saving again is told
    // once the server answers ("" for stored).
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("toldAgain");
    const int answerLost = int(ForwardingProxy::Cut::AnswerLost);
    const int requestLost = int(ForwardingProxy::Cut::RequestLost);
    const QString notStored = QStringLiteral("The connection to the database broke as the save was being committed, "
                                             "and the database says nothing was stored. Please try again.");
    const QString unknown = QStringLiteral("The connection to the database broke as the save was being committed, "
                                           "and it is not known whether it was stored. Look for it in its list "
                                           "before you enter it again.");
    const QString storedBefore = QStringLiteral("This document was stored as DOC0002 when the connection to the "
                                                "database broke; it was not stored again. It is in its list.");
    for (const bool insideOuter : {false, true}) {
        const char *where = insideOuter ? "inside a transaction" : "number drawn with the commit";
        QTest::addRow("%s, answer lost", where) << insideOuter << answerLost << false << QString() << QString();
        QTest::addRow("%s, commit lost on its way", where)
            << insideOuter << requestLost << false << notStored << QString();
        QTest::addRow("%s, answer lost, server away", where)
            << insideOuter << answerLost << true << unknown << storedBefore;
        QTest::addRow("%s, commit lost on its way, server away", where)
            << insideOuter << requestLost << true << unknown << QString();
    }
}

// The connection breaks as the commit goes to the server: the save is told
// what the server did (asked on a new session), and neither is a document
// that was stored reported failed nor is one stored twice. When the server
// could not be asked, saving again stores only what the server then says
// was not stored. The number is drawn once for what is stored.
void TestDocumentWrite::lostCommitAnswer()
{
    QFETCH(bool, insideOuter);
    QFETCH(int, cut);
    QFETCH(bool, serverAway);
    QFETCH(QString, told);
    QFETCH(QString, toldAgain);
    addKey(QStringLiteral("DOC"));
    // A document before: the number's format is known, so the next one is
    // drawn in its commit's round trip where that can be.
    Document before = document(QStringLiteral("H"), {QStringLiteral("A")});
    QString error;
    QVERIFY2(writeNumbered(before, false, &error), qPrintable(error));
    QCOMPARE(before.header->getLabel(), QStringLiteral("DOC0001"));

    ForwardingProxy proxy(TestDatabase::host(), TestDatabase::port());
    QVERIFY(proxy.isListening());
    {
        // The statements prepared on the direct session go with it.
        ThreadConnection::forgetPreparedQueries();
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        db.setPort(proxy.port());
        QVERIFY(db.open());
    }
    // The commit as Qt sends it, or in the number's round trip.
    proxy.cutAt({QByteArray("COMMIT\0", 7), QByteArray("commit\0", 7)}, ForwardingProxy::Cut(cut), serverAway);
    Document doc = document(QStringLiteral("H"), {QStringLiteral("B"), QStringLiteral("C")});
    const bool stored = writeNumbered(doc, insideOuter, &error);
    QVERIFY(proxy.hasCut());
    QCOMPARE(stored, told.isEmpty());
    if (stored) {
        QCOMPARE(doc.header->getLabel(), QStringLiteral("DOC0002"));
        QVERIFY(doc.header->getId() > 0);
        QVERIFY(doc.lines.first()->getId() > 0);
    } else {
        QCOMPARE(error, told);
        QCOMPARE(doc.header->getLabel(), QStringLiteral("H"));
        QCOMPARE(doc.header->getId(), int(HYXEntity::NoValue));
        QCOMPARE(doc.lines.first()->getId(), int(HYXEntity::NoValue));
    }

    proxy.setServerAway(false);
    if (!stored) {
        const bool storedAgain = writeNumbered(doc, insideOuter, &error);
        QCOMPARE(storedAgain, toldAgain.isEmpty());
        if (!storedAgain) {
            QCOMPARE(error, toldAgain);
            // The same document stays refused.
            QVERIFY(!writeNumbered(doc, insideOuter, &error));
            QCOMPARE(error, toldAgain);
        }
    }
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample_ref where label = 'DOC0002'")).toInt(),
             1);
    QCOMPARE(count(QStringLiteral("sample_ref")), 2);
    QCOMPARE(count(QStringLiteral("sample")), 3);
    QCOMPARE(nextNumber(QStringLiteral("DOC")), 3);
    // The next document is stored as usual.
    Document after = document(QStringLiteral("H"), {QStringLiteral("D")});
    QVERIFY2(writeNumbered(after, insideOuter, &error), qPrintable(error));
    QCOMPARE(after.header->getLabel(), QStringLiteral("DOC0003"));
}

QTEST_GUILESS_MAIN(TestDocumentWrite)
#include "tst_documentwrite.moc"
