#ifndef DIALOGCONVERTER_H
#define DIALOGCONVERTER_H

#include <QDialog>
#include <QString>

namespace Ui {
class DialogConverter;
}

// Takes the connection of a legacy database, shows that of the program's
// own, runs the converter on a thread of its own and lists its messages.
class DialogConverter : public QDialog
{
    Q_OBJECT

public:
    explicit DialogConverter(QWidget *parent = nullptr);
    ~DialogConverter() override;

    // Opens the dialog without a parent, modally (the main window's entry).
    static void launch();

    // The source fields' defaults: KOVAR_CONVERTER_USER, _PASSWORD, _PORT and
    // _DB override the built-in ones.
    static QString defaultUsername();
    static QString defaultPassword();
    static QString defaultPort();
    static QString defaultDatabaseName();

    bool validateSource();
    void startConversion();
    void loadTargetSettings();

public Q_SLOTS:
    void on_btnConvert_clicked();
    void onProgress(int perc, const QString &status);
    void errorString(const QString &err);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogConverter *ui;
};

#endif
