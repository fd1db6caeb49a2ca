#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, so the store is closed while its file still
    // exists.
    ~PreferencesTest() override { Preferences::Close(); }
    storage_test::TempFolder folder;
};

TEST_F(PreferencesTest, WorksInMemoryBeforeAnyStoreIsOpened) {
    // Drops anything an earlier user of the shared state left behind.
    Preferences::Close();
    Preferences::SetInt("Level", 4);
    Preferences::SetString("Name", "x");
    EXPECT_EQ(Preferences::GetInt("Level"), 4);
    EXPECT_TRUE(Preferences::HasKey("Name"));
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("Level")) << "the stand-in starts empty again";
}

TEST_F(PreferencesTest, AnOpenedStorePersists) {
    Preferences::Open(folder / "prefs.sqlite");
    Preferences::SetInt("Currency", 40);
    Preferences::SetFloat("Volume", 0.5f);
    Preferences::Save();
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("Currency"));

    Preferences::Open(folder / "prefs.sqlite");
    EXPECT_EQ(Preferences::GetInt("Currency"), 40);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(PreferencesTest, ALentStoreReceivesEveryCall) {
    engine::PreferenceStore store(folder / "lent.sqlite");
    Preferences::Use(&store);
    Preferences::SetString("Lang", "th");
    Preferences::DeleteKey("Nothing");
    EXPECT_EQ(store.GetString("Lang"), "th");
    store.SetInt("Level", 9);
    EXPECT_EQ(Preferences::GetInt("Level"), 9);
    EXPECT_EQ(&Preferences::Current(), &store);
    // Takes the lent store back before it goes out of scope; Preferences would otherwise keep
    // pointing at a destroyed object.
    Preferences::Use(nullptr);
    EXPECT_NE(&Preferences::Current(), &store);
}

}  // namespace
