#include "engine/render/animation/AnimationEvents.h"

#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Entry {
    int hash;
    std::string name;
    bool (*matches)(Component&);
    std::function<void(Component&)> call;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void AnimationEvents::Add(std::string_view method, Matches matches, std::function<void(Component&)> call) {
    const int hash = AnimatorHash(method);
    for (auto& e : Entries()) {
        // Registering the same type and name again (from several start-up paths) replaces the entry.
        if (e.hash == hash && e.matches == matches) {
            e.call = std::move(call);
            return;
        }
    }
    Entries().push_back({hash, std::string(method), matches, std::move(call)});
}

bool AnimationEvents::IsRegistered(std::string_view method) {
    const int hash = AnimatorHash(method);
    for (const auto& e : Entries()) {
        if (e.hash == hash) return true;
    }
    return false;
}

int AnimationEvents::Send(SceneObject& target, int methodHash) {
    int received = 0;
    const Ref<SceneObject> object = target.Self();
    // A receiver may add or destroy components; the count is re-read and the object re-checked each time.
    for (int i = 0; object && i < target.ComponentCount(); ++i) {
        Component& component = target.ComponentAt(i);
        if (!component.IsAlive()) continue;
        for (std::size_t k = 0; k < Entries().size(); ++k) {
            const Entry& e = Entries()[k];
            if (e.hash != methodHash || !e.matches(component)) continue;
            World::Call(&component, e.name.c_str(), [&] { e.call(component); });
            ++received;
            break;  // one call per component even when a base and a derived type both registered the name
        }
    }
    return received;
}

}  // namespace engine
