/*
 * Marks, per thread, which mapper is loading rows for a whole list. Objects nest: each one
 * restores the mark that was set before it.
 */
#include "batchload.h"

namespace {

// Per thread, so one thread's list load never changes how another thread's rows load.
thread_local const HYXDataMapper *t_batchLoading = nullptr;

}

BatchLoad::BatchLoad(const HYXDataMapper *mapper)
    : m_previous(t_batchLoading)
{
    t_batchLoading = mapper;
}

BatchLoad::~BatchLoad()
{
    t_batchLoading = m_previous;
}

bool BatchLoad::active(const HYXDataMapper *mapper)
{
    return t_batchLoading == mapper;
}
