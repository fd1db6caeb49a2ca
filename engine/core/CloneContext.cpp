#include "engine/core/CloneContext.h"

namespace engine {
namespace {
thread_local CloneContext* g_active = nullptr;
}

CloneContext* CloneContext::Active() { return g_active; }

CloneContext::Recording::Recording(CloneContext& context) : _previous(g_active) { g_active = &context; }
CloneContext::Recording::~Recording() { g_active = _previous; }

void CloneContext::Resolve() {
    for (RefBase* ref : _refs) {
        if (!ref->token) continue;
        const auto it = _map.find(ref->token.get());
        if (it == _map.end()) continue;
        // Same dynamic type on both sides, so the interface sits at the same offset in the copy.
        const auto* oldBase = static_cast<const char*>(ref->token->target);
        const auto offset = static_cast<const char*>(ref->ptr) - oldBase;
        Trackable* copy = it->second;
        ref->token = copy->Token();
        ref->ptr = static_cast<void*>(reinterpret_cast<char*>(copy) + offset);
    }
    _refs.clear();
}

}  // namespace engine
