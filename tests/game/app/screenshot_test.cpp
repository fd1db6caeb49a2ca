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

// The start screen as a returning player sees it in the window (consent given on an earlier run): the
// shop button's warm yellow on the left and the missions button's blue on the right of the bottom band,
// and the light "tap to play" lettering on its dark band across the middle.
TEST(Screenshot, TheStartScreenShowsItsButtonsAndItsCallToPlay) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    const ProgramRun run;
    ASSERT_EQ(run.Program("--headless --autoplay 1"), 0) << "the first run gives consent and wins level 1";
    const fs::path png = run.folder / "start.png";
    ASSERT_EQ(run.Program("--screenshot '" + png.string() + "' --frames 120"), 0);
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    struct Count {
        int yellow = 0, blue = 0, light = 0, dark = 0;
    };
    const auto count = [&](int x0, int x1, int y0, int y1) {
        Count c;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = pixels + (y * w + x) * 3;
                const int r = p[0], g = p[1], b = p[2];
                c.yellow += r > 200 && g > 140 && b < 110;
                c.blue += b > 200 && r < 130 && g > 100 && g < 190;
                c.light += r > 225 && g > 225 && b > 225;
                c.dark += r < 140 && g < 140 && b < 140;
            }
        }
        return c;
    };
    const int band = h * 3 / 4;
    const Count left = count(0, w / 2, band, h * 7 / 8);
    const Count right = count(w / 2, w, band, h * 7 / 8);
    const Count middle = count(w / 8, w * 7 / 8, h / 2, h * 3 / 4);
    stbi_image_free(pixels);
    const int buttonArea = (w / 2) * (h / 8) / 10;  // a button fills at least a tenth of its quarter
    EXPECT_GT(left.yellow, buttonArea) << "the shop button";
    EXPECT_LT(right.yellow, left.yellow / 4);
    EXPECT_GT(right.blue, buttonArea) << "the missions button";
    EXPECT_LT(left.blue, right.blue / 4);
    EXPECT_GT(middle.light, 1500) << "the call to play's letters";
    EXPECT_GT(middle.dark, 8000) << "its band";
}

}  // namespace
