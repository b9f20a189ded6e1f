/*
 * Declares the customer payments screen on the shared by-user form.
 */
#ifndef TABREPORTSALES_H
#define TABREPORTSALES_H

#include "tabreportbyuserprm.h"

class TabReportSales : public TabReportByUserPrm
{
    Q_OBJECT

public:
    explicit TabReportSales(QWidget *parent = nullptr);

    static QString title();
};

#endif
