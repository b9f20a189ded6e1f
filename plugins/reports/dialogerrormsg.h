#ifndef DIALOGERRORMSG_H
#define DIALOGERRORMSG_H

#include <QDialog>

class QPlainTextEdit;

// What a report renderer printed, with the hint on the Java runtime.
class DialogErrorMsg : public QDialog
{
    Q_OBJECT

public:
    DialogErrorMsg(QWidget *parent, const QString &message);

    // The page the download buttons open.
    static QUrl downloadPage();

private slots:
    void on_btnDownload_clicked();
};

#endif
