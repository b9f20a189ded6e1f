#ifndef PRINTERFIELDS_H
#define PRINTERFIELDS_H

#include <QCoreApplication>
#include <QString>

class BusinessPrinterType;
class EntityConfigPrinter;
class HYXDialog;
class QComboBox;
class QLabel;
class QSpinBox;

// The fields the cashier printer form and the kitchen printer form share:
// the print queue, the printer type, the cutter, the copies, the paper width
// and the blank lines. Each list item keeps its value apart from its text.
class PrinterFields
{
    Q_DECLARE_TR_FUNCTIONS(PrinterFields)

public:
    struct Widgets
    {
        QComboBox *printer = nullptr;
        QComboBox *printerType = nullptr;
        QComboBox *autoCut = nullptr;
        QComboBox *noCopy = nullptr;
        QSpinBox *columns = nullptr;
        QSpinBox *blankLines = nullptr;
        // Says why the print server's queues are not listed; hidden while
        // they are.
        QLabel *printServerNote = nullptr;
    };

    PrinterFields(const Widgets &widgets, BusinessPrinterType *printerTypes);

    // The print server's queues, the printer types, copies 1 to 5, Yes and
    // No. A print server that cannot list its queues leaves the list to the
    // stored printer, and the note says why.
    void loadLists();
    // Shows the row; a stored queue that is not installed is added to the
    // list, and a value no list holds leaves that list on its current item.
    void show(const EntityConfigPrinter *row);
    // Writes the fields into the row; the printer type only when one is
    // chosen that still exists.
    void write(EntityConfigPrinter *row) const;
    // Refuses a form whose printer type is missing, so no row is stored
    // without the type whose cut command the prints need.
    void validate(HYXDialog *form) const;
    // The texts the lists show in the current language.
    void retranslate();

private:
    QString chosenPrinterType() const;

    Widgets m_widgets;
    BusinessPrinterType *m_printerTypes;
};

#endif
