#ifndef PURCHASINGFORMS_H
#define PURCHASINGFORMS_H

#include "formdriver.h"
#include "hyxnumberedit.h"
#include "hyxtextboxextender.h"
#include "patientwait.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

// The purchasing forms driven as a storekeeper types into them.
namespace PurchasingForms {

// Types into a lookup box and takes the first row it offers.
inline void lookUp(QDialog *form, const char *field, const QString &typed)
{
    auto *lookup = Form::edit(form, field)->findChild<HYXTextBoxExtender *>();
    lookup->setRowCount(-1);
    Form::type(form, field, typed);
    if (!QTest::qWaitFor([lookup]() { return lookup->rowCount() > 0; }, PatientWait::Ms))
        qWarning("the lookup found nothing");
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
}

// Types a figure and leaves the box, as Tab does.
inline void enter(QDialog *form, const char *field, const QString &value)
{
    auto *box = form->findChild<HYXNumberEdit *>(QLatin1String(field));
    Form::activate(form);
    box->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([box]() { return box->hasFocus(); }, PatientWait::Ms))
        qWarning("the box takes no focus");
    Form::type(form, field, QString(value).replace(QLatin1Char('.'), box->numberLocale().decimalPoint()));
    QTest::keyClick(box, Qt::Key_Tab);
}

// Types a figure (its '.' in the box's decimal point) and presses Return
// in the box, which takes the form's OK.
inline void typeAndAccept(QDialog *form, const char *field, const QString &value)
{
    auto *box = form->findChild<HYXNumberEdit *>(QLatin1String(field));
    Form::type(form, field, QString(value).replace(QLatin1Char('.'), box->numberLocale().decimalPoint()));
    QTest::keyClick(box, Qt::Key_Return);
}

// One line picked by code in a line form, with its quantity and discount.
inline FormDriver::Step line(const QString &typed, const QString &qty, const QString &discount)
{
    return [=](QDialog *form) {
        lookUp(form, "txtCode", typed);
        Form::type(form, "txtQty", qty);
        Form::type(form, "txtDiscount", discount);
        Form::press(form, QDialogButtonBox::Ok);
    };
}

inline FormDriver::Step cancel()
{
    return [](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); };
}

}

#endif
