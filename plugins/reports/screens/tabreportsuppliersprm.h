/*
 * Declares the suppliers list screen, which holds only its order choice; the direction buttons
 * belong to the base form.
 */
#ifndef TABREPORTSUPPLIERSPRM_H
#define TABREPORTSUPPLIERSPRM_H

#include "tabreportprm.h"

class QComboBox;

// The suppliers list: its order column and direction.
class TabReportSuppliersPrm : public TabReportPrm
{
    Q_OBJECT

public:
    explicit TabReportSuppliersPrm(QWidget *parent = nullptr);

    static QString title();

protected:
    void retranslate() override;

private slots:
    void on_btnShow_clicked();

private:
    QComboBox *m_types;
};

#endif
