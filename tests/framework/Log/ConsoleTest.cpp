#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/Log/Console.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/framework_support/HeadlessInputQueries.h"
#include "platform/framework_support/RecordingImmediateGui.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Brasswick::Log {
namespace {

using Engine::LogType;
using ::testing::ElementsAre;

class ConsoleTest : public ::testing::Test {
protected:
    TemporaryFolder data;
    LogCapture log;
    Engine::RecordingImmediateGui gui;
    Engine::HeadlessInputQueries input;

    ConsoleTest()
    {
        // The folder must be redirected before a test constructs a Console, since construction
        // already creates the log file under the data folder.
        Engine::Paths::SetDataDirOverride(data.Path());
        // The GUI and input objects are members of this fixture and are registered by address. The
        // destructor sets both back to null in its body, before the members themselves are
        // destroyed.
        Engine::IImmediateGui::SetCurrent(&gui);
        Engine::IInputQueries::SetCurrent(&input);
        // The width decides the window size a new Console takes: 800 less a margin of 10 on both
        // sides gives the 780 expected in windowRect.
        gui.screenWidth = 800.0f;
        Console::logs.clear();
        Console::commands.clear();
    }
    ~ConsoleTest() override
    {
        Console::logs.clear();
        Console::commands.clear();
        Console::logFilePath.clear();
        Console::logDirectoryPath.clear();
        Engine::IImmediateGui::SetCurrent(nullptr);
        Engine::IInputQueries::SetCurrent(nullptr);
        Engine::Paths::Reset();
    }
    std::filesystem::path LogFile() const { return data / "Logs" / "Engine-Logs.txt"; }
    int Logged(const std::string& text) const { return log.Count(LogType::Log, {text}); }
};

TEST_F(ConsoleTest, CreatingBeginsTheLogFileAnewWithCaptureOff)
{
    // The file exists beforehand with other content, so the later comparison proves that
    // construction replaces it and does not append.
    std::filesystem::create_directories(data / "Logs");
    WriteText(LogFile(), "old run\n");
    Console console;

    const std::string path = (data / "Logs" / "Engine-Logs.txt").string();
    EXPECT_EQ(Console::logFilePath, path);
    EXPECT_EQ(Console::EngineLogToFile(), path);
    EXPECT_EQ(Console::logDirectoryPath, data.Path().string() + "/Logs/");
    EXPECT_EQ(ReadText(LogFile()), "Log file path: " + path + "\n");
    EXPECT_EQ(console.windowRect, (Engine::GuiRect{10.0f, 10.0f, 780.0f, 300.0f}));

    Engine::Log::Info("before");
    EXPECT_TRUE(Console::logs.empty()) << "capture is off until EnableLog";
    console.EnableLog();
    Engine::Log::Info("during");
    console.DisableLog();
    Engine::Log::Info("after");
    ASSERT_EQ(Console::logs.size(), 1u);
    EXPECT_EQ(Console::logs[0].message, "during");
}

TEST_F(ConsoleTest, KeepsTheNewestFortyNine)
{
    Console console;
    console.EnableLog();
    // Sixty messages run from m0 to m59. Keeping 49 drops the first 11, so m11 is the oldest left
    // at the front and the newest is at the back.
    for (int i = 0; i < 60; ++i) Engine::Log::Info(std::string("m").append(std::to_string(i)));
    ASSERT_EQ(Console::logs.size(), 49u);
    EXPECT_EQ(Console::logs.front().message, "m11");
    EXPECT_EQ(Console::logs.back().message, "m59");
    EXPECT_EQ(console.currentLog.message, "m59");
}

TEST_F(ConsoleTest, WritesPlainMessagesAsOneLineAndOthersWithTheirTrace)
{
    Console console;
    // The type decides the layout. A plain Log entry is its message and a line break, with the
    // trace dropped, while the Error becomes "bad", then "at Frame()", then a blank line.
    console.HandleLog("plain", "ignored trace", LogType::Log);
    console.HandleLog("bad", "at Frame()", LogType::Error);
    console.HandleLog("odd", "", LogType::Warning);
    EXPECT_EQ(ReadText(LogFile()), "Log file path: " + Console::logFilePath + "\nplain\nbad\nat Frame()\n\nodd\n\n\n");
}

TEST_F(ConsoleTest, UnwritableLogFileLeavesThePathEmptyAndDumpsStillWork)
{
    std::filesystem::create_directories(LogFile());
    WriteText(LogFile() / "keep", "x");  // a folder in the file's place cannot be replaced
    Console console;
    EXPECT_TRUE(Console::logFilePath.empty());
    // A message that cannot reach the file is still kept in memory.
    console.HandleLog("lost", "", LogType::Error);
    EXPECT_EQ(Console::logs.size(), 1u);

    Console::AddCommand("State", [] { return std::string("state"); });
    // With no log file path, the returned list holds the dump alone. Compare the provider test,
    // where the log file comes first.
    EXPECT_THAT(Console::LogToFiles(), ElementsAre(data.Path().string() + "/Logs/State.txt"));
}

TEST_F(ConsoleTest, WindowShowsTheNewestTenAndClears)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Console");
    auto* console = scene->CreateGameObject("Console")->AddComponent<Console>();
    for (int i = 0; i < 12; ++i) {
        // Twelve messages exceed the ten shown, and only the newest is an Exception, so the trace
        // display can be checked for both kinds.
        console->HandleLog(std::string("m").append(std::to_string(i)), std::string("trace").append(std::to_string(i)),
                           i == 11 ? LogType::Exception : LogType::Log);
    }
    console->OnGUI();
    EXPECT_TRUE(gui.calls.empty()) << "hidden until toggled";

