#include "reportcategory.h"

ReportCategory::ReportCategory(QObject *parent)
    : QObject(parent)
{
}
