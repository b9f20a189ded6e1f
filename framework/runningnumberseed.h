#ifndef RUNNINGNUMBERSEED_H
#define RUNNINGNUMBERSEED_H

#include "installseeds.h"

#include <QString>

// The seed of one running number of a document kind, whose numbers start
// with the key itself ("NB0316...", the key quoted as a literal of the date
// pattern). A database that has the key already keeps it as it is, so the
// seed may run on every update too.
namespace RunningNumberSeed {

void ensure(const QString &keyName, const QString &description, const InstallSeeds::Report &report);
// Adds the seed of the key at its place in the layer, run on updates too.
// The description is translated (in the context given) when the seed runs,
// in the language of the installation.
void add(InstallSeeds::Layer layer, int place, const QString &keyName, const char *context, const char *description);

}

#endif
