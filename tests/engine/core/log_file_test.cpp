// The log file as a killed or long-lived process leaves it: whole lines, a fresh line per run, a
// bounded size, and no line of megabytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// The log settings are static and outlast a test, so the fixture sets them in its constructor and
// puts the file, limit and console back in its destructor.
class LogFile : public ::testing::Test {
protected:
    LogFile() { engine::Log::SetConsole(false); }
    ~LogFile() override {
        // The destructor body runs before the folder member is destroyed, so the log's file is
        // changed while the folder still exists.
        engine::Log::SetFile("");
        engine::Log::SetFileLimit(engine::Log::kDefaultFileLimit);
        engine::Log::SetConsole(true);
    }
    static std::string Read(const std::filesystem::path& path) {
        // Binary mode keeps line endings as they were written. A file that cannot be opened reads
        // as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path Path() const { return folder / "game.log"; }

    tests::TempFolder folder{"zarvo-log"};
};

TEST_F(LogFile, EveryLineIsOnDiskBeforeTheNextCall) {
    engine::Log::SetFile(Path().string());
    engine::Log::Info("first");
    EXPECT_EQ(Read(Path()), "[info] first\n") << "an info line is flushed, not only errors";
    engine::Log::Warning("second");
    EXPECT_EQ(Read(Path()), "[info] first\n[warning] second\n");
}

TEST_F(LogFile, ARunAfterATornLineStartsOnAFreshLine) {
    // The temporary stream is destroyed at the end of this statement, so the text is on disk and
    // the file closed before the log opens it.
    std::ofstream(Path(), std::ios::binary) << "[info] cut off in the midd";
    engine::Log::SetFile(Path().string());
    engine::Log::Info("next run");
    EXPECT_EQ(Read(Path()), "[info] cut off in the midd\n[info] next run\n");
    engine::Log::SetFile("");
    engine::Log::SetFile(Path().string());
    engine::Log::Info("third run");
    EXPECT_EQ(Read(Path()), "[info] cut off in the midd\n[info] next run\n[info] third run\n")
        << "a whole last line gets no blank line after it";
}

TEST_F(LogFile, AFullFileMovesAsideAndOnlyOneOldFileIsKept) {
    engine::Log::SetFileLimit(200);
    engine::Log::SetFile(Path().string());
    // A line takes 35 bytes with its tag and newline, so five fit in 200 (175) and a sixth would
    // not (210). Fifty lines therefore move the file aside several times.
    for (int i = 0; i < 50; ++i) engine::Log::Info("a line of some thirty bytes");
    engine::Log::SetFile("");
    // The += operator appends to the name without a separator, giving game.log.1.
    const auto old = std::filesystem::path(Path()) += ".1";
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_LE(std::filesystem::file_size(Path()), 200u);
    EXPECT_LE(std::filesystem::file_size(old), 200u);
    EXPECT_EQ(folder.Names().size(), 2u);
    const std::string current = Read(Path());
    EXPECT_TRUE(current.ends_with("[info] a line of some thirty bytes\n")) << current;
}

TEST_F(LogFile, AHugeValueIsCutInTheLine) {
    tests::LogCapture capture;
    engine::Log::SetFile(Path().string());
    // Multi-byte characters, so the cut must fall between characters.
    std::string huge;
    for (int i = 0; i < 100000; ++i) huge += "é";
    engine::Log::Error("id " + huge);
    const std::string written = Read(Path());
    // The value is 200000 bytes long. The extra 100 leaves room for the level tag and the note
    // about the bytes cut off.
    EXPECT_LT(written.size(), engine::Log::kMaxMessageBytes + 100);
    EXPECT_NE(written.find(" more bytes)\n"), std::string::npos);
    ASSERT_EQ(capture.lines.size(), 1u);
    const std::string& seen = capture.lines[0].second;
    EXPECT_LT(seen.size(), engine::Log::kMaxMessageBytes + 100);
    const std::string kept = seen.substr(0, seen.find(" ... ("));
    // Three bytes plus whole pairs is odd, such as 3 + 2 * 10 = 23; an even size would mean half a
    // character was kept.
    EXPECT_EQ(kept.size() % 2, 1u) << "'id ' and then whole two-byte characters only";
}

}  // namespace
