#pragma once
// The enabled components of one kind, kept by OnEnable/OnDisable so the render stage walks no scene tree.
// Entries are weak handles: one destroyed without being disabled reads null and is dropped on Compact.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <typename T>
class EnabledList {
public:
    void Add(T& item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(_items.size());
        _items.emplace_back(&item);
    }
    void Remove(int& slot) {
        if (slot < 0 || slot >= static_cast<int>(_items.size())) {
            slot = -1;
            return;
        }
        _items[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
    }
    // Drops holes, keeping the order of the rest, and tells each kept item its new slot.
    template <typename SlotOf>
    void Compact(SlotOf slotOf) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (T* item = _items[i].Get()) {
                slotOf(*item) = static_cast<int>(out);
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
