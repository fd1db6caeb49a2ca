/*
 * Carries the two templates and the sky values of a theme as one value, filled by the constructor
 * and afterwards read through const getters.
 */
#pragma once
// One world theme: its scenery, its hostage and the colours and fog of its sky.
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace game::level {

class MapBackgroundPreset {
public:
    MapBackgroundPreset() = default;
    // The three colours share one type, so the compiler accepts them in a wrong order: back image,
    // fog, camera.
    MapBackgroundPreset(engine::Template worldBack, engine::Template hostagePrefab, engine::Color backImage, engine::Color fog,
                        engine::Color camera, engine::Vec2 fogDistance)
        : _worldBackPrefab(std::move(worldBack)), hostage(std::move(hostagePrefab)), _backImageColor(backImage),
          _fogColor(fog), _cameraColor(camera), _fogDistance(fogDistance) {}

    // Both template getters return references into this preset, which must outlive their use;
    // colours and fog distance are returned as copies.
    const engine::Template& WorldBackPrefab() const { return _worldBackPrefab; }
    const engine::Template& HostagePrefab() const { return hostage; }
    engine::Color BackImageColor() const { return _backImageColor; }
    engine::Color FogColor() const { return _fogColor; }
    engine::Color CameraColor() const { return _cameraColor; }
    engine::Vec2 FogDistance() const { return _fogDistance; }  // x: start, y: end

private:
    engine::Template _worldBackPrefab;
    engine::Template hostage;
    engine::Color _backImageColor;
    engine::Color _fogColor;
    engine::Color _cameraColor;
    engine::Vec2 _fogDistance;
};

}  // namespace game::level
