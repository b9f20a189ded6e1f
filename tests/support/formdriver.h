#ifndef FORMDRIVER_H
#define FORMDRIVER_H

#include "patientwait.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWizard>
#include <QWizardPage>

#include <functional>

class QAbstractItemView;
class QDialog;
class QLineEdit;
class QTableView;

// Plays the person in front of the modal forms a screen opens: each form that
// appears gets the next queued step, also a form that opens while the step of
// another is running. A form with no step left, or one its step left open, is
// cancelled and counted; so is one still open seconds after its step (stuck in
// an exec nobody will end), so that a test fails instead of hanging.
class FormDriver : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(QDialog *)>;

    FormDriver();
    explicit FormDriver(const QList<Step> &steps);

    void onNextForm(Step step);

    // Every form that appeared, with or without a step.
    int formsOpened() const { return m_opened; }
    // Forms a step ran on.
    int formsHandled() const { return m_handled; }
    // Forms the driver had to cancel.
    int formsLeftOpen() const { return m_leftOpen; }
    // The class names of the forms that appeared, in order.
    QStringList formsSeen() const { return m_seen; }
    bool done() const { return m_steps.isEmpty(); }

private:
    void poll();
    void handle(QDialog *form);
    void closeIfStuck();

    QList<Step> m_steps;
    QTimer m_timer;
    QList<QPointer<QDialog>> m_inStep;
    QPointer<QDialog> m_last;
    QElapsedTimer m_lastHandled;
    QStringList m_seen;
    int m_opened = 0;
    int m_handled = 0;
    int m_leftOpen = 0;
};

// What a person does on a form or a wizard, by the object names of its widgets.
namespace Form {

QLineEdit *edit(QWidget *form, const char *name);
// The text of a line edit or a label, or "<no name>".
QString text(QWidget *form, const char *name);
// Replaces the field's text by typing; false if there is no such field.
bool type(QWidget *form, const char *name, const QString &value);
void choose(QWidget *form, const char *name, const QString &item);
void press(QWidget *form, QDialogButtonBox::StandardButton which);
// Pastes the text over what the field (a line or a multi-line text) holds, as
// a clerk pasting from elsewhere does; false if there is no such field.
bool paste(QWidget *form, const char *name, const QString &text);
// Presses the button that stores the form: Save, or OK where it has none.
void store(QWidget *form);

// Types into a lookup box (a line edit with its lookup) and takes the first
// row it offers; false when it offered none.
bool lookUp(QWidget *form, const char *field, const QString &typed);
// Gives a number box the focus, types the figure (its '.' in the box's
// decimal point) and leaves the box as Tab does.
void enter(QWidget *form, const char *field, const QString &value);
// Clicks into the first box, then leaves each box with Tab in turn, typing
// nothing, as a person passing over the boxes does; false when the focus
// does not go from box to box and out of the last.
bool passThrough(QWidget *form, const QStringList &boxes);
// The table of a form's page (a child widget of that object name) with the
// focus and its first row selected.
QTableView *grid(QWidget *form, const char *page);

// Makes the widget's window the active one, where shortcuts work; false if
// it never became active.
bool activate(QWidget *widget);
// Presses a key on the target in its active window, and waits until the
// click that a button's shortcut starts has happened, with everything it
// opened.
void shortcut(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A button's shortcut (also one a double click posts) presses the button and
// clicks it after a short animation; this cuts the animation short and waits
// until no button is pressed any more, so the click and everything it opened
// have happened. False if one stayed pressed for the whole timeout.
bool waitForClicks(int timeout = 10000);

// Clicks the rows whose column 1 shows one of the texts (Ctrl held after the
// first, as for a multiple selection).
void selectRows(QAbstractItemView *view, const QStringList &texts);
QStringList column(QAbstractItemView *view, int col);

QWizardPage *page(QWizard *wizard, const char *pageName);
template<typename T> T *widget(QWizard *wizard, const char *pageName, const char *widgetName)
{
    QWizardPage *p = page(wizard, pageName);
    return p ? p->findChild<T *>(QLatin1String(widgetName)) : nullptr;
}
bool type(QWizard *wizard, const char *pageName, const char *editName, const QString &value);
// Presses a wizard button if it is shown and enabled.
bool press(QWizard *wizard, QWizard::WizardButton which);
// Whether a wizard whose job runs refuses everything that would end it or
// start the job again: Finish, Back and Cancel are disabled, and neither
// Escape nor closing the window ends it.
bool jobLocked(QWizard *wizard);
// The status box of a wizard page.
QString status(QWizard *wizard, const char *pageName);

}

#endif
