#ifndef DIALOGDATAPERUSAHAAN_H
#define DIALOGDATAPERUSAHAAN_H

#include "hyxdialog.h"

#include <QString>

class BusinessDataPerusahaan;
class EntityDataPerusahaan;
class QWidget;

namespace Ui {
class DialogDataPerusahaan;
}

// Edits the company profile and its logo. The form stores the profile itself
// on Save, so a save that fails leaves it open with what was typed.
class DialogDataPerusahaan : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogDataPerusahaan(QWidget *parent = nullptr);
    ~DialogDataPerusahaan() override;

    // Null gives an empty form.
    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;
    bool validate() override;
    bool save() override;

    // The main window's company-profile action, once its access check passed.
    static void launch();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnLoadImage_clicked();

private:
    void showLogo(const QByteArray &data);
    void attachPickedLogo();

    Ui::DialogDataPerusahaan *ui;
    EntityDataPerusahaan *m_profile = nullptr;
    QString m_logoPath;
    BusinessDataPerusahaan *m_business;
};

#endif
