#pragma once
// The sprint counter on "SprintsProgress": which run of levels the current level belongs to, kept in the
// preference store, with the sprint's events and the pictures at the two ends of the worlds bar.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/ISprintImages.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/BaseScreenController.h"

namespace game::level {

inline constexpr const char* SprintsProgressObject = "SprintsProgress";

// Sprint arithmetic over authored lengths (every entry above 0, at least one); the last length repeats.
struct SprintMath {
    // 0-based index of the first level of sprint s.
    static std::int64_t Start(const std::vector<int>& lengths, std::int64_t sprint);
    // The sprint that holds the 1-based level, never before `from` (sprints only move forward).
    static std::int64_t SprintOf(const std::vector<int>& lengths, int level, std::int64_t from);
    // 0-based position of the level in the sprint; 0 for a level before the sprint's start.
    static int Position(const std::vector<int>& lengths, int level, std::int64_t sprint);
    // Empty when the lengths can be used, else what is wrong with them.
    static std::string Problem(const std::vector<int>& lengths);
};

class ProgressTargetsCounter : public packages::screens::BaseScreenController, public ui::ISprintImages {
public:
    static constexpr const char* SprintField = "Sprint";
    static constexpr const char* SprintCountField = "SprintCount";
    static constexpr const char* SprintStartedField = "SprintStarted";

    // Fields are filled after the component is added, so the update runs at the first frame, or
    // earlier when a reader asks first. Once per scene either way.
    void Start() override { Wake(); }
    void Wake();

    int LevelsInSprint() const;
    int CurrentLevelInSprint() const;
    bool ShowBar() const;
    std::optional<engine::ui::Sprite> FirstImage() const override { return ImageAt(_firstImages); }
    std::optional<engine::ui::Sprite> TargetImage() const { return ImageAt(_targetImages); }
    bool IsItLastLevelInSprint() const;
    // Moves the stored sprint one on and updates again.
    void NextSprint();

    int Sprint() const { return _sprint; }
    int StoredSprint() const { return _storedSprint; }
    int SprintCount() const { return _sprintCount; }

    // Scene data, one entry per sprint.
    std::vector<bool> _showBar;
    std::vector<int> _sprintLong;
    std::vector<std::optional<engine::ui::Sprite>> _firstImages;
    std::vector<std::optional<engine::ui::Sprite>> _targetImages;
    std::vector<engine::Event<>> _sprintsTargetEvents;
    std::vector<engine::Event<>> _sprintsStartEvents;

private:
    void UpdateSprint();
    void RaiseEvents();
    int CurrentLevel() const;
    std::optional<engine::ui::Sprite> ImageAt(const std::vector<std::optional<engine::ui::Sprite>>& images) const;

    bool _woken = false;
    int _storedSprint = 0;  // the sprint's number, as stored; keeps advancing past the authored list
    int _sprint = 0;        // index into the per-sprint lists: the stored number clamped to the list
    int _sprintCount = 0;   // sprints passed, as stored
    engine::Ref<packages::screens::IBaseGameWrapper> _wrapper;
};

}  // namespace game::level
