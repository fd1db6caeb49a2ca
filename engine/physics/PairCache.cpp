/*
 * Extends Bullet's hashed pair cache with a partner list per object, so work on one proxy visits
 * its own pairs instead of scanning them all. Adding and removing pairs updates the lists on both
 * sides, and the bulk operations turn a list into sorted places in the pair array first.
 */
#include "engine/physics/PairCache.h"

#include <algorithm>

#include "engine/physics/PhysicsState.h"

namespace engine::detail {
namespace {

std::vector<btBroadphaseProxy*>& Partners(const btBroadphaseProxy* proxy) {
    // Relies on the proxy's client object being a collision object whose user pointer is already
    // set to its Entry.
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<Entry*>(object->getUserPointer())->partners;
}

// Fills the gap with the last element, so list order is not kept; PairsInArrayOrder sorts and does
// not depend on it.
void Forget(std::vector<btBroadphaseProxy*>& list, const btBroadphaseProxy* partner) {
    const auto it = std::find(list.begin(), list.end(), partner);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

const std::vector<btBroadphaseProxy*>& PairCache::PartnersOf(const btBroadphaseProxy* proxy) { return Partners(proxy); }

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
    // The base call also returns a pair that already existed, so only a grown count proves a new
    // one; otherwise partners would be listed twice.
    if (pair && getNumOverlappingPairs() != before) {
        Partners(a).push_back(b);
        Partners(b).push_back(a);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
    // The count tells whether a pair went away, because the returned info can be null even for a
    // pair that was removed.
    if (getNumOverlappingPairs() != before) {
        Forget(Partners(a), b);
        Forget(Partners(b), a);
    }
    return info;
}

void PairCache::PairsInArrayOrder(btBroadphaseProxy* proxy) {
    _places.clear();
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* other : Partners(proxy)) {
        // Places are collected up front because removals edit the partner list.
        if (const btBroadphasePair* pair = findPair(proxy, other)) _places.push_back(static_cast<int>(pair - first));
    }
    std::sort(_places.begin(), _places.end());
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // A scan removes the proxy's pair of lowest place first, and each removal moves the last pair
    // into the freed place; doing the same keeps the pair array as the scan would leave it.
    PairsInArrayOrder(proxy);
    std::size_t front = 0;
    std::size_t back = _places.size();
    while (front < back) {
        const int place = _places[front];
        const int last = getNumOverlappingPairs() - 1;
        btBroadphasePair& pair = getOverlappingPairArray()[place];
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        // With six pairs and places 1, 3, 5, removing 1 moves pair 5 into it, so place 1 is
        // removed again. Pair 4, of another proxy, then fills it and front moves on to 3, now the
        // last place, which ends the loop.
        if (place != last && _places[back - 1] == last) {
            --back;  // the proxy's last pair moved into the freed place: it goes next
        } else {
            ++front;
        }
    }
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    PairsInArrayOrder(proxy);
    // Cleaning leaves the pairs in the array, so the collected places stay valid throughout.
    for (const int place : _places) cleanOverlappingPair(getOverlappingPairArray()[place], dispatcher);
}

}  // namespace engine::detail
