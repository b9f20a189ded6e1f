#ifndef TABKOMISIAGENDETAIL_H
#define TABKOMISIAGENDETAIL_H

#include "apptab.h"

#include <QList>
#include <QPointer>

class EntityKomisiAgenDetail;
class TableModelKomisiAgenDetail;
class QWidget;

namespace Ui {
class TabKomisiAgenDetail;
}

// The invoices of a commission payment inside its form, with the command
// that changes the percentage of the selected ones. It owns none of the
// lines it shows.
class TabKomisiAgenDetail : public AppTab
{
    Q_OBJECT

public:
    explicit TabKomisiAgenDetail(QWidget *parent = nullptr);
    ~TabKomisiAgenDetail() override;

    QList<EntityKomisiAgenDetail *> getDetails() const { return m_details; }
    QList<EntityKomisiAgenDetail *> getRemovedDetails() const { return m_removedDetails; }
    // Replaces the lines shown.
    void setDetails(const QList<EntityKomisiAgenDetail *> &details);
    void refresh();

Q_SIGNALS:
    // The percentage of a line was changed.
    void Paid();

public Q_SLOTS:
    void on_btnSetPerc_clicked();

protected:
    void retranslate() override;

private:
    void showCount();
    // The model gives the lines back: they are not its to delete.
    void dropLines();

    Ui::TabKomisiAgenDetail *ui;
    QList<EntityKomisiAgenDetail *> m_details;
    QList<EntityKomisiAgenDetail *> m_removedDetails;
    QPointer<TableModelKomisiAgenDetail> m_model;
};

#endif
