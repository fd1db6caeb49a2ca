/*
 * Holds a list of options and a chosen index, and builds a row of clickable buttons for them while
 * expanded. Changes of the options or the index end in RefreshCaption, which keeps the caption in
 * step. Show fills the list and Hide empties it again, so rows exist only for the time the list is
 * open; a row's click runs Hide and then SetValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {
constexpr const char* kListName = "Dropdown List";
constexpr const char* kBlockerName = "Blocker";

// The outermost canvas above an object: the list and its blocker go there so they draw on top.
SceneObject* RootCanvasObject(SceneObject& from) {
    SceneObject* root = nullptr;
    for (SceneObject* o = &from; o; o = o->Parent()) {
        // Each hit replaces the one before, so the last canvas on the way up wins.
        if (o->GetComponent<Canvas>()) root = o;
    }
    return root;
}
}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Fits the old index to the new options without an event: index 4 with three new options
    // becomes 2.
    SetValueWithoutNotify(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    // Existing indexes do not move, but an empty drop-down now has an option 0 to show.
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    const int previous = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and index 2 chosen, SetValue(9) stays at 2 and
    // fires nothing.
    if (_value != previous) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    const int last = static_cast<int>(_options.size()) - 1;
    // std::clamp needs a low bound no greater than the high one, so an empty list is handled apart
    // and gives 0.
    _value = last < 0 ? 0 : std::clamp(index, 0, last);
    RefreshCaption();
}

int Dropdown::IndexOf(std::string_view text) const {
    for (std::size_t i = 0; i < _options.size(); ++i) {
        if (_options[i] == text) return static_cast<int>(i);
    }
    return -1;
}

void Dropdown::RefreshCaption() {
    if (Text* caption = captionText.Get()) {
        caption->SetText(_value < static_cast<int>(_options.size()) ? _options[static_cast<std::size_t>(_value)] : "");
    }
}

void Dropdown::Start() {
    RefreshCaption();
    if (RectTransform* list = listRect.Get()) list->Object().SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData& /*event*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (_expanded) Hide(); else Show();
}

RectTransform& Dropdown::EnsureList() {
    if (RectTransform* list = listRect.Get()) return *list;
    SceneObject* root = RootCanvasObject(Object());
    SceneObject& listObject = CreateUIObject(kListName, root ? root : &Object());
    listObject.AddComponent<Image>().color = {0.95f, 0.95f, 0.95f, 1};
    // Remembered in listRect, so later calls reuse this list; _ownsList tells Show that it may
    // position it.
    listRect = listObject.GetComponent<RectTransform>();
    _ownsList = true;
    return *listRect;
}

void Dropdown::Show() {
    if (_expanded) return;
    RectTransform& list = EnsureList();
    SceneObject& listObject = list.Object();
    // Counts down so that removing a child cannot shift the indexes still to visit.
    for (int i = listObject.ChildCount() - 1; i >= 0; --i) DestroyImmediate(listObject.Child(i));

    const auto* own = GetComponent<RectTransform>();
    // A list supplied by the caller keeps its own place and gets no blocker.
    if (_ownsList && own && own->LaidOut()) {
        // Just below the drop-down, as wide as it, on top of everything of the canvas.
        SceneObject* root = listObject.Parent();
        const auto* rootRect = root ? root->GetComponent<RectTransform>() : nullptr;
        const float p = rootRect && rootRect->PixelScale() > 0 ? rootRect->PixelScale() : 1;
        const Rect origin = rootRect ? rootRect->ScreenRect() : Rect{};
        const Rect r = own->ScreenRect();
        list.anchorMin = list.anchorMax = {0, 0};
        list.pivot = {0, 1};
        // Screen pixels become canvas units: with a scale of 2 and the root at 0, a drop-down at x
        // 200 and 300 wide gives x 100 and width 150. Three options at the default height of 80
        // make the list 240 high.
        list.anchoredPosition = {(r.x - origin.x) / p, (r.y - origin.y) / p};
        list.sizeDelta = {r.width / p, itemHeight * static_cast<float>(_options.size())};

        SceneObject& blocker = CreateUIObject(kBlockerName, root);
        blocker.GetComponent<RectTransform>()->StretchToParent();
        // Fully transparent, yet it fills the root, so that a click outside the list reaches its
        // button and closes the list.
        blocker.AddComponent<Image>().color = Color::Clear();
        blocker.SetSiblingIndex(listObject.SiblingIndex());
        _blocker = &blocker;
        Ref<Dropdown> self = Self<Dropdown>();
        blocker.AddComponent<Button>().onClick.AddListener([self] {
            if (Dropdown* d = self.Get()) d->Hide();
        });
    }
    // The listeners hold a Ref and check it on each click, since the drop-down may be gone by
    // then.
    Ref<Dropdown> self = Self<Dropdown>();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        SceneObject& item = CreateUIObject(Cat("Item ", i, ": ", _options[i]), &listObject);
        auto& rt = *item.GetComponent<RectTransform>();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, itemHeight};
        // Rows hang from the top edge downwards: at a height of 80, row 2 sits at -160.
        rt.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        item.AddComponent<Image>().color = static_cast<int>(i) == _value ? Color{0.8f, 0.85f, 1, 1} : Color::White();
        const int index = static_cast<int>(i);
        item.AddComponent<Button>().onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                // Closing first means that onValueChanged listeners find the list already
                // collapsed.
                d->Hide();
                d->SetValue(index);
            }
        });
        SceneObject& label = CreateUIObject("Item Label", &item);
        label.GetComponent<RectTransform>()->StretchToParent();
        auto& text = label.AddComponent<Text>(_options[i]);
        text.SetFontSize(itemFontSize);
        text.SetAlignment(TextAnchor::MiddleCenter);
        text.color = Color::Black();
        // Keeps the label from taking the click meant for the row's button.
        text.raycastTarget = false;
    }
    listObject.SetActive(true);
    // Puts the list in front of the blocker, which would otherwise cover the rows.
    listObject.SetAsLastSibling();
    _expanded = true;
}

void Dropdown::Hide() {
    if (!_expanded) return;
    // Cleared before the teardown, so a nested call to Hide returns at once.
    _expanded = false;
    if (RectTransform* list = listRect.Get()) {
        SceneObject& listObject = list->Object();
        for (int i = listObject.ChildCount() - 1; i >= 0; --i) Destroy(listObject.Child(i));
        if (SceneObject* blocker = _blocker.Get()) Destroy(*blocker);
        _blocker = nullptr;
        listObject.SetActive(false);
    }
}

}  // namespace engine::ui
