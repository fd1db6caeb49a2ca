/*
 * Routes the static preference calls to one process-wide store. Each read or write asks Current()
 * for the store in use and forwards to it, while Open, Use and Close swap that store under a
 * mutex. The mutex covers the choice of store, not the forwarded call, so a store must not be
 * swapped out while another thread still uses it.
 */
#include "engine/storage/Preferences.h"

#include <memory>
#include <mutex>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> owned;
    std::unique_ptr<PreferenceStore> standIn;
    PreferenceStore* lent = nullptr;
};

State& Global() {
    static State state;
    return state;
}

}  // namespace

std::filesystem::path Preferences::DefaultPath() { return DataFolder::Path() / "preferences.sqlite"; }

void Preferences::Open(const std::filesystem::path& path) {
    // Built before the lock is taken: if the constructor throws, the store in use stays as it was.
    auto store = std::make_unique<PreferenceStore>(path);
    State& state = Global();
    const std::lock_guard lock(state.mutex);
    state.owned = std::move(store);
    // Current() looks at the lent store first, so it must be cleared for the new one to be seen.
    state.lent = nullptr;
}

void Preferences::Close() { Use(nullptr); }

void Preferences::Use(PreferenceStore* store) {
    State& state = Global();
    const std::lock_guard lock(state.mutex);
    state.owned.reset();
    state.standIn.reset();
    state.lent = store;
}

PreferenceStore& Preferences::Current() {
    State& state = Global();
    const std::lock_guard lock(state.mutex);
    if (state.lent) return *state.lent;
    if (state.owned) return *state.owned;
    if (!state.standIn) state.standIn = std::make_unique<PreferenceStore>(":memory:");
    return *state.standIn;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) { return Current().GetInt(key, fallback); }
PreferenceStore::IntRead Preferences::ReadInt(std::string_view key) { return Current().ReadInt(key); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Current().GetFloat(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Current().GetString(key, fallback);
}
void Preferences::SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }
void Preferences::SetInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values) { Current().SetInts(values); }
void Preferences::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool Preferences::HasKey(std::string_view key) { return Current().HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Preferences::DeleteAll() { Current().DeleteAll(); }
void Preferences::Save() { Current().Save(); }

}  // namespace engine
