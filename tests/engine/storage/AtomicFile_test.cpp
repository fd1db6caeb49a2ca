/*
 * Checks that a file is replaced as a whole or not at all, and that failed reads and writes come
 * back as values and log entries instead of exceptions. Each test works in its own temporary
 * folder. The crash test ends a child process just before the rename, and the parent then looks at
 * what is left on disk.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::TempFolder;

// A missing file gets a text of its own, so a failed comparison tells it apart from an empty file.
std::string Text(const std::optional<engine::Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<absent>");
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaries) {
    TempFolder folder;
    const auto path = folder / "save.dat";
    ASSERT_TRUE(engine::WriteWholeFile(path, std::string(10000, 'L')));
    // Writing 5 bytes over 10,000 without truncating would leave 9,995 old ones behind.
    ASSERT_TRUE(engine::WriteWholeFile(path, "short"));
    EXPECT_EQ(Text(engine::ReadWholeFile(path)), "short") << "no stale bytes of the longer file";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.dat"});

    // Zero bytes and line-end bytes would be cut or altered by code that treats the contents as
    // text.
    const engine::Bytes binary = {0, 255, 10, 13, 0};
    ASSERT_TRUE(engine::WriteWholeFile(path, binary));
    EXPECT_EQ(engine::ReadWholeFile(path), binary);
    ASSERT_TRUE(engine::WriteWholeFile(path, ""));
    // An empty file is present with no bytes, which differs from the nullopt of a missing one.
    EXPECT_EQ(engine::ReadWholeFile(path), engine::Bytes{});
}

TEST(AtomicFile, MissingFilesAndFoldersAreReportedNotCreated) {
    TempFolder folder;
    storage_test::ErrorLog log;
    EXPECT_EQ(engine::ReadWholeFile(folder / "absent.dat"), std::nullopt);
    const engine::WriteResult result = engine::WriteWholeFile(folder / "no-such-folder" / "x.dat", "data");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("no-such-folder"), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains("no-such-folder"));
    EXPECT_TRUE(folder.Names().empty());
}

enum class Death { Exit, Kill };

class KilledWriter : public ::testing::TestWithParam<Death> {};

TEST_P(KilledWriter, LeavesTheOldFileIntact) {
    TempFolder folder;
    const auto path = folder / "save.dat";
    ASSERT_TRUE(engine::WriteWholeFile(path, "old contents"));
    const std::string replacement(1 << 20, 'N');

    const int status = storage_test::RunInChild([&] {
        // The hook is set in the child only, so the parent's later write runs to its end.
        engine::testing::SetBeforeRenameHook([](const std::filesystem::path&) {
            // SIGKILL cannot be caught and _exit runs no destructors or exit handlers, so neither
            // death gives the writer a chance to tidy up.
            if (GetParam() == Death::Kill) std::raise(SIGKILL);
            ::_exit(42);
        });
        (void)engine::WriteWholeFile(path, replacement);
        ::_exit(1);  // the hook did not run
    });
    if (GetParam() == Death::Kill) {
        ASSERT_TRUE(WIFSIGNALED(status));
    } else {
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 42);
    }

    EXPECT_EQ(Text(engine::ReadWholeFile(path)), "old contents");
    // The child got as far as a complete temporary file: the target was never opened for writing.
    const std::vector<std::string> names = folder.Names();
    // The indexes below count on sorted names, where save.dat comes before the longer name it
    // begins.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[1].starts_with("save.dat.tmp-")) << names[1];
    EXPECT_EQ(Text(engine::ReadWholeFile(folder / names[1])), replacement);

    // The temporary file left behind must not block the next write.
    ASSERT_TRUE(engine::WriteWholeFile(path, "next"));
    EXPECT_EQ(Text(engine::ReadWholeFile(path)), "next");
}

INSTANTIATE_TEST_SUITE_P(Deaths, KilledWriter, ::testing::Values(Death::Exit, Death::Kill),
                         [](const auto& row) { return row.param == Death::Kill ? "Killed" : "Exited"; });

TEST(AtomicFile, AFolderOrAPipeWhereAFileIsExpectedReadsAsAFailureNotAThrow) {
    TempFolder folder;
    storage_test::ErrorLog log;
    std::filesystem::create_directory(folder / "settings.json");
    EXPECT_EQ(engine::ReadWholeFile(folder / "settings.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("it is a folder"));
    // Opening a pipe for reading would wait for a writer: it must not stall.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(engine::ReadWholeFile(folder / "pipe"), std::nullopt);
    EXPECT_TRUE(log.Contains("not a regular file"));
}

}  // namespace
