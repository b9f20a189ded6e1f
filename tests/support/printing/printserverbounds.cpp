/*
 * Makes a CUPS backend with chosen time bounds the current raw print backend while the object
 * lives, then puts back whichever backend was current before.
 */
#include "printserverbounds.h"

namespace {

constexpr int UnhurriedExchangeMs = 60000;
constexpr int UnhurriedDeliveryWaitMs = 30000;

}

CupsPrintBackend::Bounds PrintServerBounds::unhurried()
{
    return {UnhurriedExchangeMs, UnhurriedDeliveryWaitMs};
}

CupsPrintBackend::Bounds PrintServerBounds::programDeliveryWait()
{
    // Keeps the program's own delivery wait while allowing the long exchange limit.
    return {UnhurriedExchangeMs, CupsPrintBackend::programBounds().deliveryWaitMs};
}

PrintServerBounds::PrintServerBounds(CupsPrintBackend::Bounds bounds)
    : m_backend(bounds)
    , m_before(RawPrintBackend::current())
{
    RawPrintBackend::setCurrent(&m_backend);
}

PrintServerBounds::~PrintServerBounds()
{
    // The earlier backend is restored rather than cleared, so these objects can nest.
    RawPrintBackend::setCurrent(m_before);
}
