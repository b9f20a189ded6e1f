#ifndef CODENAMEFORM_H
#define CODENAMEFORM_H

#include "hyxdialog.h"
#include "textfield.h"

#include <QPointer>
#include <QString>

#include <functional>

class HYXBusinessLogic;
class HYXEntity;
class QLabel;
class QLineEdit;
class QWidget;

// Base of the forms that edit a record of a code and a name (item types,
// units, restaurant tables): it shows the record's Kode and Nama, checks that
// both are filled and that the code is free, and stores the record itself
// when the form is accepted, so a save that fails leaves it open with what
// was typed. A form keeps its own widgets, messages and entity class.
class CodeNameForm : public HYXDialog
{
    Q_OBJECT

public:
    // The code first, then the name.
    bool validate() override;
    bool save() override;

protected:
    struct Fields
    {
        QLabel *id = nullptr;
        QLineEdit *code = nullptr;
        QLineEdit *name = nullptr;
        // The characters the record's columns keep.
        int codeLength = TextField::Unlimited;
        int nameLength = TextField::Unlimited;
    };

    // What the form says when a field is empty or the code taken.
    struct Messages
    {
        QString code;
        QString name;
        QString codeTaken;
    };

    // The stored record with the code, owned by the caller; null for none.
    using CodeFinder = std::function<HYXEntity *(const QString &code)>;

    CodeNameForm(HYXBusinessLogic *business, CodeFinder findByCode, QWidget *parent);

    // Called once the form has built its widgets.
    void setFields(const Fields &fields);
    // Shows the record the form now holds; null (none) leaves the fields.
    void showRecord(HYXEntity *record);
    // Writes the fields into the record the form holds.
    void readInto(HYXEntity *record);

    // Each also refuses a text its column cannot keep or holding control
    // characters.
    void checkCode();
    void checkName();
    virtual Messages messages() const = 0;
    // A code that could not be looked up is filed with the code field.
    virtual void reportLookupError(const QString &text);

    HYXBusinessLogic *business() const { return m_business; }

private:
    HYXBusinessLogic *m_business;
    CodeFinder m_findByCode;
    Fields m_fields;
    // The record the form holds; a form deletes it with itself.
    QPointer<HYXEntity> m_record;
};

#endif
