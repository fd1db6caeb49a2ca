// The game's one executable: a window where a display exists, otherwise the same game headless.
#include <cstdlib>
#include <iostream>

#include "engine/app/CommandLine.h"
#include "game/app/GameApp.h"

int main(int argc, char** argv) {
    const engine::ParsedCommandLine parsed = engine::ParseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "zarvo: " << parsed.error << "\n" << engine::Usage("zarvo");
        return 2;
    }
    if (parsed.options.help) {
        std::cout << engine::Usage("zarvo");
        return 0;
    }
    return game::app::RunGame(parsed.options);
}
