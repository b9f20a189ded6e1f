#ifndef KOVARREPORTFACTORY_H
#define KOVARREPORTFACTORY_H

#include <QList>
#include <QObject>
#include <QPointer>

class AppLinePrinter;
class EntityConfigCashierPrinter;
class EntityConfigKitchenPrinter;
class EntityDataPerusahaan;
class EntityPrinterType;
class EntityUser;
class HYXEntity;
class OrderLine;

// The one door of every print: it reads the printer configuration again,
// reads the record (a bill's invoice, the order list's order) through the
// sales business object, builds the report, prints it once and drops it.
// A print never changes the record. Each entry point tells whether
// everything was printed; the report has already shown the user why not
// and offered to print again.
class KovarReportFactory : public QObject
{
    Q_OBJECT

public:
    // Kinds of order the kitchen slips take.
    enum OrderKind { MakanDitempat = 1, BawaPulang = 2 };

    // Made on first use, a child of the application context.
    static KovarReportFactory *instance();

    // The company profile, the cashier and kitchen printer configurations
    // and the cashier printer's type, read afresh.
    void reload();

    bool printBillMakanDitempat(int invoiceId);
    bool printMakanDitempat(int orderId);
    bool printBillFastFood(int invoiceId);
    bool printBillBawaPulang(int invoiceId);
    // A kitchen slip of the order's current lines on every kitchen printer.
    // Lines of items that no kitchen printer takes are named to the user,
    // and the print then counts as failed.
    bool printMenuOrder(int orderKind, HYXEntity *order);
    // The same on the kitchen printers whose auto_print is "Yes".
    bool autoPrintMenuOrder(int orderKind, HYXEntity *order);
    bool printMenuOrderCanceled(int orderKind, HYXEntity *order);
    // The stored lines an edit took out of the order (its deleted lines) on
    // the cancellation slip of every kitchen printer that takes one of them;
    // nothing when the edit took none out.
    bool printCanceledLines(int orderKind, HYXEntity *order);

private:
    explicit KovarReportFactory(QObject *parent);

    // The record's creator, or null; the caller owns it.
    static EntityUser *creator(const HYXEntity *record);
    // The box a print shows when it has nothing to print with; false.
    static bool cannotPrint(const QString &reason);
    static bool recordNotFound();
    // Prints and destroys the report.
    static bool printOnce(AppLinePrinter *report);
    bool cashierReady();
    QList<EntityConfigKitchenPrinter *> kitchens(bool autoPrintOnly) const;
    template<class Report>
    bool printSlips(int orderKind, HYXEntity *order, bool autoPrintOnly, const QList<OrderLine *> *canceledLines);
    // Names the lines' items that no kitchen printer takes; true when every
    // line has a kitchen, or no kitchen printer is set up at all.
    bool everyLineHasAKitchen(const QList<OrderLine *> &lines) const;
    template<class Report, class Record> bool printCashierReport(Record *record, const HYXEntity *createdBy);
    void release();

    // What the last reload read. Loaded rows may be freed by a clearing of
    // loaded entities, hence the guards.
    QPointer<EntityDataPerusahaan> m_company;
    QPointer<EntityConfigCashierPrinter> m_cashier;
    QList<QPointer<EntityConfigKitchenPrinter>> m_kitchens;
    QPointer<EntityPrinterType> m_printerType;
};

#endif
