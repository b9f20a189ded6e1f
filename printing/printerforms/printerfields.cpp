/*
 * Binds the printer fields that the cashier and kitchen forms share to one printer configuration
 * row. loadLists fills the combo boxes, show copies a stored row into the widgets, and validate
 * and write read the widgets back. Each combo item keeps its value as item data, so lookups use
 * findData and most written values come from currentData. The printer type list holds only each
 * type's id, and chosenPrinterType looks the name up again when it is needed. Call loadLists
 * before show, because show selects among the items loadLists added.
 */
#include "printerfields.h"

#include "businessprintertype.h"
#include "entityconfigprinter.h"
#include "entityprintertype.h"
#include "hyxdialog.h"
#include "printervalues.h"
#include "rawprintbackend.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <memory>

namespace {

// When no item holds the value, the current item stays, so an unknown stored value never clears a
// selection.
void selectValue(QComboBox *list, const QVariant &value)
{
    const int index = list->findData(value);
    if (index >= 0)
        list->setCurrentIndex(index);
}

// Empty or non-numeric text is 0; the box keeps the value within its range.
void showNumber(QSpinBox *box, const QString &text)
{
    box->setValue(qBound(box->minimum(), text.toInt(), box->maximum()));
}

}

PrinterFields::PrinterFields(const Widgets &widgets, BusinessPrinterType *printerTypes)
    : m_widgets(widgets)
    , m_printerTypes(printerTypes)
{
}

void PrinterFields::loadLists()
{
    // The list is cleared first so that a repeated load does not duplicate items.
    m_widgets.printer->clear();
    // The form opens all the same, within the bound of one exchange.
    QString error;
    // The error stays empty when the call succeeds; whatever names come back still fill the list.
    const QStringList printers = RawPrintBackend::current()->printerNames(&error);
    for (const QString &name : printers)
        m_widgets.printer->addItem(name, name);
    m_widgets.printServerNote->setText(
        error.isEmpty() ? QString() : tr("The printers of the print server cannot be listed: %1").arg(error));
    // A later load that succeeds hides the note again.
    m_widgets.printServerNote->setVisible(!error.isEmpty());

    m_widgets.printerType->clear();
    const QList<EntityPrinterType *> types = m_printerTypes->getAll();
    for (EntityPrinterType *type : types) {
        // The list shows the type name and keeps its id as data.
        m_widgets.printerType->addItem(type->getPrinterType(), type->getId());
        // Each entity from getAll is deleted as soon as its name and id have been copied, because
        // this code owns them.
        delete type;
    }

    m_widgets.noCopy->clear();
    // Each item's data is its copy count. A stored count outside 1 to 5 matches no item, so show
    // leaves the list where it was.
    for (int copies = 1; copies <= 5; ++copies)
        m_widgets.noCopy->addItem(QString::number(copies), copies);

    m_widgets.autoCut->clear();
    // retranslate depends on this order: Yes at index 0 and No at index 1.
    m_widgets.autoCut->addItem(tr("Yes"), PrinterValues::Yes);
    m_widgets.autoCut->addItem(tr("No"), PrinterValues::No);
}

void PrinterFields::retranslate()
{
    // Only the texts change, so the selection and the values that write stores stay the same.
    m_widgets.autoCut->setItemText(0, tr("Yes"));
    m_widgets.autoCut->setItemText(1, tr("No"));
}

void PrinterFields::show(const EntityConfigPrinter *row)
{
    showNumber(m_widgets.columns, row->getColumnPaper());
    showNumber(m_widgets.blankLines, row->getNoOfBlankLines());

    const QString printer = row->getPrinterName();
    // A stored queue that the server did not list, for example when listing failed, is added so
    // that it stays selected and write stores it unchanged.
    if (m_widgets.printer->findData(printer) < 0)
        m_widgets.printer->addItem(printer, printer);
    selectValue(m_widgets.printer, printer);

    // The row stores the type name while the items keep ids as data, so the match is on exact,
    // case-sensitive text.
    const int type = m_widgets.printerType->findText(row->getPrinterType(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type >= 0)
        m_widgets.printerType->setCurrentIndex(type);

    bool number = false;
    // Copy text that is not a number leaves the list on its current item instead of looking for 0.
    const int copies = row->getNoOfCopy().toInt(&number);
    if (number)
        selectValue(m_widgets.noCopy, copies);
    selectValue(m_widgets.autoCut, row->getAutoCutter());
}

QString PrinterFields::chosenPrinterType() const
{
    // The data is invalid when the list is empty or has no current item.
    const QVariant id = m_widgets.printerType->currentData();
    if (!id.isValid())
        return QString();
    // The entity that find returns is owned here and deleted on return. The cast gives null for a
    // missing id or another entity class, and the result is then empty.
    const std::unique_ptr<HYXEntity> found(m_printerTypes->find(id.toInt()));
    const auto type = qobject_cast<EntityPrinterType *>(found.get());
    return type ? type->getPrinterType() : QString();
}

void PrinterFields::validate(HYXDialog *form) const
{
    // The name is empty both when nothing is chosen and when the chosen id no longer exists.
    if (chosenPrinterType().isEmpty())
        form->addError(m_widgets.printerType, tr("Choose a printer type"));
}

void PrinterFields::write(EntityConfigPrinter *row) const
{
    // The current text equals the item data, because each printer is added with its name as both.
    row->setPrinterName(m_widgets.printer->currentText());
    const QString type = chosenPrinterType();
    // With no valid type, the row keeps the type it already had.
    if (!type.isEmpty())
        row->setPrinterType(type);
    row->setAutoCutter(m_widgets.autoCut->currentData().toString());
    // With no current item the data converts to 0, which is stored as "0".
    row->setNoOfCopy(QString::number(m_widgets.noCopy->currentData().toInt()));
    row->setColumnPaper(QString::number(m_widgets.columns->value()));
    row->setNoOfBlankLines(QString::number(m_widgets.blankLines->value()));
}
