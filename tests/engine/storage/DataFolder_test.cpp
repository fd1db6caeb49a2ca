/*
 * Checks which source decides the data folder, and that the folder's lock admits one holder at a
 * time. The override and the program's names are set through static calls and the environment
 * belongs to the whole process, so tests that change them also put them back. The test of the
 * neutral folder depends on this, because it expects that no names are set.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::DataFolder;

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    // An absent value removes the variable, which is not the same as setting it to an empty text.
    // The name is kept as a pointer, so the caller's string must outlive this object.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        // The old value is copied before the change, because a later setenv or unsetenv may
        // invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// The names a program passes in; the engine has none of its own beyond a neutral folder.
const engine::DataFolderNames kProgram{.folderName = "somegame", .environmentVariable = "SOMEGAME_DATA_DIR"};

// One row of the table: which sources are set, and the folder that must win.
struct Precedence {
    const char* name;
    bool override;
    bool variable;
    bool xdg;
    const char* expected;  // relative to the temporary folder
};

class DataFolderPrecedence : public ::testing::TestWithParam<Precedence> {
protected:
    DataFolderPrecedence() { DataFolder::SetNames(kProgram); }
    ~DataFolderPrecedence() override {
        // Done for every row, whether it set an override or not, so that nothing reaches the next
        // row.
        DataFolder::ClearOverride();
        DataFolder::SetNames({});
    }
    storage_test::TempFolder folder;
};

TEST_P(DataFolderPrecedence, PicksTheFirstSourceThatIsSet) {
    const Precedence& row = GetParam();
    const auto at = [&](const char* name) { return (folder / name).string(); };
    ScopedEnvironment variable(kProgram.environmentVariable.c_str(), row.variable ? std::optional(at("env")) : std::nullopt);
    ScopedEnvironment xdg("XDG_DATA_HOME", row.xdg ? std::optional(at("xdg")) : std::nullopt);
    // HOME is always pointed into the temporary folder, so even the last fallback cannot create
    // anything in the user's real home.
    ScopedEnvironment home("HOME", at("home"));
    if (row.override) DataFolder::SetOverride(folder / "override");

    const std::filesystem::path path = DataFolder::Path();
    // The override and the program's own variable name the folder itself. The other two name a
    // parent, to which the program's folder name is added, as in xdg/somegame.
    EXPECT_EQ(path, folder / row.expected);
    EXPECT_TRUE(std::filesystem::is_directory(path)) << "the folder is created on use";
}

INSTANTIATE_TEST_SUITE_P(Sources, DataFolderPrecedence,
                         ::testing::Values(Precedence{"Override", true, true, true, "override"},
                                           Precedence{"Environment", false, true, true, "env"},
                                           Precedence{"XdgDataHome", false, false, true, "xdg/somegame"},
                                           Precedence{"Home", false, false, false, "home/.local/share/somegame"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DataFolder, ClearingTheOverrideFallsBackToTheEnvironment) {
    storage_test::TempFolder folder;
    DataFolder::SetNames(kProgram);
    ScopedEnvironment variable(kProgram.environmentVariable.c_str(), (folder / "env").string());
    DataFolder::SetOverride(folder / "override");
    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Path(), folder / "env");
    DataFolder::SetNames({});
}

TEST(DataFolder, WithoutTheProgramsNamesNoVariableIsReadAndTheFolderIsNeutral) {
    storage_test::TempFolder folder;
    // Set on purpose although no names were given: the result must ignore it and end in the
    // neutral name.
    ScopedEnvironment variable(kProgram.environmentVariable.c_str(), (folder / "env").string());
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "xdg").string());
    EXPECT_EQ(DataFolder::Path(), folder / "xdg" / "engine");
}

TEST(DataFolderLock, OneHolderAtATimeAndFreeAgainOnceReleased) {
    storage_test::TempFolder folder;
    std::string error;
    // Held in an optional so that the lock can be released early by reset, before the scope ends.
    std::optional<engine::DataFolderLock> first = engine::DataFolderLock::Acquire(folder.path(), error);
    ASSERT_TRUE(first) << error;
    // A second open of the lock file conflicts like a second process would.
    EXPECT_FALSE(engine::DataFolderLock::Acquire(folder.path(), error));
    EXPECT_NE(error.find("another copy of the game is running on the data folder " + folder.path().string()),
              std::string::npos)
        << error;
    first.reset();
    // The lock returned here is a temporary and is released again at the end of the statement.
    EXPECT_TRUE(engine::DataFolderLock::Acquire(folder.path(), error)) << error;
    // A folder that does not exist must give a different message from a lock that is already held.
    EXPECT_FALSE(engine::DataFolderLock::Acquire(folder / "missing", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