    // The key stays down until ClearFrame, so each Tick counts it as a press: the first shows the
    // window, the second hides it, and the Tick after ClearFrame changes nothing.
    input.keysDown = {Engine::IInputQueries::Key::BackQuote};
    app.Tick();
    EXPECT_TRUE(console->show);
    console->OnGUI();
    auto windows = gui.Of("Window");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].text, "Console");
    EXPECT_EQ(windows[0].extra, "123456");
    // The text runs from newest to oldest, m11 down to m2, leaving out m1 and m0. The exception
    // alone brings its trace line, although the others were given traces too.
    EXPECT_EQ(gui.Of("TextArea").at(0).text, "m11\ntrace11\nm10\nm9\nm8\nm7\nm6\nm5\nm4\nm3\nm2\n");
    auto buttons = gui.Of("Button");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].text, "Clear");
    EXPECT_EQ(buttons[0].extra, "Clear the contents of the console.");
    EXPECT_EQ(gui.Of("DragWindow").at(0).rect, (Engine::GuiRect{0.0f, 0.0f, 10000.0f, 20.0f}));

    // Naming the button here makes the recording GUI report it as pressed on the next OnGUI, which
    // empties the shared message list.
    gui.pressed = {"Clear"};
    console->OnGUI();
    EXPECT_TRUE(Console::logs.empty());

    app.Tick();
    EXPECT_FALSE(console->show) << "the key toggles it back";
    input.ClearFrame();
    app.Tick();
    EXPECT_FALSE(console->show);
}

TEST_F(ConsoleTest, ProvidersAreReplacedByNameAndWrittenInRegistrationOrder)
{
    Console console;
    Console::AddCommand("Second", [] { return std::string("old"); });
    Console::AddCommand("Empty", [] { return std::string(); });
    Console::AddCommand("Blackbox", [] { return std::string("box"); });
    Console::AddCommand("Broken", []() -> std::string { throw std::runtime_error("no state"); });
    Console::AddCommand("Second", [] { return std::string("new"); });
    Console::AddCommand("Absent", nullptr);
    Console::RemoveCommand("Unknown");
    Console::RemoveCommand("Absent");
    // The four left are Second, Empty, Blackbox and Broken. Registering Second again replaced its
    // provider and added no entry, and removing an unknown name is harmless.
    ASSERT_EQ(Console::commands.size(), 4u);

    const std::string logs = data.Path().string() + "/Logs/";
    // Providers that return no text or throw are left out without stopping the rest. The one that
    // throws has its what() text logged after "Logging failed", and Second is written with its
    // newer provider.
    EXPECT_THAT(Console::LogToFiles(), ElementsAre(Console::logFilePath, logs + "Blackbox.txt", logs + "Second.txt"));
    EXPECT_EQ(ReadText(logs + "Second.txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(logs + "Empty.txt"));
    EXPECT_FALSE(std::filesystem::exists(logs + "Broken.txt"));
    EXPECT_EQ(Logged("Logging succeeded " + logs + "Second.txt"), 1);
    EXPECT_EQ(Logged("Logging failed no state"), 1);
}

TEST_F(ConsoleTest, DumpThatCannotBeWrittenIsReportedAndSkipped)
{
    Console console;
    const struct {
        const char* name;
        const char* failure;
    } cases[] = {{"Blocked", "Logging failed "}, {"../Outside", "is not a file name"}};
    // A non-empty folder occupies the place of Blocked.txt, so that file cannot be created. The
    // other name would lead out of the Logs folder and is refused as a name.
    std::filesystem::create_directories(data / "Logs" / "Blocked.txt" / "inside");
    for (const auto& test : cases) {
        EXPECT_EQ(Console::CommandsToFile(test.name, [] { return std::string("text"); }), "") << test.name;
        // The captured log is not cleared between cases, so their order matters. Blocked matches
        // on "Logging failed " alone, which would count two entries if it ran after the other
        // case.
        EXPECT_EQ(log.Count(LogType::Log, {"Logging failed ", test.failure}), 1) << test.name;
    }
    EXPECT_FALSE(std::filesystem::exists(data / "Outside.txt"));
}

} // namespace
} // namespace Brasswick::Log

namespace Brasswick::Log {

// In a running game the console draws its window through the UI's immediate-mode pass while
// it is enabled and shown.
TEST_F(ConsoleTest, DrawsItsWindowInTheFramesGuiPassWhileEnabled)
{
    Engine::Application app(data.Path() / "content");
    Engine::Scene* scene = app.Scenes().CreateScene("Console");
    auto* console = scene->CreateGameObject("Console")->AddComponent<Console>();
    // Looks at the last rendered frame, so a Tick is needed after every change before the answer
    // reflects it.
    const auto titled = [&app] {
        for (const auto& item : app.Render().LastFrame().ui) {
            if (item.kind == "GuiTitle" && item.text == "Console") return true;
        }
        return false;
    };
    app.Tick();
    EXPECT_FALSE(titled()) << "hidden until toggled";
    console->show = true;
    app.Tick();
    EXPECT_TRUE(titled());
    // show is still true here, which proves that disabling the component is enough to stop the
    // drawing.
    console->SetEnabled(false);
    app.Tick();
    EXPECT_FALSE(titled());
}

} // namespace Brasswick::Log
