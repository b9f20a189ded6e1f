#ifndef DIALOGBAYARMAKANDITEMPATDETAILSPLIT_H
#define DIALOGBAYARMAKANDITEMPATDETAILSPLIT_H

#include "hyxdialog.h"

#include <QPointer>

#include "entityinvoicedetail.h"

namespace Ui {
class DialogBayarMakanDitempatDetailSplit;
}

// Moves a number of units of one bill line into one of the split groups
// Grp 1 to Grp 40. The number counts from what was ordered on the line, so
// editing a split again replaces the earlier number instead of losing the
// units it held. Unlike other forms it edits a line that stays its
// owner's: the form never takes it over.
class DialogBayarMakanDitempatDetailSplit : public HYXDialog
{
    Q_OBJECT

public:
    static constexpr int GroupCount = 40;

    explicit DialogBayarMakanDitempatDetailSplit(QWidget *parent = nullptr);
    ~DialogBayarMakanDitempatDetailSplit() override;

    bool validate() override;
    // Applies the split number and group to the line and returns it.
    EntityInvoiceDetail *getEntity() override;
    void setEntity(HYXEntity *entity) override;

    // The units the line held before any split.
    static int orderedQty(const EntityInvoiceDetail *line);
    // Puts the split units back on the line; its group stays.
    static void unsplit(EntityInvoiceDetail *line);

protected:
    void retranslate() override;

private:
    // Why the split number typed is refused; empty when it is taken.
    QString splitRefusal(double quantity, double split);

    Ui::DialogBayarMakanDitempatDetailSplit *ui;
    QPointer<EntityInvoiceDetail> m_line;
};

#endif
