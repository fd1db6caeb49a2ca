#pragma once
// A component's link to its state inside the physics world. Copying a component (Instantiate)
// must not share that state, so a copied handle starts empty.
#include <cstddef>
#include <cstdint>

namespace engine::detail {

struct Entry;

struct PhysicsHandle {
    Entry* entry = nullptr;
    std::uint64_t id = 0;       // fresh on every registration, so a re-enabled collider is a new partner
    std::uint64_t version = 0;  // transform version last brought into the simulation
    int layer = -1;             // layer last handed to the broadphase
    std::size_t slot = 0;       // place in the physics world's list of its kind

    PhysicsHandle() = default;
    PhysicsHandle(const PhysicsHandle&) {}
    PhysicsHandle& operator=(const PhysicsHandle&) { return *this; }
    ~PhysicsHandle() = default;

    void Clear() {
        entry = nullptr;
        id = 0;
        version = 0;
        layer = -1;
        slot = 0;
    }
};

}  // namespace engine::detail
