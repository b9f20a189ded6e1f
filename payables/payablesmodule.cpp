/*
 * Registers the credit note and supplier payment parts once; the static flag makes every later
 * call return at once.
 */
#include "payablesmodule.h"

#include "payablesparts.h"

void registerPayablesModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerCreditNotes();
    registerSupplierPayments();
}
