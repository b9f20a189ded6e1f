#ifndef REPORTPREVIEW_H
#define REPORTPREVIEW_H

#include <QDialog>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QShowEvent;
struct ReportPage;

// The report on screen, with the two places it can go: a page printer of
// the print server, chosen from the page printers only, or a PDF file. The
// receipt printers' raw queues are never offered (see ReportPrinters), and
// the dialog says so, and where the report can go instead. It opens within
// its screen.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    // pagePrinters: the queues the report may be printed on
    // (ReportPrinters::pagePrinters), the first chosen; unreachableServer:
    // why the print server could not be asked for them, if it could not.
    ReportPreview(const ReportPage &page, const QStringList &pagePrinters, const QString &unreachableServer = QString(),
                  QWidget *parent = nullptr);
    ~ReportPreview() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void print();
    void saveAsPdf();
    void fail(const QString &text);

    const ReportPage &m_page;
    // The preview draws on a PDF printer: no queue is touched until Print.
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget *m_preview;
    QComboBox *m_printers;
    QLabel *m_where;
};

#endif
