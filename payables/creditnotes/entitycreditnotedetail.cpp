#include "entitycreditnotedetail.h"

EntityCreditNoteDetail::EntityCreditNoteDetail(QObject *parent)
    : HYXEntity(parent)
{
}
