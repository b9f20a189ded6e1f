/*
 * Declares the purchases screen, a by-user form with its own title.
 */
#ifndef TABREPORTPURCHASESPRM_H
#define TABREPORTPURCHASESPRM_H

#include "tabreportbyuserprm.h"

class TabReportPurchasesPrm : public TabReportByUserPrm
{
    Q_OBJECT

public:
    explicit TabReportPurchasesPrm(QWidget *parent = nullptr);

    static QString title();
};

#endif
