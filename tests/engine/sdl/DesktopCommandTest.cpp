#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "PngReader.h"
#include "engine/platform/DataFolder.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

using testsupport::TempFolder;

// The game program of the same build: the tests run from build/tests, the program is build/couchfest.
std::filesystem::path Program() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path().parent_path() / "couchfest";
}

bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

struct ShellRun {
    int code = -1;
    std::string output;
};

// Through the shell, so the environment can be set per run; stderr joins stdout.
ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class DesktopCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = Program();
        if (!std::filesystem::exists(program_)) {
            GTEST_SKIP() << "the couchfest program is not built next to the tests";
        }
    }
    // The program with a data folder of its own, quoted for the shell.
    std::string Couchfest(const std::string& arguments) const {
        std::string command = Quoted(program_);
        command.append(" --data-dir ").append(Quoted(data_ / "data")).append(" ").append(arguments);
        return command;
    }
    static std::string Quoted(const std::filesystem::path& path) {
        std::string quoted = "'";
        quoted.append(path.string()).append("'");
        return quoted;
    }

    std::filesystem::path program_;
    TempFolder data_;
};

TEST_F(DesktopCommandTest, AScreenshotUnderXvfbIsAPictureOfTheIntro) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const std::filesystem::path shot = data_ / "intro.png";
    // On X the program loads the system's GL, X and D-Bus libraries, whose own allocations outlive
    // it; a sanitizer build checks our code for leaks in the tests that run in this process.
    const ShellRun run =
        Shell("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a " +
              Couchfest("--frames 5 --screenshot " + Quoted(shot)));
    ASSERT_EQ(run.code, 0) << run.output;
    const PngImage image = ReadPng(ReadWholeFile(shot).value_or(""));
    ASSERT_EQ(image.error, "") << run.output;
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height; y += 4) {
        for (int x = 0; x < image.width; x += 4) {
            colours.insert(image.Pixel(x, y));
        }
    }
    if (colours.size() == 1 && run.output.find(" 0 world items, 0 UI items") != std::string::npos) {
        GTEST_SKIP() << "the intro has nothing to draw yet: " << run.output;
    }
    EXPECT_GT(colours.size(), 1u) << "a frame of one colour: " << run.output;
}

TEST_F(DesktopCommandTest, WithoutADisplayTheProgramRunsHeadlessAndSaysSo) {
    const ShellRun run =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Couchfest("--run-seconds 1"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"finalScene\""), std::string::npos) << "the headless report: " << run.output;
}

TEST_F(DesktopCommandTest, WithoutADisplayAScreenshotIsDrawnOffScreen) {
    const std::filesystem::path shot = data_ / "offscreen.png";
    const ShellRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                               Couchfest("--frames 2 --screenshot " + Quoted(shot)));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(ReadPng(ReadWholeFile(shot).value_or("")).error, "") << run.output;
}

// The window code is a module of its own beside the program: a program without it still plays
// headless, and a window run says what is missing instead of failing on start.
TEST_F(DesktopCommandTest, TheProgramAloneRunsHeadlessAndSaysWhyNoWindowOpens) {
    const ShellRun linked = Shell("ldd " + Quoted(program_));
    ASSERT_EQ(linked.code, 0) << linked.output;
    EXPECT_EQ(linked.output.find("libSDL2"), std::string::npos)
        << "SDL is linked into the program: " << linked.output;

    const std::filesystem::path alone = data_ / "alone";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(program_, alone / "couchfest");
    const std::string command = Quoted(alone / "couchfest") + " --data-dir " + Quoted(data_ / "data");
    const ShellRun headless = Shell(command + " --headless --run-seconds 1");
    ASSERT_EQ(headless.code, 0) << headless.output;
    EXPECT_NE(headless.output.find("\"finalScene\""), std::string::npos) << headless.output;

    const ShellRun window = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command +
                                  " --frames 1 --screenshot " + Quoted(data_ / "none.png"));
    EXPECT_EQ(window.code, 1) << window.output;
    EXPECT_NE(window.output.find("the window code could not be loaded"), std::string::npos) << window.output;
    EXPECT_FALSE(std::filesystem::exists(data_ / "none.png"));
}

}  // namespace
}  // namespace engine::testing
