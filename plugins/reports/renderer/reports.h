#ifndef REPORTS_H
#define REPORTS_H

#include <QString>
#include <QStringList>

class QSqlDatabase;
class ReportRequest;
struct ReportPage;

// Reads the report the request names from the database into the page.
// Column names and directions come only from fixed lists and every other
// value is bound; a value off a list, a missing table or a failing statement
// gives false and the reason, and no report.
bool buildReport(const ReportRequest &request, const QSqlDatabase &database, ReportPage *page, QString *error);

// The names of the reports buildReport knows.
QStringList reportNames();

#endif
