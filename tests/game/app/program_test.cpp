// The program as the system runs it: signals end it like a quit, and one data folder serves one copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

class Program : public ::testing::Test {
protected:
    ~Program() override {
        for (const pid_t pid : running) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Starts the game headless on the test's data folder; its output goes to `output`.
    pid_t Start(const std::vector<std::string>& extra, const std::filesystem::path& output) {
        std::vector<std::string> args = {ZARVO_PROGRAM, "--headless", "--seed", "1", "--data-dir", folder.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) throw std::runtime_error("cannot start the program");
        running.push_back(pid);
        return pid;
    }
    // Waits for the exit status; -1 when it did not end normally within the time.
    int Wait(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(running, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Until the game has loaded its first scene, so a signal lands inside the frame loop (a fresh data
    // folder waits on the consent screen there).
    bool WaitUntilPlaying() {
        for (int i = 0; i < 3000; ++i) {
            if (Read(folder / "zarvo.log").find("Scene loaded: loading") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    tests::TempFolder folder{"zarvo-program"};
    std::vector<pid_t> running;
};

TEST_F(Program, ATerminateOrInterruptSignalIsAQuitWithACleanClose) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const pid_t pid = Start({"--frames", "100000000"}, folder / "out.txt");
        ASSERT_TRUE(WaitUntilPlaying());
        ::kill(pid, signal);
        EXPECT_EQ(Wait(pid), 0);
        const std::string log = Read(folder / "zarvo.log");
        EXPECT_NE(log.find("Signal " + std::to_string(signal) + " received: quitting"), std::string::npos);
        EXPECT_TRUE(log.ends_with("frames\n")) << "the run's last line is in the log";
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite-wal")) << "the store was closed";
        std::filesystem::remove(folder / "zarvo.log");
    }
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderIsRefused) {
    const pid_t first = Start({"--frames", "100000000"}, folder / "first.txt");
    ASSERT_TRUE(WaitUntilPlaying());
    const pid_t second = Start({"--frames", "10"}, folder / "second.txt");
    EXPECT_EQ(Wait(second), 75);
    EXPECT_NE(Read(folder / "second.txt").find("another copy of the game is running on the data folder"),
              std::string::npos)
        << Read(folder / "second.txt");
    ::kill(first, SIGTERM);
    EXPECT_EQ(Wait(first), 0);
    // Once the first has ended the folder is free again.
    EXPECT_EQ(Wait(Start({"--frames", "5"}, folder / "third.txt")), 0) << Read(folder / "third.txt");
}

}  // namespace
