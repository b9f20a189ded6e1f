/*
 * Registers the transfers part, then the journal part, once only; later calls return at once.
 */
#include "cashbookmodule.h"

#include "cashbookparts.h"

void registerCashbookModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerTransfers();
    registerJournal();
}
