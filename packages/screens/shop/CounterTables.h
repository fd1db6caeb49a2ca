#pragma once
// The interfaces of the tables that give a price or a diamond reward by a counter, and the shared rule:
// the entry at the counter, the last entry for every later count.
#include <algorithm>
#include <vector>

namespace packages::screens {

class ICurrentProductCos {
public:
    virtual ~ICurrentProductCos() = default;
    virtual int GetCurrentCost(int step) = 0;
};

class IDiamondsToGet {
public:
    virtual ~IDiamondsToGet() = default;
    virtual int DiamondsToGet(int clicksNumber) = 0;
};

class IDiamondsToGet2 {
public:
    virtual ~IDiamondsToGet2() = default;
    virtual int DiamondsToGet(int clicksNumber) = 0;
};

// Counts below 0 read the first entry; an empty table (refused when loading) reads 0.
inline int CounterTableEntry(const std::vector<int>& table, int counter) {
    if (table.empty()) return 0;
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(counter, 0, last))];
}

}  // namespace packages::screens
