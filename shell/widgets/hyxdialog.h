#ifndef HYXDIALOG_H
#define HYXDIALOG_H

#include "hyxentity.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

#include <memory>

class HYXBusinessLogic;
class HYXEntity;
class HYXNumberEdit;
class QEvent;
class QShowEvent;
class QObject;
class QWidget;

// Base of every edit form: a modal dialog that edits one entity. On OK the
// form validates itself, collects its messages per widget and shows them all
// in one box; a valid form may save itself before it closes.
//
// Ownership: a form owns the entity it edits, the one given to setEntity (or
// exec) as well as the one getEntity makes when it was given none. Callers
// hand it over (release()) and never use it after the form is gone. The
// entity becomes the form's child (takeEntity), so a clearing of loaded
// entities while the form is open leaves it alone.
class HYXDialog : public QDialog
{
    Q_OBJECT

public:
    using ErrorMap = QMap<QWidget *, QStringList>;

    explicit HYXDialog(QWidget *parent = nullptr);
    ~HYXDialog() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    virtual bool validate() = 0;
    virtual HYXEntity *getEntity() = 0;
    // Takes the entity over; null leaves the form empty.
    virtual void setEntity(HYXEntity *entity) = 0;
    // Stores the record with the saver when the form has one; the base
    // form without one stores nothing and lets Save close it.
    virtual bool save();
    // What Save stores the form's record (getEntity) with: false keeps the
    // form open with everything entered (the saver has told the user why).
    using Saver = std::function<bool(HYXEntity *entity)>;
    void setSaver(const Saver &saver) { m_saver = saver; }
    using QDialog::exec;
    // True when the form was accepted and holds no errors.
    virtual bool exec(HYXEntity *entity);
    virtual bool exec(const QString &key);
    virtual HYXEntity *findEntity(const QString &key);

    void addError(QWidget *widget, const QString &message);
    // Files the refusal of a number box that holds no figure, and tells
    // whether it holds one: text that is no number (an amount beyond the
    // largest or finer than its currency's unit) is refused naming the
    // field; an emptied required box, or a number outside the box's range,
    // gets the form's own refusal (none when it is empty). A box that holds
    // a figure has taken it (HYXNumberEdit::isValid).
    bool checkNumber(HYXNumberEdit *box, const QString &field, const QString &refusal);
    bool hasErrors() const;
    const ErrorMap &errors() const;

public Q_SLOTS:
    void accept() override;
    void done(int r) override;

protected:
    // Makes entity the one the form holds in held, as its child; the entity
    // held before is deleted. Null (or an entity of another class, which is
    // deleted) leaves held null.
    template<class T> T *takeEntity(T *&held, HYXEntity *entity)
    {
        T *typed = qobject_cast<T *>(entity);
        if (entity && !typed)
            delete entity;
        if (held != typed)
            delete held;
        held = typed;
        if (typed)
            static_cast<QObject *>(typed)->setParent(this);
        return typed;
    }

    // A copy of the looked-up record of the form's own, read again by id: a
    // lookup frees its rows at its next search. Null when nothing was
    // picked, there is no business object or the record is gone; the
    // failed read is not the business object's error to report.
    template<class T> T *keepCopy(const HYXEntity *picked, HYXBusinessLogic *business)
    {
        HYXEntity *copy = keptCopyOf(picked, business);
        T *typed = qobject_cast<T *>(copy);
        if (copy && !typed)
            delete copy;
        return typed;
    }
    // Inserts a new record (no id yet) or updates a stored one through the
    // business object; a failure is shown with its errors and false keeps
    // the form open.
    bool storeThrough(HYXBusinessLogic *business, HYXEntity *record);
    // Closes the form with the result as it stands, without validating or
    // saving it.
    void closeWithoutSaving(int result);

    // Watches the widgets that exist when it runs; the constructor runs it
    // before a form builds its widgets.
    void installEventFilters();
    // A language change sets the texts again (retranslate) and the lists'
    // headers, so an open form follows the switch.
    void changeEvent(QEvent *event) override;
    // The form opens within its screen (at most as large as the room the
    // screen leaves it), also when its own showEvent widened it. A wrapped
    // label (a hint) keeps the lines its text needs at the width the form
    // gives it: in a tab page, or in a form at its least size, it would get
    // the height of its shortest form and show half its text.
    void showEvent(QShowEvent *event) override;
    // The form's texts (retranslateUi) and those the form set itself; the
    // base has none.
    virtual void retranslate();

private:
    QString errorText() const;
    HYXEntity *keptCopyOf(const HYXEntity *picked, HYXBusinessLogic *business);

    std::unique_ptr<ErrorMap> m_errors;
    Saver m_saver;
    QList<QWidget *> m_errorOrder;
};

#endif
