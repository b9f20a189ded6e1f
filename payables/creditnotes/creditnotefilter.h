#ifndef CREDITNOTEFILTER_H
#define CREDITNOTEFILTER_H

#include <QDate>
#include <QString>

class HYXPaging;

// The search values of the credit note list. An invalid date leaves its
// bound out; texts are compared whatever their case.
struct CreditNoteFilter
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
