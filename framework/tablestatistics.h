#ifndef TABLESTATISTICS_H
#define TABLESTATISTICS_H

#include <QList>
#include <QString>

class HYXDataMapper;

// The planner's statistics of the mappers' tables. A table filled from
// empty in one go (as the converter fills a fresh database) is otherwise
// planned as the empty table it was until autovacuum gets to it, where it
// runs at all: its lookups and joins then read whole tables.
namespace TableStatistics {

// Analyses the table of each mapper on the calling thread's connection
// (mappers without a table of their own have none). False with *error set
// when a statement failed; the others still run.
bool refresh(const QList<HYXDataMapper *> &mappers, QString *error);

}

#endif
