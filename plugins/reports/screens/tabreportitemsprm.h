#ifndef TABREPORTITEMSPRM_H
#define TABREPORTITEMSPRM_H

#include "tabreportprm.h"

class QComboBox;

// The items list: its order column and direction.
class TabReportItemsPrm : public TabReportPrm
{
    Q_OBJECT

public:
    explicit TabReportItemsPrm(QWidget *parent = nullptr);

    static QString title();

protected:
    void retranslate() override;

private slots:
    void on_pushButton_clicked();

private:
    QComboBox *m_types;
};

#endif
