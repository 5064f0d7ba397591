#pragma once

#include "plugins/ae/ParamTables.h"

#include <mutex>

namespace Pentimor::AE {

// The process's parameter tables, shared by the host threads. Each command
// works on a copy taken at its start.
class ParamTableStore {
public:
    ParamTables snapshot() const;
    void store(ParamTables tables);

    // Runs build(current tables) with the store locked when the id table is
    // empty and stores its result, so threads that find it empty together
    // build it once. Returns the tables after.
    template <typename Build>
    ParamTables ensure(Build build)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (tables_.ids.empty())
            tables_ = build(tables_);
        return tables_;
    }

private:
    mutable std::mutex mutex_;
    ParamTables tables_;
};

ParamTableStore& paramTableStore();

}  // namespace Pentimor::AE
