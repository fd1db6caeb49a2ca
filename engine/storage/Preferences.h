#pragma once
// The process-wide preference store game code reads and writes. Until a store is opened or lent,
// an in-memory store stands in, so early reads and writes never fail (and are not persisted).
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/PreferenceStore.h"

namespace engine {


class Preferences {
public:
    // The usual file: <data folder>/preferences.sqlite.
    static std::filesystem::path DefaultPath();
    // Opens and owns a store at `path`; it replaces any store in use.
    static void Open(const std::filesystem::path& path);
    // Drops the owned or lent store; the in-memory stand-in is used again (starting empty).
    static void Close();
    // Lends a store the caller keeps alive until Close() or another Use()/Open(); null is Close().
    static void Use(PreferenceStore* store);
    static PreferenceStore& Current();

    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static PreferenceStore::IntRead ReadInt(std::string_view key);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // All or none of the values, in one transaction.
    static void SetInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
