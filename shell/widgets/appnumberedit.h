#ifndef APPNUMBEREDIT_H
#define APPNUMBEREDIT_H

#include "hyxnumberedit.h"

#include <QLocale>

class QWidget;

// The number edit of the program's forms: the configured locale.
class AppNumberEdit : public HYXNumberEdit
{
    Q_OBJECT

public:
    explicit AppNumberEdit(QWidget *parent = nullptr);

    QLocale numberLocale() override;

private:
    QLocale m_locale;
};

#endif
