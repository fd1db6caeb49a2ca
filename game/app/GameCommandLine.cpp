/*
 * Splits the command line in two: the game's own options are taken out with their values, and the
 * other arguments go on in their order to the engine's parser. The first bad game option ends the
 * parse with an error before the engine's parser runs; otherwise the error is whatever that parser
 * reports. The value lists feed the checks, the error texts and the usage text alike, so these
 * stay in step when a list changes.
 */
#include "game/app/GameCommandLine.h"

#include <charconv>

#include "engine/ui/SystemLanguage.h"
#include "packages/localization/LocalizationUtility.h"

namespace game::app {

namespace {

constexpr const char* kStartLevel = "--start-level";
constexpr const char* kNow = "--now";
constexpr const char* kShopScreen = "--shop-screen";
constexpr const char* kOpenShop = "--open-shop";

// A value added here also needs an opener: ShopOpener::OpeningFor or NativeShopOpener::Handles
// must know it, or it is accepted and opens nothing.
constexpr const char* kOpenShopValues[] = {"character", "shelf", "native0", "native1", "storage"};
constexpr const char* kShopScreenValues[] = {"character", "shelf"};

template <std::size_t N>
bool OneOf(const std::string& value, const char* const (&values)[N]) {
    for (const char* known : values) {
        if (value == known) return true;
    }
    return false;
}

// The bar goes in front of each value but the first, so the two shop screens give character|shelf.
template <std::size_t N>
std::string Listed(const char* const (&values)[N]) {
    std::string text;
    for (const char* known : values) text += (text.empty() ? "" : "|") + std::string(known);
    return text;
}

// The whole text must be the number: 12 passes, while 12a leaves a character over and is refused.
// 0 and -3 parse but fail the lower bound, and a number too big for int fails through ec. A
// refused 0 has still been written to out, so the caller must stop on false.
bool ParseLevel(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && out >= 1;
}

}  // namespace

bool IsOpenShopValue(const std::string& value) { return OneOf(value, kOpenShopValues); }
bool IsShopScreenValue(const std::string& value) { return OneOf(value, kShopScreenValues); }

ParsedGameCommandLine ParseGameCommandLine(const std::vector<std::string>& args) {
    ParsedGameCommandLine result;
    std::vector<std::string> engineArgs;
    engineArgs.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != kStartLevel && args[i] != kNow && args[i] != kShopScreen && args[i] != kOpenShop) {
            engineArgs.push_back(args[i]);
            continue;
        }
        // Refers to the argument itself, so it still names the option after i moves on to the
        // value below.
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            result.error = option + " needs a value";
            return result;
        }
        // The next argument is the value whatever it looks like: --start-level --now complains
        // that '--now' is no level number. When an option is repeated, the last value stays.
        const std::string& text = args[++i];
        if (option == kShopScreen || option == kOpenShop) {
            const bool open = option == kOpenShop;
            if (open ? !IsOpenShopValue(text) : !IsShopScreenValue(text)) {
                result.error = option + " takes " + (open ? Listed(kOpenShopValues) : Listed(kShopScreenValues)) + ", not '" + text + "'";
                return result;
            }
            (open ? result.options.openShop : result.options.shopScreen) = text;
            continue;
        }
        if (option == kNow) {
            result.options.now = engine::WallClock::ParseLocal(text);
            if (!result.options.now) {
                result.error = std::string(kNow) + " needs a local time YYYY-MM-DDTHH:MM:SS, not '" + text + "'";
                return result;
            }
            continue;
        }
        if (!ParseLevel(text, result.options.startLevel)) {
            result.error = std::string(kStartLevel) + " needs a level number from 1, not '" + text + "'";
            return result;
        }
    }
    // Reached only with an empty error, so taking over the engine's error loses nothing.
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(engineArgs);
    result.options.engine = std::move(parsed.options);
    result.error = std::move(parsed.error);
    return result;
}

ParsedGameCommandLine ParseGameCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name; the overload above expects options alone.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseGameCommandLine(args);
}

std::string GameUsage(const std::string& program) {
    return engine::Usage(program) +
           "  --start-level K     begin at level K, stored as the current level (with --autoplay, the bot\n"
           "                      plays levels K, K+1, ...)\n"
           "  --now YYYY-MM-DDTHH:MM:SS\n"
           "                      start the device clock at this local time (in the zone TZ names); it\n"
           "                      then runs on\n"
           "  --shop-screen " + Listed(kShopScreenValues) + "\n"
           "                      what the start screen's shop button opens (default: character)\n"
           "  --open-shop " + Listed(kOpenShopValues) + "\n"
           "                      open that shop screen over the start screen (for screenshots); native0,\n"
           "                      native1 and storage open the in-level shop's offers, cases and blades\n"
           "                      at a shop level (12 unless --start-level names one)\n";
}

// The test is for a text table, not for a known code: a language the engine can name still gets a
// note when the game has no table for it.
std::string LanguageFallbackNote(const std::string& code) {
    using packages::localization::LocalizationUtility;
    const std::string name = engine::LanguageNameFromLocale(code);
    if (LocalizationUtility::TableFor(name)) return {};
    const std::string what = name == "Unknown" ? "an unknown language" : name + ", which the game has no texts for";
    return "--lang '" + code + "' is " + what + ": the game falls back to English";
}

}  // namespace game::app
