/*
 * Sales list row built on the invoice entity, with the lookup from a stored invoice type code to
 * the kind's shown text.
 */
#include "entitypenjualaninfo.h"

#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"

EntityPenjualanInfo::EntityPenjualanInfo(QObject *parent)
    : Invoice(parent)
{
}

// Compared against each kind's own code in turn, so a further kind needs its own branch here.
QString EntityPenjualanInfo::kindText(const QString &code)
{
    if (code == EntityInvoiceMakanDitempat::getInvoiceTypeCode())
        return tr("Dine");
    if (code == EntityInvoiceFastFood::getInvoiceTypeCode())
        return tr("Fast Food");
    if (code == EntityInvoiceBawaPulang::getInvoiceTypeCode())
        return tr("Take Away Food");
    return code;
}
