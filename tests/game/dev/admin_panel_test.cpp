// The configuration admin panel as a tester uses it: every property's control, edits stored as
// overrides under the key's name, the range warning, and the reset.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "DevToolsScene.h"
#include "game/content/ScreenScene.h"
#include "game/dev/AdminPanelConfigSettingCreate.h"
#include "game/dev/AdminPanelControls.h"
#include "game/dev/AdminPanelForConfigSettings.h"
#include "game/dev/AdminPanelProperties.h"
#include "game/dev/DevLayoutTypes.h"
#include "game/dev/WarningWindowForAdminPanel.h"
#include "game/testing/GameHarness.h"

namespace {

using game::dev::AdminPanelConfigSettingCreate;
using game::dev::AdminPanelForConfigSettings;
using game::dev::ConfigPropertyTable;

game::testing::Game AdminGame() {
    // A value inherited from the shell would build the game without the panel that the tests here
    // need.
    unsetenv("FASTLANE_DISTRIBUTION");
    auto game = tests::DevToolsGame();
    game.Step(2);
    return game;
}

// Needs a game that has the panel; a distribution build has none.
AdminPanelForConfigSettings& Panel(game::testing::Game& game) { return *game.Find<AdminPanelForConfigSettings>(); }

// Rows carry the property's name, so a name from ConfigPropertyTable finds its row. The check is
// EXPECT because gtest's ASSERT works only in functions returning void.
engine::SceneObject& Row(game::testing::Game& game, std::string_view property) {
    engine::SceneObject* row = game.Find("Controls")->FindChild(property);
    EXPECT_NE(row, nullptr) << property;
    return *row;
}

// Meant for number properties, whose rows have an input field beside the slider.
engine::ui::InputField& Field(game::testing::Game& game, std::string_view property) {
    return *Row(game, property).GetComponentInChildren<engine::ui::InputField>();
}

// What a tester does: the text typed into the number field, then the edit ended.
void Enter(game::testing::Game& game, std::string_view property, const std::string& text) {
    // The text is set silently and the end of the edit is raised once, so whatever is stored comes
    // from ending the edit and not from typing.
    engine::ui::InputField& field = Field(game, property);
    field.SetTextWithoutNotify(text);
    field.onEndEdit.Invoke(text);
}

// Goes through the whole property table, so a new property is covered without a change here. It
// asks whether a key exists and not what it holds: an override of false or 0 counts as well.
bool AnyOverrideStored() {
    for (const auto& property : ConfigPropertyTable()) {
        if (engine::Preferences::HasKey(property.key)) return true;
    }
    return false;
}

TEST(AdminPanelLabels, SplitThePropertyNameIntoWords) {
    // A word starts at a capital and wherever letters and digits meet. The X in GetXButtonType
    // shows a single capital standing as its own word, and Win100crystall is split on both sides
    // of the number without raising the c.
    const std::pair<const char*, const char*> cases[] = {
        {"BannerAdStartingLevel", "Banner Ad Starting Level"},
        {"ConfigContinuousHapticDuration", "Config Continuous Haptic Duration"},
        {"HapticFramesSkipCount", "Haptic Frames Skip Count"},
        {"GetXButtonType", "Get X Button Type"},
        {"Win100crystall", "Win 100 crystall"},
        {"Level", "Level"},
    };
    for (const auto& [name, label] : cases) EXPECT_EQ(AdminPanelConfigSettingCreate::GetName(name), label) << name;
}

TEST(AdminPanel, HasOneLabelledControlPerPropertyOfItsKindAndRange) {
    auto game = AdminGame();
    const auto& table = ConfigPropertyTable();
    // Adding a property means changing this number and the one in the reset test.
    ASSERT_EQ(table.size(), 25u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& property = table[i];
        SCOPED_TRACE(std::string(property.name));
        engine::SceneObject& row = Row(game, property.name);
        // Rows follow the table's order, 80 apart and downwards: the first lies at 80, the second
        // at 0, the last of the 25 at 80 - 80 * 24 = -1840.
        EXPECT_EQ(row.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, 80.0f - 80.0f * static_cast<float>(i));
        EXPECT_EQ(row.GetComponentInChildren<engine::ui::Text>()->GetText(), AdminPanelConfigSettingCreate::GetName(property.name));
        const bool number = property.kind == game::dev::ConfigKind::Int || property.kind == game::dev::ConfigKind::Float;
        // Presence is compared with the kind in both directions, so a second control of the wrong
        // kind fails as surely as a missing one.
        EXPECT_EQ(row.GetComponent<game::dev::AdminPanelSlider>() != nullptr, number);
        EXPECT_EQ(row.GetComponent<game::dev::AdminPanelToggle>() != nullptr, property.kind == game::dev::ConfigKind::Bool);
        EXPECT_EQ(row.GetComponent<game::dev::AdminPanelDropdown>() != nullptr, property.kind == game::dev::ConfigKind::Text);
        if (auto* slider = row.GetComponentInChildren<engine::ui::Slider>()) {
            // Whole steps for Int and free movement for Float; the entry test relies on this to
            // choose how to read a stored value.
            EXPECT_EQ(slider->WholeNumbers(), property.kind == game::dev::ConfigKind::Int);
        }
    }
    const auto& frequency = *Row(game, "InterstitialAdFrequencySeconds").GetComponentInChildren<engine::ui::Slider>();
    EXPECT_EQ(frequency.MinValue(), 0);
    EXPECT_EQ(frequency.MaxValue(), 300);
    const auto& intensity = *Row(game, "ConfigContinuousHapticIntensity").GetComponentInChildren<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(intensity.MinValue(), 0.01f);
    EXPECT_FLOAT_EQ(intensity.MaxValue(), 0.5f);
    const auto& button = *Row(game, "GetXButtonType").GetComponentInChildren<engine::ui::Dropdown>();
    // The order matters as well as the names, because the drop-down is set by position: 4 is
    // two_buttons in the test of the stored choices.
    EXPECT_EQ(button.Options(), (std::vector<std::string>{"default", "reward_based", "countdown", "reward_based_countdown",
                                                          "two_buttons", "next"}));
    EXPECT_EQ(button.Options()[static_cast<std::size_t>(button.Value())], "countdown") << "shows the current value";
}

TEST(AdminPanel, OpeningShowsTheValuesAndStoresNothing) {
    auto game = AdminGame();
    Panel(game).Open();
    game.Step(2);
    EXPECT_TRUE(Panel(game).IsOpen());
    // Filling the controls must not count as editing. Otherwise merely opening the panel would
    // turn each shown value into an override.
    EXPECT_FALSE(AnyOverrideStored());
    // 12 and 22 are the values in force without an override; the refused entries below fall back
    // to them.
    EXPECT_EQ(Field(game, "ShopStartLevel").GetText(), "12");
    EXPECT_EQ(Field(game, "SlicingAngularDrag").GetText(), "22");
    EXPECT_FALSE(Row(game, "HeroWobblingHead").GetComponentInChildren<engine::ui::Toggle>()->IsOn());
}

TEST(AdminPanel, NumberEntriesAreStoredUnderTheKeyAndReadBackByTheConfiguration) {
    struct Case {
        const char* property;
        const char* entry;
        const char* key;
        float stored;  // NaN: nothing stored
        const char* shown;
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    // The last four entries are refused: text, a fraction and a comma for a whole number, and nan,
    // for which a comparison with either end of the range is false. After each the field shows the
    // value in force again, not what was typed.
    const Case cases[] = {
        {"InterstitialAdFrequencySeconds", "120", "inter_ad_freq_seconds", 120, "120"},
        {"ConfigContinuousHapticIntensity", "0.25", "continuous_haptic_intensity", 0.25f, "0.25"},
        {"BladeGrowthRate", "10", "blade_growth_rate", 10, "10"},
        {"ShopStartLevel", "abc", "shop_start_level", none, "12"},
        {"ShopStartLevel", "2.5", "shop_start_level", none, "12"},
        {"ShopStartLevel", "1,5", "shop_start_level", none, "12"},
        {"SlicingAngularDrag", "nan", "slicing_angular_drag", none, "22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " <- " + c.entry);
        // A new game for each case, so that what one entry stored cannot pass for the result of
        // the next.
        auto game = AdminGame();
        Enter(game, c.property, c.entry);
        // NaN is not equal even to itself, so the marker has to be tested with isnan.
        if (std::isnan(c.stored)) {
            EXPECT_FALSE(engine::Preferences::HasKey(c.key));
        } else {
            const bool whole = Row(game, c.property).GetComponentInChildren<engine::ui::Slider>()->WholeNumbers();
            // Whole-number properties are stored as integers and the others as floats, so each is
            // read with the matching getter. The fallback of -1 is no expected value, so a missing
            // key fails.
            EXPECT_EQ(whole ? static_cast<float>(engine::Preferences::GetInt(c.key, -1)) : engine::Preferences::GetFloat(c.key, -1), c.stored);
        }
        EXPECT_EQ(Field(game, c.property).GetText(), c.shown);
    }
    // The way back: a configuration created after the edit has to return the override instead of
    // 12.
    auto game = AdminGame();
    Enter(game, "ShopStartLevel", "30");
    EXPECT_EQ(packages::remoteconfig::LunavexRemoteConfigFactory::Create()->ShopStartLevel(), 30);
}

TEST(AdminPanel, AnEntryOutOfRangeAsksFirstAndApplyStoresTheRangeEnd) {
    auto game = AdminGame();
    auto& warning = *game.Find<game::dev::WarningWindowForAdminPanel>();
    auto& message = *game.Find("WarningWindow")->FindChild("Message")->GetComponent<engine::ui::Text>();

    // Above the upper end. Nothing is stored until the window is answered, and discarding leaves
    // the key absent.
    Enter(game, "InterstitialAdFrequencySeconds", "500");
    EXPECT_TRUE(warning.IsShown());
    EXPECT_EQ(message.GetText(), "The entered value is not in the range 0-300. /n Apply this value?");
    warning.DiscardPress();
    EXPECT_FALSE(warning.IsShown());
    EXPECT_FALSE(engine::Preferences::HasKey("inter_ad_freq_seconds")) << "discarded";

    // Below the lower end this time, with a fractional range, which the message gives without
    // trailing zeros.
    Enter(game, "ConfigContinuousHapticSharpness", "0.001");
    EXPECT_EQ(message.GetText(), "The entered value is not in the range 0.01-0.5. /n Apply this value?");
    warning.DiscardPress();

    // Even with the slider already at its end, Apply stores the end, never the entry.
    Enter(game, "InterstitialAdFrequencySeconds", "300");
    // The first entry is in range and puts the slider at 300. Moving a slider to where it already
    // stands may raise no change, so Apply cannot count on that event to store the end and refresh
    // the field.
    Enter(game, "InterstitialAdFrequencySeconds", "500");
    warning.ApplyPress();
    EXPECT_FALSE(warning.IsShown());
    EXPECT_EQ(engine::Preferences::GetInt("inter_ad_freq_seconds", -1), 300);
    EXPECT_EQ(Field(game, "InterstitialAdFrequencySeconds").GetText(), "300");
}

TEST(AdminPanel, TogglesAndTheDropDownStoreTheirChoice) {
    auto game = AdminGame();
    Row(game, "RandomizeLevels").GetComponentInChildren<engine::ui::Toggle>()->SetIsOn(true);
    // The choice is stored by the change itself, with no Apply or closing of the panel, and a
    // switched-on toggle is kept as the integer 1.
    EXPECT_EQ(engine::Preferences::GetInt("randomize_levels", -1), 1);
    Row(game, "GetXButtonType").GetComponentInChildren<engine::ui::Dropdown>()->SetValue(4);
    // The option's text is stored and not its position 4.
    EXPECT_EQ(engine::Preferences::GetString("final_screen_get_x_button_type"), "two_buttons");
    EXPECT_EQ(Panel(game).GetValueByName<std::string>("GetXButtonType"), "two_buttons");
}

TEST(AdminPanel, ResetDeletesEveryOverrideAndShowsTheLiveValuesAgain) {
    auto game = AdminGame();
    AdminPanelForConfigSettings& panel = Panel(game);
    // Edits through the controls and through SetValueByName are mixed, because the reset has to
    // clear both.
    Enter(game, "ShopStartLevel", "40");
    Row(game, "HeroWobblingHead").GetComponentInChildren<engine::ui::Toggle>()->SetIsOn(true);
    panel.SetValueByName<std::int32_t>("VipScreenLevelStart", 3);
    panel.SetValueByName<std::int32_t>("VipScreenOptionIndex", 2);
    panel.SetValueByName<std::int32_t>("NativeShopPopUpEnabled", 1);
    panel.SetValueByName<bool>("LocationFinishedScreenEnabled", true);
    panel.SetValueByName<bool>("ShowGdprConsentForm", false);
    // An ordinary game key that is not in the property table; a reset that emptied all preferences
    // would lose it.
    engine::Preferences::SetInt("Level", 9);
    ASSERT_EQ(panel.OverrideKeys().size(), 25u);

    panel.ResetAllValue();
    EXPECT_FALSE(AnyOverrideStored());
    EXPECT_EQ(engine::Preferences::GetInt("Level", 0), 9) << "only configuration overrides go";
    // Deleting the keys is not enough: the controls still hold 40 and the switched-on toggle and
    // must be filled anew from the configuration.
    EXPECT_EQ(Field(game, "ShopStartLevel").GetText(), "12");
    EXPECT_FALSE(Row(game, "HeroWobblingHead").GetComponentInChildren<engine::ui::Toggle>()->IsOn());
    EXPECT_FALSE(AnyOverrideStored()) << "showing the live values stores nothing";
}

TEST(AdminPanel, ADistributionBuildHasNoPanel) {
    // Built directly, since AdminGame has no way to ask for a distribution build.
    auto game = tests::DevToolsGame(1, true);
    game.Step(2);
    EXPECT_EQ(game.Find<AdminPanelForConfigSettings>(), nullptr);
}

using AdminPanelDeathTest = ::testing::Test;
TEST_F(AdminPanelDeathTest, AnUnknownPropertyNameIsFatal) {
    // In this style gtest starts the test program again for the child instead of going on from a
    // fork, which matters when the process has other threads. The game is created inside the
    // statement, so it exists only in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto game = AdminGame();
            Panel(game).GetValueByName<std::int32_t>("NoSuchProperty");
        },
        "Property with name: NoSuchProperty doesn\u2019t exist");
}

}  // namespace
