#ifndef APPTAB_H
#define APPTAB_H

#include "hyxtab.h"

// A tab whose lists sort dates by the configured date format and money by
// amount.
class AppTab : public HYXTab
{
    Q_OBJECT

public:
    explicit AppTab(QWidget *parent = nullptr);

    HYXSortFilterProxyModel *createProxyModel() override;
};

#endif
