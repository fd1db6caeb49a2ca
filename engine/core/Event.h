#pragma once
// Designer-bound hooks: an ordered list of listeners, added and removed by id, invoked with arguments.
// Subscribe returns a Subscription that removes its listener when destroyed, so a component that keeps it
// as a member cannot forget to unsubscribe; it is harmless when the event is gone first.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = int;

namespace detail {
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Remove(ListenerId id) = 0;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerList> list, ListenerId id) : _list(std::move(list)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Removes the listener now.
    void Reset() {
        if (auto list = _list.lock()) list->Remove(_id);
        _list.reset();
        _id = 0;
    }

private:
    std::weak_ptr<detail::ListenerList> _list;
    ListenerId _id = 0;
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copy takes the listeners as they are now and is a list of its own; subscriptions stay with the original.
    Event(const Event& other) : _list(other._list ? std::make_shared<List>(*other._list) : nullptr) {}
    Event& operator=(const Event& other) {
        if (this != &other) _list = other._list ? std::make_shared<List>(*other._list) : nullptr;
        return *this;
    }
    ~Event() = default;

    ListenerId AddListener(Listener listener) {
        if (!_list) _list = std::make_shared<List>();
        const ListenerId id = ++_list->nextId;
        _list->entries.push_back({id, std::move(listener)});
        return id;
    }
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const ListenerId id = AddListener(std::move(listener));
        return Subscription(_list, id);
    }
    void RemoveListener(ListenerId id) {
        if (_list) _list->Remove(id);
    }
    void RemoveAllListeners() {
        if (!_list) return;
        for (auto& entry : _list->entries) entry.id = 0;
        _list->Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        if (_list) {
            for (const auto& entry : _list->entries) n += entry.id != 0 ? 1 : 0;
        }
        return n;
    }

    // Listeners added while invoking run from the next invocation; removed ones stop at once.
    void Invoke(Args... args) {
        if (!_list) return;
        const std::shared_ptr<List> list = _list;  // a listener may replace or drop this event's list
        ++list->invoking;
        const std::size_t count = list->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (list->entries[i].id == 0) continue;
            auto fn = list->entries[i].fn;  // the listener may remove itself
            fn(args...);
        }
        --list->invoking;
        list->Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    struct List final : detail::ListenerList {
        List() = default;
        List(const List& other) : entries(other.entries), nextId(other.nextId) { std::erase_if(entries, Dead); }
        List& operator=(const List&) = delete;

        void Remove(ListenerId id) override {
            for (auto& entry : entries) {
                if (entry.id == id) entry.id = 0;
            }
            Compact();
        }
        void Compact() {
            if (invoking == 0) std::erase_if(entries, Dead);
        }
        static bool Dead(const Entry& e) { return e.id == 0; }

        std::vector<Entry> entries;
        ListenerId nextId = 0;
        int invoking = 0;
    };
    // Made on the first listener, so events nobody listens to cost nothing.
    std::shared_ptr<List> _list;
};

}  // namespace engine
