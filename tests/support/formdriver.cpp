/*
 * Drives the modal dialogs a test's screens open: a 10 ms single-shot timer polls the
 * application's active modal widget and passes each new visible QDialog to handle, which runs the
 * next queued step on it or rejects it when none is queued. m_last marks the dialog handled last
 * so later polls skip it until its finished signal clears it. m_inStep lists dialogs whose step is
 * still running, so a dialog opened inside a step is handled on its own while the outer one is
 * left alone. When no new dialog shows, closeIfStuck rejects the last handled one once it has
 * stayed open too long. The Form functions find widgets by object name and act on them with QTest
 * key and mouse events, waiting up to PatientWait::Ms where focus or activation lags.
 */
#include "formdriver.h"

#include "hyxnumberedit.h"
#include "hyxtextboxextender.h"
#include "patientwait.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>

namespace {
// How long a handled form may stay open before it counts as stuck.
const int StuckAfterMs = 10000;
}

FormDriver::FormDriver()
{
    // Single-shot and restarted by each poll: a repeating timer does not fire
    // again while its own poll runs, and a step may run an event loop in which
    // the next form opens.
    m_timer.setSingleShot(true);
    // 10 ms between polls bounds how long a newly opened form waits before its step runs.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &FormDriver::poll);
    m_timer.start();
}

// Delegates to the default constructor so the timer is running, then queues the steps; they are
// taken in list order, one per form.
FormDriver::FormDriver(const QList<Step> &steps)
    : FormDriver()
{
    m_steps = steps;
}

// The step joins the end of the queue, so it runs on the first form that appears after all earlier
// steps are used up.
void FormDriver::onNextForm(Step step)
{
    m_steps.append(step);
}

void FormDriver::poll()
{
    // Restarted first so polling goes on while handle runs a step that enters a nested event loop;
    // polls inside that loop find the outer form in m_inStep and skip it.
    m_timer.start();
    auto form = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // Whether there is no form, the form handled last, or one whose step is still running, only
    // the stuck check runs.
    if (!form || !form->isVisible() || form == m_last || m_inStep.contains(form)) {
        closeIfStuck();
        return;
    }
    handle(form);
}

void FormDriver::handle(QDialog *form)
{
    // Counted before the step check, so formsOpened also includes forms rejected for lack of a
    // step.
    ++m_opened;
    m_seen.append(QString::fromLatin1(form->metaObject()->className()));
    m_last = form;
    m_lastHandled.start();
    // Once it is closed, it is a new form when it opens again (some screens
    // reopen the same form).
    connect(form, &QDialog::finished, this, [this, form]() {
        if (m_last == form)
            m_last = nullptr;
    });
    // The guard becomes null if the step or the reject deletes the form, so the checks after the
    // step never touch a freed dialog.
    QPointer<QDialog> guard(form);
    // With no step queued the form counts as left open and is rejected, which ends the screen's
    // exec with Rejected.
    if (m_steps.isEmpty()) {
        ++m_leftOpen;
        form->reject();
        return;
    }
    const Step step = m_steps.takeFirst();
    // Listed before the call so that a poll inside an event loop the step runs skips this form but
    // still hands any form opened on top of it to the next step.
    m_inStep.append(guard);
    step(form);
    m_inStep.removeAll(guard);
    // Removing the guard and then every null entry also drops entries for forms deleted while
    // their own steps ran.
    m_inStep.removeAll(nullptr);
    ++m_handled;
    // A step that neither accepted nor rejected the form leaves it visible; it is counted and
    // rejected so the screen's exec returns.
    if (guard && guard->isVisible()) {
        ++m_leftOpen;
        guard->reject();
    }
}

// A form that outlives its step by seconds waits in an exec nobody will end.
// One hidden before its exec began is shown again, so that closing it ends
// the exec.
void FormDriver::closeIfStuck()
{
    // Nothing is closed when no form is remembered, its step is still running, or fewer than 10000
    // ms have passed since it was handled or last closed here.
    if (!m_last || m_inStep.contains(m_last) || m_lastHandled.elapsed() < StuckAfterMs)
        return;
    ++m_leftOpen;
    // Restarting the clock spaces further attempts on the same form 10 s apart instead of
    // repeating on every 10 ms poll.
    m_lastHandled.start();
    qWarning("a form stayed open after its step; closing it");
    m_last->show();
    m_last->reject();
}

