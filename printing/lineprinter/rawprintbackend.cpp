/*
 * A test's replacement wins while set; otherwise a single CUPS spooler, built on first use, serves
 * every caller.
 */
#include "rawprintbackend.h"

#include "cupsprintbackend.h"

namespace {

RawPrintBackend *replacement = nullptr;

}

RawPrintBackend *RawPrintBackend::current()
{
    if (replacement)
        return replacement;
    static CupsPrintBackend spooler;
    return &spooler;
}

void RawPrintBackend::setCurrent(RawPrintBackend *backend)
{
    replacement = backend;
}
