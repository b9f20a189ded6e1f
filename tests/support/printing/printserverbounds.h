#ifndef PRINTSERVERBOUNDS_H
#define PRINTSERVERBOUNDS_H

#include "cupsprintbackend.h"

// While it lives, the program prints through the print server with the
// bounds given, by default ones that a busy machine meets: there the server
// may take seconds just to start a job on its way to the printer, and the
// program's own bounds would let the machine's speed decide a test's
// outcome. A test of a bound keeps the program's own for it and controls the
// delay that runs into it.
class PrintServerBounds
{
public:
    // Ones a busy machine meets.
    static CupsPrintBackend::Bounds unhurried();
    // The program's delivery wait, for a printer that never takes the
    // document; the exchange unhurried, so that the print server's answers
    // about the withdrawal come in time.
    static CupsPrintBackend::Bounds programDeliveryWait();

    explicit PrintServerBounds(CupsPrintBackend::Bounds bounds = unhurried());
    ~PrintServerBounds();
    PrintServerBounds(const PrintServerBounds &) = delete;
    PrintServerBounds &operator=(const PrintServerBounds &) = delete;

private:
    CupsPrintBackend m_backend;
    RawPrintBackend *m_before;
};

#endif
