#ifndef FORMDRIVER_H
#define FORMDRIVER_H

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Drives the modal forms a screen opens, the way a person at the keyboard
// would: each queued step handles the next form that opens. A form a step
// leaves open is cancelled, so a failing test cannot hang in exec().
class FormDriver
{
public:
    using Step = std::function<void(QDialog *)>;

    FormDriver()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
    }

    void onNextForm(Step step)
    {
        m_steps.append(std::move(step));
        m_timer.start();
    }

    int formsHandled() const { return m_handled; }
    int formsLeftOpen() const { return m_leftOpen; }
    // What each form showed when its step finished; filled by the steps.
    QStringList notes;

private:
    void poll()
    {
        auto form = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        if (m_steps.isEmpty()) {
            ++m_leftOpen;
            form->reject();
            return;
        }
        m_steps.takeFirst()(form);
        ++m_handled;
        if (form->isVisible()) {
            ++m_leftOpen;
            form->reject();
        }
    }

    QTimer m_timer;
    QList<Step> m_steps;
    int m_handled = 0;
    int m_leftOpen = 0;
};

namespace Form {

inline QLineEdit *edit(QWidget *form, const char *name)
{
    return form->findChild<QLineEdit *>(QLatin1String(name));
}

inline QString text(QWidget *form, const char *name)
{
    if (QLineEdit *line = edit(form, name))
        return line->text();
    if (auto label = form->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Replaces the field's text by typing.
inline void type(QWidget *form, const char *name, const QString &value)
{
    QLineEdit *line = edit(form, name);
    if (!line)
        return;
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    for (const QChar ch : value) {
        // QTest knows keys for ASCII only; other letters arrive as their text.
        if (ch.unicode() < 0x80)
            QTest::keyClick(line, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A button's shortcut clicks it a moment later (an animated click), so the
// event loop runs until that click has happened.
inline void shortcut(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(target, key, modifiers);
    QTest::qWait(250);
}

inline void choose(QWidget *form, const char *name, const QString &item)
{
    if (auto combo = form->findChild<QComboBox *>(QLatin1String(name)))
        combo->setCurrentIndex(combo->findText(item));
}

inline void press(QWidget *form, QDialogButtonBox::StandardButton which)
{
    auto box = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (box && box->button(which))
        QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Clicks the rows whose column 1 shows one of the texts (Ctrl held after the
// first, as for a multiple selection).
inline void selectRows(QAbstractItemView *view, const QStringList &texts)
{
    QAbstractItemModel *model = view->model();
    bool first = true;
    for (const QString &wanted : texts) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 1);
            if (index.data().toString() != wanted)
                continue;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              view->visualRect(index).center());
            first = false;
        }
    }
}

inline QStringList column(QAbstractItemView *view, int col)
{
    QStringList values;
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, col).data().toString());
    return values;
}

}

#endif
