#pragma once
// While a tree of objects is copied, handles copied along with its components are re-pointed into the copy.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class CloneContext {
public:
    static CloneContext* Active();

    // Handles are recorded only while a component is being copied.
    class Recording {
    public:
        explicit Recording(CloneContext& context);
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        ~Recording();

    private:
        CloneContext* _previous;
    };

    void Record(RefBase* ref) { _refs.push_back(ref); }
    void Map(const Trackable& original, Trackable& copy) { _map[original.Token().get()] = &copy; }
    // Re-points every recorded handle whose target was copied.
    void Resolve();

private:
    std::vector<RefBase*> _refs;
    std::unordered_map<const Liveness*, Trackable*> _map;
};

}  // namespace engine
