/*
 * Tests TextField::validate on a minimal HYXDialog: each row places a text in either a one-line or
 * a multi-line field, validates it under the name "The note" with a limit of 5 characters, and
 * compares the messages the form records for that field.
 */
#include "hyxdialog.h"
#include "textfield.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// A form with one line and one multi-line text field, checked by the test.
class TextForm : public HYXDialog
{
    Q_OBJECT

public:
    // Both fields are parented to the form, so they are freed with it at the end of each row.
    TextForm()
    {
        line = new QLineEdit(this);
        notes = new QPlainTextEdit(this);
    }

    // Valid exactly when no error has been recorded; TextField::validate records errors on the
    // form.
    bool validate() override { return !hasErrors(); }
    HYXEntity *getEntity() override { return nullptr; }
    void setEntity(HYXEntity *) override { }

    QLineEdit *line = nullptr;
    QPlainTextEdit *notes = nullptr;
};

} // namespace

// The texts a form stores are refused, naming the field, when they are
// longer than their column or hold characters a printer takes as commands.
class TestTextField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedTexts_data();
    void refusedTexts();
};

void TestTextField::refusedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QStringList>("messages");

    const QString tooLong = QStringLiteral("The note may hold at most 5 characters");
    const QString control = QStringLiteral("The note may not hold control characters");
    // The limit is 5: "abcde" has 5 characters and passes, "abcdef" has 6 and is refused.
    QTest::newRow("as long as the column") << "abcde" << false << QStringList();
    QTest::newRow("one character more") << "abcdef" << false << QStringList {tooLong};
    // Letters and the no-break space beyond ASCII are not control characters and must pass.
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Caf\u00e9\u00a0") << false << QStringList();
    QTest::newRow("drawer kick (ESC p)") << QStringLiteral("a\x1b"
                                                           "p0")
                                         << false << QStringList {control};
    QTest::newRow("paper cut (GS V)") << QStringLiteral("\x1dV") << false << QStringList {control};
    QTest::newRow("NUL") << QString(QChar(0)) << false << QStringList {control};
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << false << QStringList {control};
    // U+009B lies in the C1 range U+0080 to U+009F and is refused like a C0 control.
    QTest::newRow("C1 (CSI)") << QString(QChar(0x9b)) << false << QStringList {control};
    QTest::newRow("line feed on one line") << "a\nb" << false << QStringList {control};
    QTest::newRow("escape, many lines") << QStringLiteral("a\n\x1b"
                                                          "b")
                                        << true << QStringList {control};
    // A multi-line field accepts line feed and tab, while a one-line field refuses the line feed.
    QTest::newRow("line feed and tab, many lines") << "a\n\tb" << true << QStringList();
    // "abc", ESC, "@def" is 8 characters, over the limit of 5, and also holds ESC, so both
    // messages are expected in this order.
    QTest::newRow("both") << QStringLiteral("abc\x1b"
                                            "@def")
                          << true << QStringList {tooLong, control};
}

void TestTextField::refusedTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, multiLine);
    QFETCH(QStringList, messages);

    TextForm form;
    QWidget *field = nullptr;
    if (multiLine) {
        form.notes->setPlainText(text);
        field = form.notes;
    } else {
        form.line->setText(text);
        field = form.line;
    }
    TextField::validate(&form, field, QStringLiteral("The note"), 5);
    QCOMPARE(form.errors().value(field), messages);
    // Only the field under test may carry errors, and none at all when the row expects no message.
    QCOMPARE(form.errors().size(), messages.isEmpty() ? 0 : 1);
}

QTEST_MAIN(TestTextField)
#include "tst_textfield.moc"
