#ifndef PRINTEDMESSAGES_H
#define PRINTEDMESSAGES_H

#include <QString>
#include <QtGlobal>

// The messages the program prints, as the handler that was there before
// the program's own receives them (the program puts its filter in front of
// whatever handler is there when it first needs it): started before the
// first statement, for the rest of the test program, they are what the
// program lets through. Each is recorded with the thread that printed it
// and handed on.
namespace PrintedMessages {

void startRecording();
void clear();
// The messages that begin with the text, of the thread or of every thread.
int count(const QString &beginning, Qt::HANDLE thread = nullptr);

}

#endif
