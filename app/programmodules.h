#ifndef PROGRAMMODULES_H
#define PROGRAMMODULES_H

// Registers every module the program is built with, the lower ones first, as
// the program does at start. Anything that runs the program's code the way
// the program does (tests, benchmarks) calls the same function.
void registerProgramModules();

#endif
