#pragma once
// Bullet's hashed pair cache that also knows each proxy's partners (internal to the physics layer),
// so removing or cleaning one proxy's pairs visits those pairs alone instead of the whole cache,
// whose size grows with every cut piece in flight.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::detail {

class PairCache final : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    // The proxies that have a pair with this one, in no particular order.
    static const std::vector<btBroadphaseProxy*>& PartnersOf(const btBroadphaseProxy* proxy);

private:
    // The proxy's pairs sorted by their place in the pair array: the order a scan of the whole cache
    // meets them, which decides where later pairs land and so the solver's order.
    void PairsInArrayOrder(btBroadphaseProxy* proxy);

    std::vector<int> _places;  // kept between calls, so steady state allocates nothing
};

}  // namespace engine::detail
