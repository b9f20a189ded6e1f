/*
 * Keeps the context's locale as read at construction and returns it.
 */
#include "appnumberedit.h"

#include "appcontext.h"

AppNumberEdit::AppNumberEdit(QWidget *parent)
    : HYXNumberEdit(parent)
    , m_locale(AppContext::instance()->getLocale())
{
}

QLocale AppNumberEdit::numberLocale()
{
    return m_locale;
}
