#pragma once
// Maps the configured multiplier button kind ("final_screen_get_x_button_type") to a template and has
// the view build the buttons. An unknown kind is reported and plays as the plain multiplier.
#include <map>
#include <memory>
#include <string>

#include "game/ui/GetXButtonInitialization.h"
#include "packages/remote-config/LunavexConfig.h"

namespace game::ui {

class GetXButtonInitializationImpl final : public GetXButtonInitializationPresenter {
public:
    static constexpr int DefaultKind = 0;
    static constexpr int TwoButtonsKind = 4;
    static constexpr int NextKind = 5;
    static constexpr const char* UnknownKindEvent = "Unknown GetX Button Type Received";
    static constexpr const char* AnalyticsObjectName = "AnalyticsManager";

    // The view outlives its presenter: it owns it.
    GetXButtonInitializationImpl(GetXButtonInitialization& view, std::shared_ptr<packages::remoteconfig::LunavexConfig> config);

    void ChangeCurrentButton() override;
    // The template number of a kind; -1 for a kind the map does not know.
    int KindNumber(const std::string& kind) const;

private:
    void CheckOption(int number, int count) const;

    GetXButtonInitialization& _view;
    int _numberButton = 0;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    std::map<std::string, int, std::less<>> _buttonType;
};

}  // namespace game::ui
