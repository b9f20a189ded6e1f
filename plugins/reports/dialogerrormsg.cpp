#include "dialogerrormsg.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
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
    text->setPlainText(message);
    auto *hint = new QLabel(tr("Report Viewer requires the Java Runtime Environment, if it is not already installed on "
                               "your computer please download it first."),
                            this);
    hint->setObjectName(QStringLiteral("label_2"));
    hint->setWordWrap(true);
    auto *download =
        new QPushButton(QIcon(QStringLiteral(":/javareports/icons/arrow_down.png")), tr("Download JRE"), this);
    download->setObjectName(QStringLiteral("btnDownload"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addWidget(download);
    row->addStretch();
    row->addWidget(buttons);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addWidget(hint);
    layout->addLayout(row);
    QMetaObject::connectSlotsByName(this);
}

QUrl DialogErrorMsg::downloadPage()
{
    return QUrl(QStringLiteral("https://www.java.com/download/"));
}

void DialogErrorMsg::on_btnDownload_clicked()
{
    QDesktopServices::openUrl(downloadPage());
}
