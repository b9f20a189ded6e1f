#ifndef PURCHASEORDERFILTER_H
#define PURCHASEORDERFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// The search values of the purchase-order list. The screen lower-cases the
// texts it puts in.
struct PurchaseOrderFilter
{
    enum SearchIn { Number = 1, SupplierCode = 2 };

    QDate fromDate;
    QDate toDate;
    int status = 0; // 0: any
    QString searchText;
    int searchIn = 0;
    QString supplierCode;
    // A page at a time, newest first, when set; null reads every row.
    HYXPaging *page = nullptr;
};

#endif
