#pragma once
// --open-shop: once the start screen shows, opens the named shop screen, for screenshots and looks.
#include <array>
#include <string>

#include "engine/core/World.h"

namespace game::app {

// The screens --open-shop can name.
inline bool IsShopScreenName(const std::string& name) {
    static constexpr std::array<const char*, 5> kNames = {"character", "shelf", "native0", "native1", "storage"};
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

class ShopOpener final : public engine::Subsystem {
public:
    explicit ShopOpener(std::string screen) : _screen(std::move(screen)) {}
    void OnEndFrame() override;
    bool Opened() const { return _opened; }

private:
    // The start screen settles (its pop-ups come and go) before the shop opens over it.
    static constexpr int SettleFrames = 90;
    std::string _screen;
    int _startFrames = 0;
    bool _opened = false;
};

}  // namespace game::app
