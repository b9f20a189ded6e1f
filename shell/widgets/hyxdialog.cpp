/*
 * Implements the base form's flow. The constructor styles the dialog and makes Return in its child
 * widgets move the focus. On OK, done clears the old errors, lets a focused lookup take its typed
 * code, runs validate and then save. When validation fails it shows every filed message in one
 * box. Errors are kept per widget in a map, and a separate list records the order in which widgets
 * first got one, so the box lists the messages in filing order.
 */
#include "hyxdialog.h"

#include "applanguage.h"
#include "appmessagebox.h"
#include "hyxbusinesslogic.h"
#include "hyxnumberedit.h"
#include "hyxtextboxextender.h"
#include "screenfit.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

HYXDialog::HYXDialog(QWidget *parent)
    : QDialog(parent)
    , m_errors(std::make_unique<ErrorMap>())
{
    installEventFilters();
    // Dialog button boxes show 16-pixel icons, and OK and Cancel get the application's resource
    // icons.
    setStyleSheet(QStringLiteral("QDialogButtonBox  {  dialogbuttonbox-buttons-have-icons: 1;  icon-size: 16px 16px; "
                                 "dialog-ok-icon: url(:/icons/accept.png);  "
                                 "dialog-cancel-icon: url(:/icons/door_out.png);}"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/Beverage-Coffee-02.png")));
}

HYXDialog::~HYXDialog() = default;

void HYXDialog::installEventFilters()
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->installEventFilter(this);
}

bool HYXDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only Key_Return is caught, and the event is consumed, so Return moves the focus on instead
    // of pressing the default button; the keypad's Key_Enter passes through.
    if (watched && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return) {
        focusNextPrevChild(true);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HYXDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Runs after retranslate, so the headers are read in the new language.
        AppLanguage::refreshHeaders(this);
    }
    QDialog::changeEvent(event);
}

void HYXDialog::showEvent(QShowEvent *event)
{
    // After what a form's own showEvent did before it (widened to its boxes'
    // wish), and before the form centres itself on what it is.
    ScreenFit::fitWithinScreen(this);
    QDialog::showEvent(event);
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->wordWrap() && label->isVisibleTo(this) && !label->text().isEmpty())
            label->setMinimumHeight(label->heightForWidth(label->width()));
    }
}

void HYXDialog::retranslate()
{
}

bool HYXDialog::save()
{
    // Without a saver, true lets done close the form; with one, the saver's result decides.
    return !m_saver || m_saver(getEntity());
}

bool HYXDialog::exec(HYXEntity *entity)
{
    setEntity(entity);
    // hasErrors reads what the last OK filed.
    return QDialog::exec() == QDialog::Accepted && !hasErrors();
}

bool HYXDialog::exec(const QString &key)
{
    // The base findEntity returns null, so unless it is overridden the form opens empty.
    return exec(findEntity(key));
}

HYXEntity *HYXDialog::findEntity(const QString &)
{
    return nullptr;
}

void HYXDialog::addError(QWidget *widget, const QString &message)
{
    auto it = m_errors->find(widget);
    // A widget's first message records its place in m_errorOrder; later ones join its list, so
    // errorText groups the messages per widget.
    if (it == m_errors->end()) {
        m_errors->insert(widget, QStringList {message});
        m_errorOrder.append(widget);
        return;
    }
    it->append(message);
}

bool HYXDialog::checkNumber(HYXNumberEdit *box, const QString &field, const QString &refusal)
{
    // Text that is no number is refused first, with a message that names the field.
    if (const QString error = box->textError(field); !error.isEmpty()) {
        addError(box, error);
        return false;
    }
    // Read as the box takes it, so that what the form stores next is what
    // the box shows, also while the box still has the focus.
    if (box->isValid())
        return true;
    // An empty refusal returns false without filing anything, so the form can stay free of errors.
    if (!refusal.isEmpty())
        addError(box, refusal);
    return false;
}

bool HYXDialog::hasErrors() const
{
    return !m_errors->isEmpty();
}

const HYXDialog::ErrorMap &HYXDialog::errors() const
{
    return *m_errors;
}

void HYXDialog::accept()
{
    done(QDialog::Accepted);
}

void HYXDialog::done(int r)
{
    if (r != QDialog::Accepted) {
        QDialog::done(r);
        return;
    }
    // Errors from an earlier OK are dropped before validating again.
    m_errors->clear();
    m_errorOrder.clear();
    // Saved from a lookup box (by its key, without leaving the box), the
    // form takes the code typed there as leaving the box does.
    if (QWidget *focused = focusWidget()) {
        // Only a lookup that is a direct child of the focused widget is asked.
        if (auto *lookup = focused->findChild<HYXTextBoxExtender *>(QString(), Qt::FindDirectChildrenOnly))
            lookup->chooseTypedCode();
    }
    if (validate()) {
        // A form that saves itself reports its own failures and stays open.
        if (save())
            QDialog::done(QDialog::Accepted);
        return;
    }
    // Validation failed: the form stays open, and the box appears only if something was filed.
    const QString text = errorText();
    if (!text.isEmpty())
        AppMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

bool HYXDialog::storeThrough(HYXBusinessLogic *business, HYXEntity *record)
{
    // Cleared first, so that errorString reports only this store.
    business->clearErrors();
    // An id of NoValue means the record was never stored, so it is inserted; otherwise it is
    // updated.
    const bool stored = record->getId() == HYXEntity::NoValue ? business->insert(record) : business->update(record);
    if (!stored)
        AppMessageBox::critical(this, tr("Error"), business->errorString());
    return stored;
}

void HYXDialog::closeWithoutSaving(int result)
{
    // Calls the QDialog base directly, skipping the validate and save steps of this class's done.
    QDialog::done(result);
}

HYXEntity *HYXDialog::keptCopyOf(const HYXEntity *picked, HYXBusinessLogic *business)
{
    if (!picked || !business)
        return nullptr;
    HYXEntity *copy = business->find(picked->getId());
    // A failed find leaves no error behind with the business object.
    business->clearErrors();
    // As the form's child, the copy is deleted with the form.
    if (copy)
        copy->setParent(this);
    return copy;
}

QString HYXDialog::errorText() const
{
    QString text;
    for (QWidget *widget : m_errorOrder) {
        const QStringList messages = m_errors->value(widget);
        for (const QString &message : messages)
            text += message + QStringLiteral("\r\n");
    }
    return text;
}
