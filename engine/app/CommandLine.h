#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Options {
    bool headless = false;
    bool help = false;
    int frames = -1;    // run this many frames, then exit; -1 runs until quit
    int autoplay = -1;  // let the bot play this many levels
    std::string dataDir;
    std::string lang;
    std::string screenshot;
    std::optional<std::uint64_t> seed;
    bool offline = false;
    int width = 540;
    int height = 960;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when the line was understood
    bool ok() const { return error.empty(); }
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
ParsedCommandLine ParseCommandLine(int argc, char** argv);
std::string Usage(const std::string& program);

}  // namespace engine
