#pragma once
// --open-shop for the native shop: the game starts at a shop level with the asked segment, and once the
// level stands the hero is taken into the shop as if it had reached the shop's gate (the storage view is
// then opened over the offers). For looking at the shop and its screenshots.
#include <string>

#include "engine/core/World.h"

namespace game::app {

class NativeShopOpener final : public engine::Subsystem {
public:
    // Frames the level is left to stand (its map built, its start screen up) before the shop opens.
    static constexpr int SettleFrames = 60;
    static constexpr int ShopLevel = 12;

    // True for the values this opener handles.
    static bool Handles(const std::string& value);
    // The saved state the shop is opened from; `levelGiven` keeps a level asked for on the command line.
    static void Prepare(const std::string& value, bool levelGiven);

    explicit NativeShopOpener(std::string value) : _value(std::move(value)) {}
    void OnEndFrame() override;

private:
    std::string _value;
    int _frames = 0;
    bool _opened = false;
    bool _done = false;
};

}  // namespace game::app
