/*
 * Keeps a category's title untranslated and translates it each time it is asked for.
 */
#include "reportcategory.h"

#include <QCoreApplication>

ReportCategory::ReportCategory(QObject *parent)
    : QObject(parent)
{
}

QString ReportCategory::title() const
{
    return QCoreApplication::translate("ReportPack", m_title);
}
