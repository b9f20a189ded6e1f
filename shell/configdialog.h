#ifndef CONFIGDIALOG_H
#define CONFIGDIALOG_H

#include <QDialog>
#include <QString>

class BusinessConfiguration;
class EntityConfigLocalizationFormat;
class QEvent;

namespace Ui {
class ConfigDialog;
}

// Edits settings.ini (connection values and the two start-up flags) and the
// localization row, runs the installer into the connected database and offers
// two tools on the entities kept in memory.
class ConfigDialog : public QDialog
{
    Q_OBJECT

public:
    using RetryCallback = int (*)(void *context, int code);

    explicit ConfigDialog(QWidget *parent = nullptr);
    ~ConfigDialog() override;

    void loadSettings();
    // Writes settings.ini, reconnects through the retry callback and stores
    // the localization row; false, after showing why, when that row could
    // not be stored.
    bool saveSettings();
    void addLocales();

    // The password the dialog offers when settings.ini holds none;
    // KOVAR_DEFAULT_DB_PASSWORD overrides the built-in one.
    static QString defaultPassword();

    // Set by the start routine: called after every save so that it can
    // reconnect with the values just written.
    RetryCallback retryCallback = nullptr;
    void *retryContext = nullptr;

signals:
    void onUpdateDBConf();
    void onCloseAllTab();
    void onClearMemory();

protected:
    // Follows a language change while open.
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_accepted();
    void on_btnSaveDBConf_clicked();
    void on_buttonBox_rejected();
    void on_installBtn_clicked();
    void onProgress(int perc, QString status);
    void errorString(QString err);
    void on_btnListEntities_clicked();
    void on_btnKillEntities_clicked();
    void onClearMemory_trigered();

private:
    bool confirmCleanInstall();
    bool saveLocalization(const QString &dateTimeFormat, const QString &locale);
    void startInstaller(int mode, const QString &locale);
    static void waitProcessingEvents(int msecs, int slice);

    Ui::ConfigDialog *ui = nullptr;
    QString settingsPath;
    BusinessConfiguration *configuration = nullptr;
    // Owned by the dialog rather than by the entity parent, so that clearing
    // the loaded entities cannot leave it dangling.
    EntityConfigLocalizationFormat *localization = nullptr;
};

#endif
