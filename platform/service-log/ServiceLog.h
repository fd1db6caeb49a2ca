#pragma once
// What a stand-in says in the log, each line led by the service's name in brackets, so a run's log reads
// as the calls the real service would have received.
#include "engine/core/Log.h"

namespace platform {

struct ServiceLog {
    const char* name;

    template <typename... Parts>
    void Info(const Parts&... parts) const {
        engine::Log::Info(engine::Cat("[", name, "] ", parts...));
    }
    template <typename... Parts>
    void Warning(const Parts&... parts) const {
        engine::Log::Warning(engine::Cat("[", name, "] ", parts...));
    }
    template <typename... Parts>
    void Error(const Parts&... parts) const {
        engine::Log::Error(engine::Cat("[", name, "] ", parts...));
    }
};

}  // namespace platform
