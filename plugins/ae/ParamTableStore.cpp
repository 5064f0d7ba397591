/*
 * Copies the process-wide tables in and out under one mutex, so no caller works on them while
 * holding the lock.
 */
#include "plugins/ae/ParamTableStore.h"

namespace Pentimor::AE {

ParamTables ParamTableStore::snapshot() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return tables_;
}

void ParamTableStore::store(ParamTables tables)
{
    std::lock_guard<std::mutex> lock(mutex_);
    tables_ = std::move(tables);
}

ParamTableStore& paramTableStore()
{
    // A function-local static, created once on first use, even when several threads call at once.
    static ParamTableStore store;
    return store;
}

}  // namespace Pentimor::AE
