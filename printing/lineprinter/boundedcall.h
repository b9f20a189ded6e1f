#ifndef BOUNDEDCALL_H
#define BOUNDEDCALL_H

#include <functional>

// Calls to a print server that may never answer: the work runs on a thread
// of its own while the caller waits at most the bound, and meanwhile the
// screens keep painting and timers keep running (user input waits, so no
// second print can start). Work that overruns is left to finish on its own,
// so it must own everything it touches.
namespace BoundedCall {

// True when the work finished within boundMs.
bool run(std::function<void()> work, int boundMs);

}

#endif
