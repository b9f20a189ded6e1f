#ifndef PURCHASELINEROLES_H
#define PURCHASELINEROLES_H

// The Qt properties a kind of purchasing line keeps its figures in; every
// kind keeps its item in "Item" and its discount (an amount for the whole
// line) in "Discount".
struct PurchaseLineRoles
{
    // The whole-number quantity.
    const char *quantity = nullptr;
    // A second property that takes the same quantity; null when none.
    const char *sameQuantity = nullptr;
    const char *unitPrice = nullptr;
    // Price x quantity - discount.
    const char *total = "TotalPrice";
};

#endif
