#ifndef TABSOLDITEMPRM_H
#define TABSOLDITEMPRM_H

#include "tabreportprm.h"

#include "datamapperitem.h"
class QComboBox;
class QListWidget;

// Sold items per item, by item type, in the chosen order.
class TabSoldItemPrm : public TabReportPrm
{
    Q_OBJECT

public:
    explicit TabSoldItemPrm(QWidget *parent = nullptr);

    static QString title();

protected:
    void retranslate() override;

private slots:
    void on_btnShow_clicked();

private:
    reportpack::DataMapperItem *m_mapper;
    QComboBox *m_itemType;
    QComboBox *m_order;
    QListWidget *m_type;
};

#endif
