/*
 * Builds boxes, bodies and a floor in a fresh world for each test and advances it in whole physics
 * steps, so tests set up objects, step, then read poses and velocities back.
 */
#pragma once
// A small world with a physics world in it, stepped one physics step per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace physics_test {

struct PhysicsScene : ::testing::Test {
    engine::World world;
    // Declared after world because its initialiser calls into world; swapping the two would use
    // world before it is constructed.
    engine::PhysicsWorld& physics = world.AddSubsystem(std::make_unique<engine::PhysicsWorld>());

    // One frame of exactly one fixed step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.AdvanceFrame(engine::Time::FixedDeltaTime());
    }

    engine::SceneObject& Box(const std::string& name, engine::Vec3 position, engine::Vec3 size = {1, 1, 1}) {
        engine::SceneObject& o = engine::CreateObject(name);
        o.SetPosition(position);
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    }

    engine::RigidBody& Body(engine::SceneObject& o, float mass = 1) {
        auto& rb = o.AddComponent<engine::RigidBody>();
        rb.SetMass(mass);
        return rb;
    }

    // The slab is 1 thick and its centre sits half of that below top, so Ground(0) spans y from -1
    // to 0.
    engine::SceneObject& Ground(float top = 0) { return Box("Ground", {0, top - 0.5f, 0}, {100, 1, 100}); }
};

inline float ZAngle(const engine::SceneObject& o) { return o.EulerAngles().z; }

}  // namespace physics_test
