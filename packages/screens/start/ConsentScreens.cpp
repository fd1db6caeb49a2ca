/*
 * Records consent and picks the opening screen from it. GDPRScreen chains its button to
 * _playButtonEvent, whose listeners report and sign the consent. StartLoadingScreen and
 * FirstLaunchGDPR later read that signature to activate either loading or consent, one finding its
 * screens by name and the other through references.
 */
#include "packages/screens/start/ConsentScreens.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensName.h"
#include "platform/store-review/StoreReview.h"

namespace packages::screens {

void GDPRScreen::Start() {
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>();
    _playButton = GetElement(PlayButtonName, true).GetComponent<engine::ui::Button>();
    if (auto* button = _playButton.Get()) button->onClick.AddListener([this] { _playButtonEvent.Invoke(); });
    _playButtonEvent.AddListener([this] {
        if (auto* analytics = _analitics.Get()) analytics->ConsentReceived();
    });
    _playButtonEvent.AddListener([this] {
        if (auto* wrapper = BaseWrapper()) wrapper->SignGDPR(true);
    });
    IBaseGameWrapper* wrapper = BaseWrapper();
    // The flag is tested before SetFirstLaunch updates it. This comes ahead of the
    // _onlyFirstLounch exit, so a screen kept out of view still records the launch.
    if (wrapper != nullptr && wrapper->IsFirstLaunch()) {
        wrapper->SetFirstLaunch();
        if (auto* analytics = _analitics.Get()) analytics->FirstLaunch();
    }
    if (_onlyFirstLounch) {
        // Out of view: nothing of it is seen or touched.
        Object().SetPosition({0, 0, 1500});
        if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, 100000};
        return;
    }
    if (auto* analytics = _analitics.Get()) analytics->ConsentWindowShown();
}

// Without a wrapper the consent counts as unsigned, so the consent screen is shown.
void StartLoadingScreen::Start() {
    engine::SceneObject& consent = GetElement(LunaVexScreensName::GDPR);
    engine::SceneObject& loading = GetElement(LunaVexScreensName::Loading);
    IBaseGameWrapper* wrapper = BaseWrapper();
    (wrapper != nullptr && wrapper->IsGDPRSigned() ? loading : consent).SetActive(true);
}

void FirstLaunchGDPR::Start() {
    IBaseGameWrapper* wrapper = BaseWrapper();
    // Same rule as StartLoadingScreen, but an unset reference activates nothing.
    engine::SceneObject* chosen = wrapper != nullptr && wrapper->IsGDPRSigned() ? _loadingPreset.Get() : _GDPRScreen.Get();
    if (chosen != nullptr) chosen->SetActive(true);
}

void RichTextLinkHandler::Start() {
    if (engine::SceneObject* object = engine::Find(analytics::AnalyticsManager::ObjectName)) {
        _analyticsManager = object->GetComponent<analytics::AnalyticsManager>();
    }
}

void RichTextLinkHandler::OnPointerClick(engine::ui::PointerEventData& event) {
    const auto* text = GetComponent<engine::ui::Text>();
    // LinkAt is empty when the click misses a link, and then nothing opens or is reported. The
    // link's own value is not used: the address is privacyUrl.
    if (text == nullptr || text->LinkAt(event.position).empty()) return;
    platform::Browser::Get().OpenURL(privacyUrl);
    if (auto* analytics = _analyticsManager.Get()) analytics->ConsentMoreInformation();
}

}  // namespace packages::screens
