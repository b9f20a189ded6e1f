/*
 * Counts report widgets in one file-wide counter: the constructor raises it, the destructor lowers
 * it, and alive reads it; closeReport emits onclose with the widget before closing it.
 */
#include "testreportwidget.h"

namespace {
int liveWidgets = 0;
}

TestReportWidget::TestReportWidget(const QString &title)
{
    setWindowTitle(title);
    ++liveWidgets;
}

TestReportWidget::~TestReportWidget()
{
    --liveWidgets;
}

int TestReportWidget::alive()
{
    return liveWidgets;
}

void TestReportWidget::closeReport()
{
    emit onclose(this);
    close();
}
