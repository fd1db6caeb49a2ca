#pragma once
// One line per language of the text tables: the level title and the start prompt.
#include <array>
#include <string_view>

namespace uitest {

struct SampleLine {
    std::string_view language;
    std::string_view level;
    std::string_view tapToStart;
};

inline constexpr std::array<SampleLine, 11> kSampleLines{{
    {"English", "LEVEL", "TAP TO START"},
    {"Russian", "УРОВЕНЬ", "НАЖМИТЕ, ЧТОБЫ НАЧАТЬ"},
    {"Spanish", "NIVEL", "Toque para iniciar"},
    {"German", "LEVEL", "TIPPEN ZUM STARTEN"},
    {"French", "NIVEAU", "TOUCHEZ POUR COMMENCER"},
    {"Italian", "LIVELLO", "Toccare per iniziare"},
    {"Portuguese", "NÍVEL", "TOQUE PARA COMEÇAR"},
    {"ChineseSimplified", "关卡", "TAP TO START"},
    {"Japanese", "レベル", "TAP TO START"},
    {"Korean", "레벨", "TAP TO START"},
    {"Thai", "ระดับ", "TAP ที่จะเริ่มต้น"},
}};

}  // namespace uitest
