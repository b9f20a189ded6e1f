#ifndef PURCHASESFILTER_H
#define PURCHASESFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// The search values of the purchases list (and of the purchase picker of
// the credit notes). The screens lower-case the texts they put in.
struct PurchasesFilter
{
    enum SearchIn { Number = 1, SupplierCode = 2, InvoiceNumber = 3 };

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
