/*
 * A new line starts with zero price, total and discount amounts, each owned by the line and with
 * no currency.
 */
#include "entitycreditnotedetail.h"

EntityCreditNoteDetail::EntityCreditNoteDetail(QObject *parent)
    : HYXEntity(parent)
    , m_priceEach(new Money(this, 0, QString()))
    , m_totalPrice(new Money(this, 0, QString()))
    , m_discount(new Money(this, 0, QString()))
{
}
