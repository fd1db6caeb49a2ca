#pragma once
// Designer-bound hooks: an ordered list of listeners, added and removed by id, invoked with arguments.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = int;

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++_nextId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& entry : _listeners) {
            if (entry.id == id) entry.id = 0;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : _listeners) entry.id = 0;
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& entry : _listeners) n += entry.id != 0 ? 1 : 0;
        return n;
    }

    // Listeners added while invoking run from the next invocation; removed ones stop at once.
    void Invoke(Args... args) {
        ++_invoking;
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_listeners[i].id == 0) continue;
            auto fn = _listeners[i].fn;  // the listener may remove itself
            fn(args...);
        }
        --_invoking;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    void Compact() {
        if (_invoking == 0) std::erase_if(_listeners, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> _listeners;
    ListenerId _nextId = 0;
    int _invoking = 0;
};

}  // namespace engine
