#pragma once
// The eleven game-text tables: each is also the screen table of its language, so the Chinese game
// table is both a ChineseGameL10N and a ChineseL10N.
#include "game/l10n/GameTextTable.h"
#include "packages/localization/L10NTables.h"

namespace game::l10n {

#define LUNAVEX_GAME_TABLE(Class, Base, language)                                    \
    class Class : public packages::localization::Base, public GameTextTable {       \
    public:                                                                          \
        Class() : GameTextTable(language) {}                                         \
    };

LUNAVEX_GAME_TABLE(EnglishGameL10N, EnglishL10N, "English")
LUNAVEX_GAME_TABLE(RussianGameL10N, RussianL10N, "Russian")
LUNAVEX_GAME_TABLE(SpanishGameL10N, SpanishL10N, "Spanish")
LUNAVEX_GAME_TABLE(GermanGameL10N, GermanL10N, "German")
LUNAVEX_GAME_TABLE(FrenchGameL10N, FrenchL10N, "French")
LUNAVEX_GAME_TABLE(ItalianGameL10N, ItalianL10N, "Italian")
LUNAVEX_GAME_TABLE(PortugueseGameL10N, PortugueseL10N, "Portuguese")
LUNAVEX_GAME_TABLE(ChineseGameL10N, ChineseL10N, "Chinese")
LUNAVEX_GAME_TABLE(JapaneseGameL10N, JapaneseL10N, "Japanese")
LUNAVEX_GAME_TABLE(KoreanGameL10N, KoreanL10N, "Korean")
LUNAVEX_GAME_TABLE(ThaiGameL10N, ThaiL10N, "Thai")

#undef LUNAVEX_GAME_TABLE

}  // namespace game::l10n
