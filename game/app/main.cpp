// The game's one executable: a window where a display exists, otherwise the same game headless.
#include <cstdlib>
#include <iostream>

#include "game/app/GameApp.h"
#include "game/app/GameCommandLine.h"

int main(int argc, char** argv) {
    const game::app::ParsedGameCommandLine parsed = game::app::ParseGameCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "zarvo: " << parsed.error << "\n" << game::app::GameUsage("zarvo");
        return 2;
    }
    if (parsed.options.engine.help) {
        std::cout << game::app::GameUsage("zarvo");
        return 0;
    }
    return game::app::RunGame(parsed.options);
}
