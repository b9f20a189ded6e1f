#ifndef KITCHENSLIPREPORT_H
#define KITCHENSLIPREPORT_H

#include "applineprinter.h"

#include <QDateTime>
#include <QList>
#include <QString>

class EntityConfigKitchenPrinter;
class EntityDataPerusahaan;
class EntityPrinterType;
class EntityUser;
class HYXEntity;
class OrderLine;
class SalesOrder;

// What the kitchen order slip and the cancellation slip share: one slip per
// kitchen printer given, each a document named "Menu" on that kitchen's
// printer with its copies, blank lines and cutter, and the same header
// (member, guest, date, times, table). The header's labels are translated
// in the context of the report's own class. Lines and totals fill the
// kitchen printer's width.
class KitchenSlipReport : public AppLinePrinter
{
    Q_OBJECT

public:
    enum OrderKind { MakanDitempat = 1, BawaPulang = 2 };

    // The order is an EntityMakanDitempat for kind 1 and an EntityBawaPulang
    // for kind 2. The slips print neither the company nor the user.
    KitchenSlipReport(QObject *parent, const QList<EntityConfigKitchenPrinter *> &kitchens, HYXEntity *order,
                      int orderKind, EntityDataPerusahaan *company, EntityUser *user, EntityPrinterType *printerType);

    // Every kitchen's slip in turn, each tried whatever happened to the
    // ones before; true when every one printed or had nothing to print.
    bool print() override;
    // The kitchen's slip; false when the printer did not open or a write
    // failed.
    virtual bool printSlip(EntityConfigKitchenPrinter *kitchen) = 0;

    // The time from then until now in words of the language shown.
    static QString timeAgoText(const QDateTime &then);
    // Whether the kitchen prepares the line: its item type's code is one of
    // the kitchen's codes, or the kitchen names none.
    static bool takes(const EntityConfigKitchenPrinter *kitchen, const OrderLine *line);

protected:
    // The header of the kitchen's slip, ended by a separator; the take-away
    // label is the slip's own.
    QString header(const EntityConfigKitchenPrinter *kitchen, const QString &takeAwayLabel) const;
    // The source text translated in the context of the report's class.
    QString label(const char *source) const;
    QString openErrorTitle() const override;
    QString openErrorText() const override;
    QString savedNote() const override;
    bool printKitchenJob(const EntityConfigKitchenPrinter *kitchen, const QString &text);
    // The order lines of the lines given that the kitchen takes, each
    // numbered by its place among them and followed by its note; updated
    // lines are marked "*" when asked. Adds their quantities to *total;
    // empty when the kitchen takes none.
    QString kitchenLines(const EntityConfigKitchenPrinter *kitchen, const QList<OrderLine *> &lines, bool markUpdated,
                         int *total) const;

    SalesOrder *order() const;
    static int paperWidth(const EntityConfigKitchenPrinter *kitchen);
    static QString blankLines(const EntityConfigKitchenPrinter *kitchen);

private:
    QString tableText() const;

    QList<EntityConfigKitchenPrinter *> m_kitchens;
    HYXEntity *m_order;
    int m_orderKind;
    EntityDataPerusahaan *m_company;
    EntityUser *m_user;
    EntityPrinterType *m_printerType;
};

#endif
