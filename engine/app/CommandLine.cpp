/*
 * Turns program arguments into Options in one left-to-right pass that stops at the first error.
 * Two lambdas fetch an option's value and move the loop index past it; the numeric one checks the
 * text through ParseNumber. Errors are not thrown but left as text in the result, which is what
 * ok() tests, so options read before the error stay filled in. Usage is a fixed text, written
 * separately from the parser.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {
// Succeeds only when from_chars reads the whole text: "12" passes, while "", "12x", " 12" and
// "+12" fail, as does a value too large for T.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one starting with dashes. i is
        // captured by reference, so ++i makes the loop skip the value, while a still refers to the
        // option for the error texts.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // positive here means not negative: 0 passes, so --frames 0 is valid and --autoplay needs
        // its own check for zero.
        auto number = [&](auto& out, bool positive) {
            std::string text;
            if (!value(text)) return false;
            if (!ParseNumber(text, out) || (positive && out < 0)) {
                result.error = a + " needs a whole number, not '" + text + "'";
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--frames") {
            if (!number(o.frames, true)) break;
        } else if (a == "--autoplay") {
            if (!number(o.autoplay, true)) break;
            if (o.autoplay == 0) {
                result.error = "--autoplay needs a number of levels from 1, not '0'";
                break;
            }
        } else if (a == "--seed") {
            // Parsed into a local, so the optional stays empty unless a number was read. The
            // unsigned type makes ParseNumber reject "-1".
            std::uint64_t seed = 0;
            if (!number(seed, false)) break;
            o.seed = seed;
        } else if (a == "--width") {
            if (!number(o.width, true)) break;
        } else if (a == "--height") {
            if (!number(o.height, true)) break;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
            // An empty folder name would quietly mean the working folder.
            if (o.dataDir.empty()) {
                result.error = "--data-dir needs a folder, not an empty name";
                break;
            }
        } else if (a == "--lang") {
            if (!value(o.lang)) break;
            if (o.lang.empty()) {
                result.error = "--lang needs a language code, not an empty one";
                break;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else {
            result.error = "unknown option '" + a + "'";
            break;
        }
    }
    // frames is -1 when not given, so --autoplay 3 alone passes and only an explicit --frames 0
    // conflicts.
    if (result.ok() && o.autoplay > 0 && o.frames == 0) {
        result.error = "--autoplay and --frames 0 conflict: no frame would be played";
    }
    return result;
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          run without a window (also when no display exists)\n"
           "  --autoplay N        let the bot play N levels and print a summary\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot FILE   write the last frame as a PNG (with --frames)\n"
           "  --data-dir DIR      keep saved state in DIR\n"
           "  --lang CODE         choose the language (en, ru, de, ...)\n"
           "  --seed N            seed the random source\n"
           "  --offline           report the network as unreachable\n"
           "  --width W --height H  window size (540 x 960)\n"
           "  --help              show this text\n";
}

}  // namespace engine
