#ifndef DIALOGERRORMSG_H
#define DIALOGERRORMSG_H

#include <QDialog>

// What a report renderer printed.
class DialogErrorMsg : public QDialog
{
    Q_OBJECT

public:
    DialogErrorMsg(QWidget *parent, const QString &message);
};

#endif
