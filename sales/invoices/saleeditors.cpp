/*
 * Keeps editors in a function-local static map built on first use; adding a kind again replaces
 * its editor.
 */
#include "saleeditors.h"

#include "salerecord.h"

void SaleEditors::add(const QString &kind, const Editor &editor)
{
    editors().insert(kind, editor);
}

SaleEditors::Editor SaleEditors::get(const QString &kind)
{
    return editors().value(kind);
}

QMap<QString, SaleEditors::Editor> &SaleEditors::editors()
{
    static QMap<QString, Editor> registered;
    return registered;
}
