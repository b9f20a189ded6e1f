#ifndef FORMTEXTS_H
#define FORMTEXTS_H

#include "formdriver.h"
#include "messageboxanswers.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>
#include <QtTest>

#include <functional>

// Table-driven checks of the texts a form stores: a text longer than its
// column or holding a control character is refused with a message naming the
// field and nothing is stored; a text exactly as long as its column is stored
// as it was pasted.
namespace FormTexts {

// A form the rows name: how it opens (running its own event loop), what it
// needs filled besides the field tried, and the table it stores in.
struct Subject
{
    std::function<void()> open;
    std::function<void(QDialog *)> fill;
    QString table;
};

// Opens a new form of the class, as its list screen's Add does.
template<typename Dialog> std::function<void()> opened()
{
    return [] {
        Dialog form;
        form.exec();
    };
}

// The columns of the rows: the form, the field pasted into, the column that
// keeps it, the text, and the message (empty: stored).
inline void addColumns()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
}

inline QString text(int length)
{
    return QString(length, QLatin1Char('x'));
}

// A name followed by the command that opens the cash drawer (ESC p).
inline QString drawerKick()
{
    return QStringLiteral("Ani\x1b"
                          "p0");
}

inline QString tooLong(const char *name, int length)
{
    return QStringLiteral("%1 may hold at most %2 characters\r\n").arg(QLatin1String(name)).arg(length);
}

inline QString control(const char *name)
{
    return QStringLiteral("%1 may not hold control characters\r\n").arg(QLatin1String(name));
}

inline int rows(const QString &table)
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

// Runs the current row on the form: fills it, pastes the text and stores it
// with the form's own button.
inline void check(const Subject &subject)
{
    QFETCH(QString, field);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, message);

    const int before = rows(subject.table);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        subject.fill(form);
        QVERIFY(Form::paste(form, qPrintable(field), text));
        Form::store(form);
        stayedOpen = form->isVisible();
        if (stayedOpen)
            Form::press(form, QDialogButtonBox::Cancel);
    });
    subject.open();
    QCOMPARE(driver.formsHandled(), 1);

    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QCOMPARE(rows(subject.table), before);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.count() ? answers.last().text : QString()));
    QCOMPARE(rows(subject.table), before + 1);
    // Table and column come from the test's own rows.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select %1 from %2 order by id desc limit 1").arg(column, subject.table))
                 .toString(),
             text);
}

}

#endif
