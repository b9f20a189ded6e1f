/*
 * Declares the item history screen, which fills its item list from its own item mapper.
 */
#ifndef TABREPORTSTOCKPRM_H
#define TABREPORTSTOCKPRM_H

#include "tabreportprm.h"

#include "datamapperitem.h"
class QComboBox;

// One item's stock card over a date range.
class TabReportStockPrm : public TabReportPrm
{
    Q_OBJECT

public:
    // The default null parent lets the screen be made with no arguments.
    explicit TabReportStockPrm(QWidget *parent = nullptr);

    static QString title();

protected:
    void retranslate() override;

private slots:
    void on_btnShow_clicked();

private:
    reportpack::DataMapperItem *m_mapper;
    QComboBox *m_item;
};

#endif
