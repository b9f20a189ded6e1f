#ifndef TESTREPORTWIDGET_H
#define TESTREPORTWIDGET_H

#include <QWidget>

// A report category's widget as a reports plug-in hands it out.
class TestReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TestReportWidget(const QString &title);
    ~TestReportWidget() override;

    static int alive();

public slots:
    // What the report's Close button does.
    void closeReport();

signals:
    void onclose(QWidget *tab);
};

#endif
