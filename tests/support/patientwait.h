#ifndef PATIENTWAIT_H
#define PATIENTWAIT_H

// How long a test waits for what it expects to happen (a save, a screen's
// load, a print server's answer). QtTest's own waits give up after five
// seconds, which a loaded machine can take for a moment's work; a test's
// wait ends as soon as what it waits for happens, and its bound only ends a
// wait for what never comes, well inside the test program's time-out.
namespace PatientWait {
constexpr int Ms = 180 * 1000;
}

#endif
