// The character shop drawn in the real window: the turning hero and the owned cards show their 3D
// previews, and the hero's preview changes with the card chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/app/SdlWindowDriver.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/app/CharacterShopGame.h"
#include "tests/support/WindowTest.h"

namespace {

// x1 and y1 are one past the last pixel, as the loops over an area stop before them.
struct Area {
    int x0, y0, x1, y1;  // pixels, y from the top
};

// The screen rectangle has its y at the bottom edge, counted upwards, while the image rows count
// down from the top, so both edges are flipped. With height 960, a rectangle at y 100 that is 200
// high gives y0 = 660 and y1 = 860. The height must be that of the image the area is used on.
Area AreaOf(const char* name, int height) {
    const engine::Rect r = engine::Find(name, true)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return {static_cast<int>(r.x), height - static_cast<int>(r.y + r.height), static_cast<int>(r.x + r.width), height - static_cast<int>(r.y)};
}

// How many pixels of the area differ clearly from its corner, the background it was cleared to.
int Drawn(const engine::Image& image, Area a) {
    // Four bytes a pixel, row after row from the top: in a 540 wide image the pixel (2, 1) starts
    // at byte (540 + 2) * 4 = 2168.
    auto at = [&](int x, int y) { return &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4]; };
    const std::uint8_t* corner = at(a.x0 + 2, a.y0 + 2);
    int n = 0;
    for (int y = a.y0; y < a.y1; ++y) {
        for (int x = a.x0; x < a.x1; ++x) {
            const std::uint8_t* p = at(x, y);
            // Red, green and blue differences are added up and alpha is left out. A sum of 40
            // still counts as background, 41 as drawn. The bytes widen to int before the
            // subtraction, so a darker pixel gives a negative number and does not wrap.
            n += std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 40 ? 1 : 0;
        }
    }
    return n;
}

// Counts by the same measure as Drawn, but against the same pixel of the other image. The index
// comes from the first image's width, so both images must have the same size.
int Differing(const engine::Image& a, const engine::Image& b, Area area) {
    int n = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
            n += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) + std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 40 ? 1 : 0;
        }
    }
    return n;
}

TEST(CharacterShopWindow, PreviewsAreDrawnAndTheHeroFollowsTheChosenCard) {
    if (!tests::HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    // The window comes before the device, which needs a GL context to work with. Its height is the
    // 960 handed to AreaOf further down.
    auto window = engine::SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
    ASSERT_NE(window, nullptr) << error;
    auto device = std::make_unique<engine::GlesRenderDevice>();
    ASSERT_TRUE(device->IsReady());
    tests::CharacterShopGame game([] { engine::Preferences::SetInt("Currency", 0); }, std::move(device));
    // A second hat owned, so its card shows its model too.
    packages::screens::ProductsContainer::Find()->SetBoughtProduct("store-hats", 105, true);
    game.OpenShop();
    game.harness.Step(30);
    auto& render = *game.harness.GetWorld().GetSubsystem<engine::RenderSystem>();
    // Steps the game before reading, so the image holds frames drawn after whatever the test did
    // last. The check is an EXPECT because an ASSERT cannot be used in a lambda that returns a
    // value.
    auto draw = [&] {
        game.harness.Step(2);
        engine::Image image;
        EXPECT_TRUE(render.Device().ReadPixels(image));
        return image;
    };
    const engine::Image before = draw();
    // Taken once and used for both images, so the later comparison looks at the very same pixels.
    const Area hero = AreaOf("CharacterView", 960);
    EXPECT_GT(Drawn(before, hero), 2000) << "the hero's preview is blank";
    EXPECT_GT(Drawn(before, AreaOf("Product-12", 960)), 300) << "the equipped hat's card is blank";
    EXPECT_GT(Drawn(before, AreaOf("Product-16", 960)), 300) << "the owned hat's card is blank";

    game.Tap("Product-16");
    game.harness.Step(30);
    const engine::Image after = draw();
    // The tapped card Product-16 stands for product 105, the hat marked as bought before the shop
    // was opened.
    EXPECT_TRUE(packages::screens::ProductsContainer::Find()->IsProductActive("hat", 105));
    EXPECT_GT(Differing(before, after, hero), 300) << "the hero's preview kept the old hat";
}

}  // namespace
