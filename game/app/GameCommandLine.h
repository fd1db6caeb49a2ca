#pragma once
// The game's command line: the engine's options plus what only the game knows of, such as levels.
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/core/WallClock.h"

#include <optional>

namespace game::app {

struct GameOptions {
    engine::Options engine;
    int startLevel = 0;  // 0 keeps the stored level
    std::optional<engine::LocalDateTime> now;  // the device clock's start, running on from there
    std::string shopScreen;  // the shop screen's content: empty keeps the character shop
    std::string openShop;    // a shop screen opened over the start screen, for screenshots; empty: none
};

// The values --open-shop and --shop-screen take.
bool IsOpenShopValue(const std::string& value);
bool IsShopScreenValue(const std::string& value);

struct ParsedGameCommandLine {
    GameOptions options;
    std::string error;  // empty when the line was understood
    bool ok() const { return error.empty(); }
};

ParsedGameCommandLine ParseGameCommandLine(const std::vector<std::string>& args);
ParsedGameCommandLine ParseGameCommandLine(int argc, char** argv);
std::string GameUsage(const std::string& program);
// For a --lang code that names none of the game's languages: what is shown instead. Empty otherwise.
std::string LanguageFallbackNote(const std::string& code);

}  // namespace game::app
