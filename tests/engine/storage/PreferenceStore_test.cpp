/*
 * Checks the preference store against real SQLite files in a temporary folder: exact values, typed
 * lookups, persistence, and what happens when the file is damaged or can't be written. Most checks
 * set values through one store and read them back, either from the same store or from a second one
 * opened on the same path. Crash and permission cases run in a child process, whose exit status
 * the parent inspects before it opens the file itself. The fixture's error log shows whether a
 * problem was reported.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::PreferenceStore;
using storage_test::ErrorLog;
using storage_test::TempFolder;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The tests build the names of SQLite's side files and of moved files from this name, so a
    // change here must be made there too.
    std::filesystem::path File() const { return folder / "preferences.sqlite"; }

    TempFolder folder;
    // Listens from before the test body starts, so it also catches errors logged while a store is
    // being opened.
    ErrorLog log;
};

TEST_F(PreferenceStoreTest, KeepsEachTypeExactly) {
    PreferenceStore store(File());
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // Infinity and NaN have no ordinary numeric form, and SQLite turns a NaN bound as a real into
    // NULL, so these two show that the stored form keeps every float.
    store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("empty", "");
    store.SetString("text", "Zoë — ไทย 漢字");
    // The explicit length keeps the zero byte and the "b" after it; a plain literal would end at
    // "a".
    store.SetString("nul", std::string_view("a\0b", 3));

    // The default of 5 differs from each stored number, so a failed lookup can't pass for a
    // success.
    EXPECT_EQ(store.GetInt("min", 5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max", 5), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("third", 5), 1.0f / 3.0f);
    EXPECT_EQ(store.GetFloat("tiny", 5), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("infinite", 5), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 5)));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("text"), "Zoë — ไทย 漢字");
    EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PreferenceStore store(File());
    store.SetInt("int", 12);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "12");

    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_EQ(store.GetFloat("absent", 7.5f), 7.5f);
    EXPECT_EQ(store.GetString("absent", "seven"), "seven");

    // A value is returned only to a getter of its own type, with no conversion: the int 12 is not
    // read as a float, nor the string "12" as an int.
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore store(File());
    store.SetInt("key", 3);
    store.SetString("key", "three");
    // A key holds one value whatever its type. Were the types kept apart, the old 3 would still be
    // found here.
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "three");
    store.SetInt("key", 4);
    EXPECT_EQ(store.GetInt("key", -1), 4);
    EXPECT_EQ(store.GetString("key", "none"), "none");
}

TEST_F(PreferenceStoreTest, HasDeleteAndDeleteAll) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    store.SetFloat("b", 2);
    store.SetString("c", "3");
    EXPECT_TRUE(store.HasKey("a"));
    // Keys are case-sensitive.
    EXPECT_FALSE(store.HasKey("A"));

    store.DeleteKey("a");
    // Deleting a key that does not exist is allowed and must leave the others alone.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_TRUE(store.HasKey("b"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    // The store must still accept writes after it has been emptied.
    store.SetInt("a", 5);
    EXPECT_EQ(store.GetInt("a"), 5);
}

TEST_F(PreferenceStoreTest, ValuesPersistAcrossReopen) {
    {
        // The inner scope closes this store before the next one opens, so the values below can
        // only have come from the file.
        PreferenceStore store(File());
        store.SetInt("Level", 12);
        store.SetString("Name", "hero");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
    }
    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Level"), 12);
    EXPECT_EQ(reopened.GetString("Name"), "hero");
    EXPECT_FALSE(reopened.HasKey("Gone"));
}

TEST_F(PreferenceStoreTest, AProcessKilledRightAfterASetKeepsIt) {
    const int status = storage_test::RunInChild([&] {
        PreferenceStore store(File());
        store.SetInt("Currency", 250);
        store.SetFloat("Volume", 0.25f);
        // SIGKILL can't be caught, so nothing that was only buffered in the process gets a last
        // chance to be written. Each set must have reached the file by the time it returned.
        std::raise(SIGKILL);  // no destructor, no Save
    });
    // If the child had ended normally, its store's destructor would have run and the reads below
    // would prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("Currency"), 250);
    EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
}

TEST_F(PreferenceStoreTest, SeveralIntsAreSetTogetherAndSurviveAKill) {
    const int status = storage_test::RunInChild([&] {
        PreferenceStore store(File());
        store.SetInt("Currency", 10);
        // The batch overwrites one existing key, Currency from 10 to 60, and adds a new one, so
        // both paths are covered.
        store.SetInts({{"Currency", 60}, {"Level", 4}});
        store.SetInts({{"Keys", 1}});  // the store takes another batch after one
        std::raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("Currency"), 60);
    EXPECT_EQ(store.GetInt("Level"), 4);
    EXPECT_EQ(store.GetInt("Keys"), 1);
}

TEST_F(PreferenceStoreTest, KeysAreStoredLiterally) {
    // Quotes, SQL text, LIKE wildcards, an embedded zero byte, a trailing space and a change of
    // case: each would collide or fail if keys were pasted into SQL, matched as patterns, trimmed
    // or cut short.
    const std::vector<std::string> keys = {
        "plain",      "it's",           "\"quoted\"", "x'); DELETE FROM preferences; --",
        "%",          "_",              "a%",         "DROP TABLE preferences",
        "",           std::string("k\0ey", 4), "key ",   "KEY",
    };
    PreferenceStore store(File());
    // Every key is set before any is read, and each gets its own number ("plain" 100, "a%" 106,
    // "KEY" 111), so two keys that fell together would show up as a wrong value.
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<std::int32_t>(i) + 100);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<std::int32_t>(i) + 100) << "key '" << keys[i] << "'";
    }
    // As a LIKE pattern "%" would match every key and wipe the table; "a%" and "plain" must
    // survive.
    store.DeleteKey("%");
    EXPECT_FALSE(store.HasKey("%"));
    EXPECT_TRUE(store.HasKey("a%"));
    EXPECT_TRUE(store.HasKey("plain"));
    // Would be true if the key with the zero byte had been cut off at that byte.
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(log.errors().empty());
}

// One kind of damage. The name becomes part of the test's name, so it must be alphanumeric;
// contents is a std::string so that it can hold zero bytes. Empty contents tell the test to build
// the damaged file itself.
struct DamagedFile {
    const char* name;
    std::string contents;
};

class DamagedPreferenceFile : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedPreferenceFile, IsMovedAsideAndAFreshStoreWorks) {
    std::string contents = GetParam().contents;
    if (contents.empty()) {
        // A real database whose pages were overwritten after the header.
        {
            PreferenceStore store(File());
            // 200 values of 100 bytes make at least 20,000 bytes, so the data spreads well past
            // the first 4096.
            for (int i = 0; i < 200; ++i) store.SetString(engine::Cat("key", i), std::string(100, 'v'));
        }
        const std::optional<engine::Bytes> bytes = engine::ReadWholeFile(File());
        ASSERT_TRUE(bytes);
        contents.assign(bytes->begin(), bytes->end());
        ASSERT_GT(contents.size(), 4096u);
        // SQLite's file header takes the first 100 bytes. Leaving it whole makes the file still
        // look like a database, so the damage lies only in what follows.
        for (std::size_t i = 100; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 31 + 7);
        // A leftover write-ahead log could supply good copies of the overwritten pages and hide
        // the damage. Removing a file that isn't there is no error.
        std::filesystem::remove(folder / "preferences.sqlite-wal");
        std::filesystem::remove(folder / "preferences.sqlite-shm");
    }
    {
        // The scope closes the stream, so all the bytes are in the file before the store opens it.
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out << contents;
    }

    PreferenceStore store(File());
    EXPECT_TRUE(log.Contains("damaged")) << "no error logged";
    store.SetInt("Level", 3);
    EXPECT_EQ(store.GetInt("Level"), 3);

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The side files may be moved along under the same prefix; leaving them out makes the
        // count below cover the database files alone.
        if (entry.path().filename().string().starts_with("preferences.sqlite.damaged-") &&
            !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm")) {
            aside.push_back(entry.path());
        }
    }
    // Must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(aside.size(), 1u);
    const std::optional<engine::Bytes> moved = engine::ReadWholeFile(aside.front());
    ASSERT_TRUE(moved);
    // Moving aside must keep every byte, so that the player's old data can still be examined.
    EXPECT_EQ(std::string(moved->begin(), moved->end()), contents) << "the damaged file was altered";

    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Level"), 3);
}

// The explicit length of 16 keeps the zero byte that ends SQLite's signature; with the 4080 bytes
// after it the file is 4096 bytes long.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferenceFile,
                         ::testing::Values(DamagedFile{"Text", "this is not a database, just notes\n"},
                                           DamagedFile{"HeaderThenGarbage", std::string("SQLite format 3\0", 16) +
                                                                                std::string(4080, '\xAB')},
                                           DamagedFile{"OverwrittenPages", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PreferenceStoreTest, AnUnopenableLocationFallsBackToMemoryAndTouchesNothing) {
    // A regular file where the folder should be: the database cannot be created, and nothing there
    // is damaged, so nothing may be moved aside.
    { std::ofstream(folder / "notAFolder") << "keep"; }
    PreferenceStore store(folder / "notAFolder" / "preferences.sqlite");
    EXPECT_TRUE(log.Contains("in memory"));
    store.SetInt("Level", 2);
    EXPECT_EQ(store.GetInt("Level"), 2);
    // Exactly the one original entry: no moved copy and no new database beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"notAFolder"});
}

// Read-only files and folders, seen by a user the permissions apply to (root ignores them).
class UnwritablePreferenceFile : public PreferenceStoreTest, public ::testing::WithParamInterface<bool> {};

// Saves progress, takes write permission away from the file or from its folder, and lets a child
// open the store under those permissions. The child must see the saved values, keep new ones in
// memory and log once. The parent then restores the permissions and checks that the file was left
// as it was.
TEST_P(UnwritablePreferenceFile, KeepsTheSavedProgressInMemoryWithOneErrorAndLeavesTheFile) {
    const bool readOnlyFolder = GetParam();
    {
        PreferenceStore store(File());
        store.SetInt("Level", 37);
        store.SetString("name", "Ann");
    }
    // The child runs as "nobody" when the test runs as root: the folder and file become its own.
    if (::geteuid() == 0) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
        }
        ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
    }
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    if (readOnlyFolder) {
        // Gives the file its write permission back, so in this case the folder alone stands in the
        // way: it can be listed and entered, but no journal or other side file can be created in
        // it.
        std::filesystem::permissions(File(), std::filesystem::perms::all);
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec);
    }
    // Exit codes name the check that failed in the child.
    const int status = storage_test::RunInChild([&] {
        // Only the child gives up root, so the parent can still restore the permissions. Checks
        // here end in _exit with a code because a gtest failure recorded in the child would never
        // reach the parent.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        ErrorLog childLog;
        PreferenceStore store(File());
        if (childLog.errors().size() != 1 || !childLog.Contains("this run's progress is kept in memory")) ::_exit(11);
        if (store.GetInt("Level") != 37 || store.GetString("name") != "Ann") ::_exit(12);
        store.SetInt("Level", 38);
        if (store.GetInt("Level") != 38) ::_exit(13);
        if (childLog.errors().size() != 1) ::_exit(14);  // no error per set
    });
    // Comes before the ASSERT, which would otherwise leave the test with the folder still
    // read-only.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Writable again: the next start uses the file, which still holds what was saved before.
    PreferenceStore again(File());
    // The child's 38 lived in its memory and ended with it, so the file must still say 37.
    EXPECT_EQ(again.GetInt("Level"), 37);
    again.SetInt("Level", 39);
    // The child's error went to the child's own copy of the logs; the parent's log must have
    // stayed empty throughout.
    EXPECT_TRUE(log.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePreferenceFile, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? std::string("ReadOnlyFolder") : std::string("ReadOnlyFile"); });

}  // namespace
