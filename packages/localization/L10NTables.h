#pragma once
// The eleven screen-text tables. Each is open so the game table of its language can derive from it;
// callers tell the Chinese table by its type.
#include "packages/localization/UiTextTable.h"

namespace packages::localization {

#define LUNAVEX_UI_TABLE(Class, language) \
    class Class : public UiTextTable {    \
    public:                               \
        Class() : UiTextTable(language) {} \
    };

LUNAVEX_UI_TABLE(EnglishL10N, "English")
LUNAVEX_UI_TABLE(RussianL10N, "Russian")
LUNAVEX_UI_TABLE(SpanishL10N, "Spanish")
LUNAVEX_UI_TABLE(GermanL10N, "German")
LUNAVEX_UI_TABLE(FrenchL10N, "French")
LUNAVEX_UI_TABLE(ItalianL10N, "Italian")
LUNAVEX_UI_TABLE(PortugueseL10N, "Portuguese")
LUNAVEX_UI_TABLE(ChineseL10N, "Chinese")
LUNAVEX_UI_TABLE(JapaneseL10N, "Japanese")
LUNAVEX_UI_TABLE(KoreanL10N, "Korean")
LUNAVEX_UI_TABLE(ThaiL10N, "Thai")

#undef LUNAVEX_UI_TABLE

}  // namespace packages::localization