namespace Form {

QLineEdit *edit(QWidget *form, const char *name)
{
    return form->findChild<QLineEdit *>(QLatin1String(name));
}

QString text(QWidget *form, const char *name)
{
    // A line edit is tried before a label, so it wins when both carry the name.
    if (QLineEdit *line = edit(form, name))
        return line->text();
    if (auto label = form->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

bool paste(QWidget *form, const char *name, const QString &text)
{
    // Any widget of that name is looked up, then accepted only if it is a line edit or a plain
    // text edit; another widget type fails with a warning.
    auto field = form->findChild<QWidget *>(QLatin1String(name));
    if (!qobject_cast<QLineEdit *>(field) && !qobject_cast<QPlainTextEdit *>(field)) {
        qWarning("no field %s to paste into", name);
        return false;
    }
    // Going through the clipboard with Ctrl+A and Ctrl+V makes the field's own paste handling run,
    // not a direct setText.
    QApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    return true;
}

void store(QWidget *form)
{
    auto box = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    press(form, box && box->button(QDialogButtonBox::Save) ? QDialogButtonBox::Save : QDialogButtonBox::Ok);
}

bool type(QWidget *form, const char *name, const QString &value)
{
    QLineEdit *line = form ? edit(form, name) : nullptr;
    if (!line) {
        qWarning("no field %s to type into", name);
        return false;
    }
    // Select-all plus one Backspace clears the old text through key events, as a person's edit
    // would.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    // E.g. "Zoë" sends key clicks for Z and o and a text-only event for ë.
    for (const QChar ch : value) {
        // QTest knows keys for ASCII only; other letters arrive as their text.
        if (ch.unicode() < 0x80)
            QTest::keyClick(line, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    return true;
}

void choose(QWidget *form, const char *name, const QString &item)
{
    // findText gives -1 for an item that is absent, and setCurrentIndex(-1) then leaves the combo
    // with no current item.
    if (auto combo = form->findChild<QComboBox *>(QLatin1String(name)))
        combo->setCurrentIndex(combo->findText(item));
}

void press(QWidget *form, QDialogButtonBox::StandardButton which)
{
    auto box = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (box && box->button(which))
        QTest::mouseClick(box->button(which), Qt::LeftButton);
}

bool lookUp(QWidget *form, const char *field, const QString &typed)
{
    auto *lookup = edit(form, field)->findChild<HYXTextBoxExtender *>();
    // Resetting the count to -1 means the wait below is met only by rows found for this typed
    // text, not by a count left from an earlier search.
    lookup->setRowCount(-1);
    type(form, field, typed);
    if (!QTest::qWaitFor([lookup]() { return lookup->rowCount() > 0; }, PatientWait::Ms)) {
        qWarning("the lookup found nothing");
        return false;
    }
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
    return true;
}

void enter(QWidget *form, const char *field, const QString &value)
{
    auto *box = form->findChild<HYXNumberEdit *>(QLatin1String(field));
    // The window is made active first so that the focus set next can become the application's
    // focus widget, which hasFocus reports.
    activate(form);
    box->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([box]() { return box->hasFocus(); }, PatientWait::Ms))
        qWarning("the box takes no focus");
    // E.g. "12.5" becomes "12,5" for a box whose locale uses a comma; value itself is left
    // unchanged because it is copied.
    type(form, field, QString(value).replace(QLatin1Char('.'), box->numberLocale().decimalPoint()));
    QTest::keyClick(box, Qt::Key_Tab);
}

bool passThrough(QWidget *form, const QStringList &boxes)
{
    activate(form);
    // box holds the widget reached last; previous is the one Tab is pressed on to reach the next,
    // so the tab order between the named boxes is what gets tested.
    QWidget *box = nullptr;
    for (const QString &name : boxes) {
        QWidget *previous = box;
        box = form->findChild<QWidget *>(name);
        if (!box)
            return false;
        if (!previous)
            QTest::mouseClick(box, Qt::LeftButton);
        else
            QTest::keyClick(previous, Qt::Key_Tab);
        if (!QTest::qWaitFor([box]() { return box->hasFocus(); }, PatientWait::Ms))
            return false;
    }
    // An empty list leaves box null and counts as failure.
    if (!box)
        return false;
    QTest::keyClick(box, Qt::Key_Tab);
    // True only when the final Tab moved the focus out of the last box.
    return !box->hasFocus();
}

QTableView *grid(QWidget *form, const char *page)
{
    // The page is found by name and the first QTableView below it is taken.
    auto *table = form->findChild<QWidget *>(QLatin1String(page))->findChild<QTableView *>();
    activate(form);
    table->setFocus();
    if (!QTest::qWaitFor([table]() { return table->hasFocus(); }, PatientWait::Ms))
        qWarning("the grid takes no focus");
    table->selectRow(0);
    return table;
}

bool activate(QWidget *widget)
{
    QWidget *window = widget->window();
    // Returns at once when the window is already active; otherwise both activation requests are
    // made and the wait is bounded by PatientWait::Ms.
    if (window->isActiveWindow())
        return true;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window, PatientWait::Ms);
}

void shortcut(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Shortcuts go to the active window; a closed form may have left none.
    if (!activate(target))
        qWarning("the screen never became active");
    QTest::keyClick(target, key, modifiers);
    if (!waitForClicks())
        qWarning("a button stayed pressed");
}

bool waitForClicks(int timeout)
{
    // Scans every widget of the application on each call and collects the buttons whose isDown()
    // is true.
    const auto pressed = []() {
        QList<QAbstractButton *> buttons;
        const QList<QWidget *> widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            auto button = qobject_cast<QAbstractButton *>(widget);
            if (button && button->isDown())
                buttons.append(button);
        }
        return buttons;
    };
    // A posted key press arrives first, and presses its button.
    QTest::qWait(0);
    // The press animation only shows the click: a second animated click
    // restarts its release timer, so the button is released at once, with
    // one click as before.
    for (QAbstractButton *button : pressed())
        button->animateClick(0);
    // Waits up to timeout ms (10000 by default) for no button to be down.
    const bool released = QTest::qWaitFor([&]() { return pressed().isEmpty(); }, timeout);
    // What the click left queued (focus changes, deletions) happens too.
    QTest::qWait(0);
    return released;
}

void selectRows(QAbstractItemView *view, const QStringList &texts)
{
    QAbstractItemModel *model = view->model();
    bool first = true;
    for (const QString &wanted : texts) {
        // Every row whose column 1 matches is clicked, so duplicate texts select all their rows;
        // the first click, without Ctrl, replaces any earlier selection.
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

QStringList column(QAbstractItemView *view, int col)
{
    QStringList values;
    QAbstractItemModel *model = view->model();
    // One string per top-level row, in model order.
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, col).data().toString());
    return values;
}

QWizardPage *page(QWizard *wizard, const char *pageName)
{
    return wizard->findChild<QWizardPage *>(QLatin1String(pageName));
}

bool type(QWizard *wizard, const char *pageName, const char *editName, const QString &value)
{
    QWizardPage *p = page(wizard, pageName);
    // False when either the page or the edit is missing.
    return p && type(p, editName, value);
}

bool press(QWizard *wizard, QWizard::WizardButton which)
{
    QAbstractButton *button = wizard->button(which);
    // A hidden or disabled button is not clicked, which jobLocked reads as refused.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool jobLocked(QWizard *wizard)
{
    // Any of the three buttons being clickable means the wizard is not locked; the first one found
    // is also clicked.
    if (press(wizard, QWizard::FinishButton) || press(wizard, QWizard::BackButton)
        || press(wizard, QWizard::CancelButton))
        return false;
    // Both Escape and close are tried; the wizard counts as locked only if it is still visible
    // after both.
    QTest::keyClick(wizard, Qt::Key_Escape);
    wizard->close();
    return wizard->isVisible();
}

QString status(QWizard *wizard, const char *pageName)
{
    // An empty string when the page or its txtStatus box is missing.
    auto *box = widget<QPlainTextEdit>(wizard, pageName, "txtStatus");
    return box ? box->toPlainText() : QString();
}

}
