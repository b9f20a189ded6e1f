/*
 * A preview dialog for one ReportPage: it draws the page through a high-resolution PDF-format
 * printer inside a preview widget, lists the page printers it is given, and explains above the
 * buttons where the report can go. Print sends the page to the chosen queue, and Save as PDF
 * writes it with the page's writePdf. Either one closes the dialog as accepted on success; a
 * failure shows a warning and leaves the dialog open. Close rejects.
 */
#include "reportpreview.h"

#include "reportpage.h"
#include "windowfit.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    // Not auto-default, so a button does not become the dialog's default when it gets focus and
    // Enter does not press it.
    pushButton->setAutoDefault(false);
    return pushButton;
}

}

ReportPreview::ReportPreview(const ReportPage &page, const QStringList &pagePrinters, const QString &unreachableServer,
                             QWidget *parent)
    : QDialog(parent)
    , m_page(page)
    , m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(page.title);
    resize(900, 700);
    // PDF output, so the preview draws without a real printer.
    m_previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    m_previewPrinter->setPageLayout(page.pageLayout());
    m_previewPrinter->setDocName(page.title);

    m_where = new QLabel(this);
    m_where->setObjectName(QStringLiteral("lblWhere"));
    m_where->setWordWrap(true);
    m_printers = new QComboBox(this);
    m_printers->setObjectName(QStringLiteral("printers"));
    m_printers->addItems(pagePrinters);
    auto *print = button(QStringLiteral("btnPrint"), QStringLiteral("Print"), this);
    auto *pdf = button(QStringLiteral("btnPdf"), QStringLiteral("Save as PDF..."), this);
    auto *zoomIn = button(QStringLiteral("btnZoomIn"), QStringLiteral("Zoom In"), this);
    auto *zoomOut = button(QStringLiteral("btnZoomOut"), QStringLiteral("Zoom Out"), this);
    auto *close = button(QStringLiteral("btnClose"), QStringLiteral("Close"), this);
    // With no page printers both the list and Print are disabled, while Save as PDF stays
    // available.
    m_printers->setEnabled(!pagePrinters.isEmpty());
    print->setEnabled(!pagePrinters.isEmpty());
    // An unreachable print server takes precedence in the text; otherwise the text tells an empty
    // printer list apart from the usual note.
    if (!unreachableServer.isEmpty()) {
        m_where->setText(unreachableServer
                         + QStringLiteral(" No printer can be offered: save the report as a PDF file (Save as "
                                          "PDF...), or show it again once the print server answers."));
    } else if (pagePrinters.isEmpty()) {
        m_where->setText(QStringLiteral(
            "No page printer is set up on the print server. The receipt printers that print bills and kitchen "
            "slips cannot print a report: save it as a PDF file (Save as PDF...), or add a page printer to the "
            "print server to print it."));
    } else {
        m_where->setText(QStringLiteral("A report prints on a page printer or into a PDF file (Save as PDF...). The "
                                        "receipt printers that print bills and kitchen slips are not offered: they "
                                        "cannot print a report."));
    }

    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(QStringLiteral("preview"));
    // The preview repaints by calling paint on the printer it passes, and the reason paint might
    // give is not shown here.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *target) {
        QString ignored;
        m_page.paint(target, &ignored);
    });

    auto *bar = new QHBoxLayout;
    auto *printerLabel = new QLabel(QStringLiteral("Printer:"), this);
    printerLabel->setBuddy(m_printers);
    bar->addWidget(printerLabel);
    bar->addWidget(m_printers, 1);
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addStretch();
    bar->addWidget(zoomIn);
    bar->addWidget(zoomOut);
    bar->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_where);
    layout->addLayout(bar);
    layout->addWidget(m_preview, 1);

    connect(print, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    // The preview is the context object, so these lambdas are disconnected when it is destroyed.
    connect(zoomIn, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showEvent(QShowEvent *event)
{
    // Before the dialog centres itself on what it is.
    WindowFit::withinScreen(this);
    QDialog::showEvent(event);
}

void ReportPreview::print()
{
    const QString name = m_printers->currentText();
    // An empty name means no printer is listed, and nothing happens.
    if (name.isEmpty())
        return;
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    // A queue removed since the list was read would leave a PDF printer.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != name) {
        fail(QStringLiteral("The printer %1 is no longer on the print server.").arg(name));
        return;
    }
    // The same A4 layout and margins as the preview, so the printed pages break where the preview
    // showed them.
    printer.setPageLayout(m_page.pageLayout());
    printer.setDocName(m_page.title);
    QString error;
    // A printer left in its error state counts as failure even when paint succeeded; the reason is
    // then empty and only the first sentence shows.
    if (!m_page.paint(&printer, &error) || printer.printerState() == QPrinter::Error) {
        fail(QStringLiteral("The report could not be printed on %1. %2").arg(name, error));
        return;
    }
    // Closing only on success leaves the dialog open after a failure, for another printer or a
    // PDF.
    accept();
}

void ReportPreview::saveAsPdf()
{
    QFileDialog dialog(this, QStringLiteral("Save as PDF"));
    dialog.setObjectName(QStringLiteral("pdfFileDialog"));
    // Qt's own file dialog rather than the platform's, starting in the home directory and adding
    // the .pdf suffix when the name has none.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QDir::home());
    QString name = m_page.title;
    // Every character outside letters, digits, space, underscore and hyphen becomes an underscore,
    // so a title "Stock A/B" suggests "Stock A_B.pdf".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _-]")), QStringLiteral("_"));
    dialog.selectFile(name + QStringLiteral(".pdf"));
    // Cancelling, or accepting with no file chosen, does nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    if (!m_page.writePdf(dialog.selectedFiles().constFirst(), &error)) {
        fail(error);
        return;
    }
    accept();
}

void ReportPreview::fail(const QString &text)
{
    // A modal warning over this dialog, titled with the report's title.
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("reportsMessageBox"));
    box.exec();
}
