// The program's screenshot option, run as a player would start it.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    fs::path folder = fs::temp_directory_path() / ("zarvo-shot-" + std::to_string(::getpid()));
    ProgramRun() { fs::create_directories(folder); }
    ~ProgramRun() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    int Program(const std::string& arguments) const {
        // Under the sanitizers, the GL driver's unattributable leaks at exit would turn the status non-zero.
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + ZARVO_PROGRAM + "' --data-dir '" + (folder / "data").string() + "' " + arguments +
                                    " > '" + (folder / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST(Screenshot, TheWindowWritesTheRequestedFrameAsAPictureAndExits) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    const ProgramRun run;
    const fs::path png = run.folder / "frame.png";
    ASSERT_EQ(run.Program("--screenshot '" + png.string() + "' --frames 8"), 0);
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    std::set<int> colours;
    for (int i = 0; i < w * h; ++i) colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 100u);
}

TEST(Screenshot, HeadlessThereIsNoPictureAndTheProgramSaysSo) {
    const ProgramRun run;
    const fs::path png = run.folder / "frame.png";
    EXPECT_NE(run.Program("--headless --screenshot '" + png.string() + "' --frames 3"), 0);
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(run.Program("--headless --frames 3"), 0);  // a plain headless run still ends well
}

}  // namespace
