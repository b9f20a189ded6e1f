/*
 * Table-driven check of isEmailAddress: each row pairs a text with whether it must be accepted.
 * Accepted rows cover mixed case, top-level domains of two to thirteen letters, and plus, percent,
 * underscore, hyphens and digits. Rejected rows cover empty input, a missing or doubled at sign,
 * no top-level domain, a one-letter top-level domain or one with a digit, blanks anywhere, an
 * empty local part or label, a label that starts with a hyphen, and two addresses joined by a
 * comma.
 */
#include "emailaddress.h"

#include <QtTest>

class TestEmailAddress : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
};

void TestEmailAddress::check_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("two-letter domain") << QStringLiteral("sari@resto.id") << true;
    QTest::newRow("capitals") << QStringLiteral("Sari.Dewi@Resto.CO.ID") << true;
    QTest::newRow("four letters") << QStringLiteral("info@kopi.info") << true;
    QTest::newRow("five letters") << QStringLiteral("dewi@example.comme") << true;
    QTest::newRow(".coffee") << QStringLiteral("barista@warung.coffee") << true;
    QTest::newRow(".restaurant") << QStringLiteral("booking@bali.restaurant") << true;
    QTest::newRow("long top-level domain") << QStringLiteral("a@b.international") << true;
    QTest::newRow("plus and percent") << QStringLiteral("made+kasir%1@mail.example.com") << true;
    QTest::newRow("hyphen and digits in domain") << QStringLiteral("x_1@kopi-2go.example.org") << true;

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no at") << QStringLiteral("sari.resto.id") << false;
    QTest::newRow("two ats") << QStringLiteral("sari@@resto.id") << false;
    QTest::newRow("no top-level domain") << QStringLiteral("dewi@example") << false;
    QTest::newRow("one letter") << QStringLiteral("putu@example.c") << false;
    QTest::newRow("digit in top-level domain") << QStringLiteral("dewi@example.c0m") << false;
    QTest::newRow("leading blank") << QStringLiteral(" dewi@example.com") << false;
    QTest::newRow("trailing blank") << QStringLiteral("dewi@example.com ") << false;
    QTest::newRow("blank inside") << QStringLiteral("dewi example.com") << false;
    QTest::newRow("no local part") << QStringLiteral("@example.com") << false;
    QTest::newRow("empty label") << QStringLiteral("dewi@example..com") << false;
    QTest::newRow("label starts with hyphen") << QStringLiteral("dewi@-example.com") << false;
    QTest::newRow("two addresses") << QStringLiteral("a@b.com,c@d.com") << false;
}

// Each row passes its text unchanged, so surrounding blanks reach isEmailAddress and must be
// rejected there.
void TestEmailAddress::check()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isEmailAddress(text), valid);
}

// Runs without a GUI application, since the check needs no widgets or display.
QTEST_GUILESS_MAIN(TestEmailAddress)
#include "tst_emailaddress.moc"
