#ifndef WIZARDDRIVER_H
#define WIZARDDRIVER_H

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWizard>
#include <QWizardPage>

// Drives a wizard the way a person does: types into the fields of the page
// shown, by their object names, and presses the wizard's buttons.
namespace WizardDriver {

inline QWizardPage *page(QWizard *wizard, const char *objectName)
{
    return wizard->findChild<QWizardPage *>(QLatin1String(objectName));
}

template<typename T>
T *widget(QWizard *wizard, const char *pageName, const char *widgetName)
{
    QWizardPage *p = page(wizard, pageName);
    return p ? p->findChild<T *>(QLatin1String(widgetName)) : nullptr;
}

inline bool type(QWizard *wizard, const char *pageName, const char *editName, const QString &text)
{
    auto *edit = widget<QLineEdit>(wizard, pageName, editName);
    if (!edit)
        return false;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    return true;
}

inline bool press(QWizard *wizard, QWizard::WizardButton which)
{
    QAbstractButton *button = wizard->button(which);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Whether a wizard whose job runs refuses everything that would end it or
// start the job again: Finish, Back and Cancel are disabled, and neither
// Escape nor closing the window ends it.
inline bool jobLocked(QWizard *wizard)
{
    if (press(wizard, QWizard::FinishButton) || press(wizard, QWizard::BackButton)
        || press(wizard, QWizard::CancelButton))
        return false;
    QTest::keyClick(wizard, Qt::Key_Escape);
    wizard->close();
    return wizard->isVisible();
}

inline QString status(QWizard *wizard, const char *pageName)
{
    auto *box = widget<QPlainTextEdit>(wizard, pageName, "txtStatus");
    return box ? box->toPlainText() : QString();
}

}

#endif
