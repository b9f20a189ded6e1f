/*
 * Dialog that edits the company profile. launch loads the stored profile through the registry's
 * business object and runs the dialog modally. setEntity fills the widgets from the profile.
 * getEntity writes the widgets back into the held profile, creating one owned by the dialog when
 * there is none, and attaches a newly picked logo file. validate gathers errors for required and
 * length-limited fields. save passes the profile to updateData and shows an error box when that
 * fails. Only the path of a picked logo is kept until getEntity reads the file.
 */
#include "dialogdataperusahaan.h"
#include "ui_dialogdataperusahaan.h"

#include "appmessagebox.h"
#include "businessdataperusahaan.h"
#include "datamapperdataperusahaan.h"
#include "entitydataperusahaan.h"
#include "entityimage.h"
#include "posbusinessregistry.h"
#include "textfield.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

DialogDataPerusahaan::DialogDataPerusahaan(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogDataPerusahaan)
    , m_business(PosBusinessRegistry::instance()->getCompanyProfile())
{
    ui->setupUi(this);
}

DialogDataPerusahaan::~DialogDataPerusahaan()
{
    delete ui;
}

void DialogDataPerusahaan::launch()
{
    // The dialog lives on the stack with no parent, so exec blocks and the dialog is destroyed
    // when it returns.
    DialogDataPerusahaan dialog(nullptr);
    dialog.setEntity(PosBusinessRegistry::instance()->getCompanyProfile()->getData());
    // The form saves the profile itself and reports its own failures.
    dialog.exec();
}

void DialogDataPerusahaan::setEntity(HYXEntity *entity)
{
    // When takeEntity yields no profile, the widgets keep their current contents.
    EntityDataPerusahaan *profile = takeEntity(m_profile, entity);
    if (!profile)
        return;
    ui->txtNama->setText(profile->getNamaPerusahaan());
    ui->txtAlamat->setPlainText(profile->getAlamat());
    ui->txtPhone->setText(profile->getTelp());
    ui->txtFax->setText(profile->getFax());
    ui->txtNPWP->setText(profile->getNPWP());
    ui->txtTglPKP->setText(profile->getTanggalPKP());
    // The logo is shown only when one is stored; otherwise the label keeps whatever picture it
    // already had.
    if (profile->getLogo())
        showLogo(profile->getLogo()->getImageData());
}

void DialogDataPerusahaan::showLogo(const QByteArray &data)
{
    QImage image;
    // The data is decoded as PNG only, which matches the picker's file filter; data that fails to
    // decode gives a null pixmap.
    image.loadFromData(data, "PNG");
    ui->lblImage->setPixmap(QPixmap::fromImage(image));
}

HYXEntity *DialogDataPerusahaan::getEntity()
{
    // The profile is created with the dialog as its parent, so a new profile lives only as long as
    // the dialog.
    if (!m_profile)
        m_profile = new EntityDataPerusahaan(this);
    m_profile->setNamaPerusahaan(ui->txtNama->text());
    m_profile->setAlamat(ui->txtAlamat->toPlainText());
    m_profile->setTelp(ui->txtPhone->text());
    m_profile->setFax(ui->txtFax->text());
    m_profile->setNPWP(ui->txtNPWP->text());
    m_profile->setTanggalPKP(ui->txtTglPKP->text());
    attachPickedLogo();
    return m_profile;
}

void DialogDataPerusahaan::attachPickedLogo()
{
    // When no file was picked, the profile's current logo, if any, stays as it is.
    if (m_logoPath.isEmpty())
        return;
    QFile file(m_logoPath);
    // A file gone since it was picked must not wipe the stored logo.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The new logo is a child of the profile, and setLogo names it company_logo, so saving
    // replaces the stored logo by that name.
    auto logo = new EntityImage(m_profile);
    logo->setImageData(file.readAll());
    m_profile->setLogo(logo);
}

bool DialogDataPerusahaan::validate()
{
    // The required-field checks only add errors, and the TextField checks after them still run, so
    // several messages can appear at once.
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter company name"));
    if (ui->txtAlamat->toPlainText().isEmpty())
        addError(ui->txtAlamat, tr("Enter company address"));
    if (ui->txtPhone->text().isEmpty())
        addError(ui->txtPhone, tr("Enter phone no"));
    TextField::validate(this, ui->txtNama, tr("The company name"), DataMapperDataPerusahaan::NameLength);
    TextField::validate(this, ui->txtAlamat, tr("The address"));
    TextField::validate(this, ui->txtPhone, tr("The phone number"), DataMapperDataPerusahaan::PhoneLength);
    TextField::validate(this, ui->txtFax, tr("The fax number"), DataMapperDataPerusahaan::FaxLength);
    TextField::validate(this, ui->txtNPWP, tr("The tax ID number"), DataMapperDataPerusahaan::TaxIdLength);
    TextField::validate(this, ui->txtTglPKP, tr("The date of establishment"),
                        DataMapperDataPerusahaan::EstablishmentDateLength);
    return !hasErrors();
}

bool DialogDataPerusahaan::save()
{
    // getEntity refreshes the profile from the widgets before it is passed on.
    if (m_business->updateData(static_cast<EntityDataPerusahaan *>(getEntity())))
        return true;
    AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    return false;
}

void DialogDataPerusahaan::on_btnLoadImage_clicked()
{
    // A folder that does not exist would show up as a file name to open.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Image"), folder, tr("Image Files (*.png)"));
    if (path.isEmpty())
        return;
    // Only the path is kept here; the file is read when getEntity next runs during Save, so the
    // logo stays unsaved until then.
    m_logoPath = path;
    ui->lblImage->setPixmap(QPixmap(path));
}

void DialogDataPerusahaan::retranslate()
{
    ui->retranslateUi(this);
}
