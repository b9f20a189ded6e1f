/*
 * Builds a dialog that shows the given message in a plain-text box below a heading, with one OK
 * button that closes it as accepted.
 */
#include "dialogerrormsg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

DialogErrorMsg::DialogErrorMsg(QWidget *parent, const QString &message)
    : QDialog(parent)
{
    setWindowTitle(tr("Error"));
    resize(477, 300);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("An Error Has Occured :"), this);
    heading->setObjectName(QStringLiteral("label"));
    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtErrorMsg"));
    // Set as plain text, so any markup in a renderer's output is shown as written rather than
    // interpreted.
    text->setPlainText(message);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
