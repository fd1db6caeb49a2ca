#pragma once
// The enabled components of one kind, kept by OnEnable/OnDisable so the render stage walks no scene tree.
// Entries are weak handles: one destroyed without being disabled reads null and is dropped on Compact.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A component's place in its list. A copied component (Instantiate) is in no list until it is enabled.
struct ListSlot {
    int index = -1;
    ListSlot() = default;
    ListSlot(const ListSlot&) {}
    ListSlot& operator=(const ListSlot&) { return *this; }
};

template <typename T>
class EnabledList {
public:
    void Add(T& item, ListSlot& slot) {
        if (slot.index >= 0) return;
        slot.index = static_cast<int>(_items.size());
        _items.emplace_back(&item);
    }
    void Remove(ListSlot& slot) {
        if (slot.index >= 0 && slot.index < static_cast<int>(_items.size())) _items[static_cast<std::size_t>(slot.index)] = nullptr;
        slot.index = -1;
    }
    // Drops holes, keeping the order of the rest, and tells each kept item its new slot.
    template <typename SlotOf>
    void Compact(SlotOf slotOf) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (T* item = _items[i].Get()) {
                slotOf(*item).index = static_cast<int>(out);
                if (out != i) _items[out] = _items[i];
                ++out;
            }
        }
        _items.resize(out);
    }
    const std::vector<Ref<T>>& Items() const { return _items; }

private:
    std::vector<Ref<T>> _items;
};

}  // namespace engine
