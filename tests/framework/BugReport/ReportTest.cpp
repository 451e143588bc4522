#include "platform/scene/SceneTestSupport.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/BugReport/Report.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/render/Color32.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderTexture.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/system/SystemInfo.h"
#include "platform/util/DateTime.h"
#include "platform/window/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace Brasswick::BugReport {
namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using HttpTests::LocalHttpServer;
using HttpTests::UrlDecode;
using ::testing::ElementsAre;
using ::testing::Pair;


// The fields of a URL-encoded body, in order.
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body)
{
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string part = body.substr(start, end - start);
        const std::size_t equals = part.find('=');
        fields.emplace_back(UrlDecode(part.substr(0, equals)),
                            equals == std::string::npos ? std::string() : UrlDecode(part.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// The names of everything under a folder, relative to it, with "/" after folders.
std::set<std::string> Tree(const fs::path& root)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.insert(fs::relative(entry.path(), root).string() + (entry.is_directory() ? "/" : ""));
    }
    return names;
}

class ReportTest : public ::testing::Test {
protected:
    struct Outcome {
        int succeeded = 0;
        int failed = 0;
        bool Done() const { return succeeded + failed > 0; }
    };

    ReportTest()
    {
        fs::create_directories(Data());
        Engine::Paths::SetDataDirOverride(Data());
        Engine::PlayerPrefs::SetFolderForTests(folder / "prefs");
        Engine::Screen::SetResolution(200, 100, false);
        Engine::SystemInfo::SetGraphicsDevice({7, "Test Renderer", "OpenGLCore", "Test Vendor", 42, "GL 3.3 test"});
        app = std::make_unique<Engine::Application>(SceneTests::ContentDir());
        app->Scenes().LoadScene("TestBugReport");
        Report::SetClock([] { return Engine::DateTime(2025, 3, 7, 9, 5, 41); });
    }
    ~ReportTest() override
    {
        app.reset();
        Report::ResetClock();
        Engine::SystemInfo::ResetGraphicsDevice();
        Engine::PlayerPrefs::ResetForTests();
        Engine::Screen::Reset();
        Engine::Paths::Reset();
    }

    fs::path Data() const { return folder / "data"; }
    fs::path ReportFolder() const { return Data() / "Reports" / "2025-3-7-09-05"; }
    static void SetEndpoint(const std::string& endpoint)
    {
        Engine::PlayerPrefs::Store().SetString(Report::EndpointKey, endpoint);
    }
    // The server's scheme, host and port: what the setting holds.
    static std::string Endpoint(const LocalHttpServer& server) { return server.Url(""); }

    Engine::RoutineHandle StartSend(Outcome& outcome, std::optional<std::vector<std::string>> paths,
                                    std::string message = "stuck on turn 3 & the map = grey")
    {
        return app->Routines().Start(
            &outcome, Report::Send("Cindral", "0.4.2", "", std::move(message), std::move(paths),
                                   [&outcome] { ++outcome.succeeded; }, [&outcome] { ++outcome.failed; }));
    }
    // Frames until `done`. The exchange with the local server takes real time, so frames are
    // spaced by a millisecond; the bound only keeps a broken run finite.
    template <typename Done>
    bool RunUntil(Done done)
    {
        for (int frame = 0; frame < 10'000 && !done(); ++frame) {
            app->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool RunUntilDone(const Outcome& outcome)
    {
        return RunUntil([&] { return outcome.Done(); });
    }
    int Logged(LogType type, const std::string& text) const { return log.Count(type, {text}); }

    TemporaryFolder folder;
    LogCapture log;
    std::unique_ptr<Engine::Application> app;
};

TEST_F(ReportTest, ReportFolderIsNamedByTheMinuteAndASecondReportReplacesTheFirst)
{
    struct Case {
        Engine::DateTime time;
        const char* name;
    };
    const Case cases[] = {
        {Engine::DateTime(2025, 3, 7, 9, 5, 59), "2025-3-7-09-05"},
        {Engine::DateTime(2025, 12, 31, 23, 59), "2025-12-31-23-59"},
        {Engine::DateTime(2026, 1, 1, 0, 0), "2026-1-1-00-00"},
    };
    const std::string container = (Data() / "Reports").string();
    EXPECT_EQ(Report::GetReportFolder(), container);
    for (const Case& test : cases) {
        Report::SetClock([&] { return test.time; });
        EXPECT_EQ(Report::CreateReportFolder(), std::optional<std::string>(container + "/" + test.name));
    }
    EXPECT_EQ(Logged(LogType::Log, "Reports container path: " + container), 3);

    // Same minute: the first report's files go.
    Report::SetClock([] { return Engine::DateTime(2025, 3, 7, 9, 5, 1); });
    const std::optional<std::string> first = Report::CreateReportFolder();
    ASSERT_TRUE(first);
    fs::create_directories(fs::path(*first) / "Saves");
    WriteText(fs::path(*first) / "Saves" / "Meta.sav", "old");
    EXPECT_EQ(Report::CreateReportFolder(), first);
    EXPECT_TRUE(fs::is_directory(*first));
    EXPECT_TRUE(fs::is_empty(*first));
}

TEST_F(ReportTest, SendCopiesFilesAndFoldersUnderTheirNamesAndSkipsMissingPaths)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    SetEndpoint(Endpoint(server));
    WriteText(Data() / "ReportScreenshot.png", "png");
    fs::create_directories(Data() / "Logs");
    WriteText(Data() / "Logs" / "Engine-Logs.txt", "log");
    WriteText(Data() / "Logs" / "Steps.txt", "steps");
    fs::create_directories(Data() / "Saves" / "Report" / "Mission");
    WriteText(Data() / "Saves" / "Report" / "Meta.sav", "meta");
    WriteText(Data() / "Saves" / "Report" / "Mission" / "Battle.sav", "battle");
    fs::create_directories(folder / "other");
    WriteText(folder / "other" / "Steps.txt", "newer steps");
    const std::vector<std::string> paths = {
        (Data() / "ReportScreenshot.png").string(),
        (Data() / "Logs" / "Engine-Logs.txt").string(),
        (Data() / "Logs" / "Steps.txt").string(),
        (Data() / "Missing.txt").string(),
        (Data() / "Saves" / "Report").string() + "/",
        (folder / "other" / "Steps.txt").string(),
    };

    Outcome outcome;
    StartSend(outcome, paths);
    ASSERT_TRUE(RunUntilDone(outcome));

    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(Tree(ReportFolder()), (std::set<std::string>{"ReportScreenshot.png", "Engine-Logs.txt", "Steps.txt",
                                                           "Report/", "Report/Meta.sav", "Report/Mission/",
                                                           "Report/Mission/Battle.sav"}));
    EXPECT_EQ(ReadText(ReportFolder() / "Report" / "Mission" / "Battle.sav"), "battle");
    EXPECT_EQ(ReadText(ReportFolder() / "Steps.txt"), "newer steps") << "a file of the same name is overwritten";
    for (const std::string& path : paths) {
        EXPECT_EQ(Logged(LogType::Log, "Report bug: File or directory added: " + path), 1) << path;
    }
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ReportTest, WithoutAListTheFormIsPostedUrlEncodedInItsOrderWithoutArchive)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    SetEndpoint(Endpoint(server));
    Outcome outcome;
    StartSend(outcome, std::nullopt);
    EXPECT_FALSE(outcome.Done()) << "the reply comes in a later frame";
    ASSERT_TRUE(RunUntilDone(outcome));

    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_TRUE(fs::is_empty(ReportFolder()));
    EXPECT_EQ(Logged(LogType::Warning, "Report bug: cannot create a zip file on this platform"), 1);
    EXPECT_EQ(Logged(LogType::Log, "Received: OK"), 1);

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].head.rfind("POST /api/log/send.php HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(received[0].head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    const std::string& body = received[0].body;
    EXPECT_EQ(body.rfind("game=Cindral&reporter=&system=Application%20version%3A%200.4.2%0ASystemInfo.", 0), 0u)
        << body;
    EXPECT_NE(body.find("&message=stuck%20on%20turn%203%20%26%20the%20map%20%3D%20grey&scene=TestBugReport"),
              std::string::npos);

    const auto fields = FormFields(body);
    EXPECT_THAT(fields, ElementsAre(Pair("game", "Cindral"), Pair("reporter", ""), Pair("system", ::testing::_),
                                    Pair("message", "stuck on turn 3 & the map = grey"), Pair("scene", "TestBugReport")));
    ASSERT_EQ(fields.size(), 5u);
    const std::string& system = fields[2].second;
    ASSERT_NE(system.back(), '\n') << "no line end after the last line";
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start <= system.size(); start = end + 1) {
        end = system.find('\n', start);
        if (end == std::string::npos) end = system.size();
        lines.push_back(system.substr(start, end - start));
    }
    using Engine::SystemInfo;
    EXPECT_THAT(lines,
                ElementsAre("Application version: 0.4.2", "SystemInfo.deviceType: Desktop",
                            "SystemInfo.deviceName: " + SystemInfo::DeviceName(),
                            "SystemInfo.deviceModel: " + SystemInfo::DeviceModel(), "SystemInfo.deviceType: Desktop",
                            "SystemInfo.operatingSystem: " + SystemInfo::OperatingSystem(),
                            "SystemInfo.operatingSystemFamily: Linux",
                            "SystemInfo.systemMemorySize: " + std::to_string(SystemInfo::SystemMemorySize()),
                            "SystemInfo.graphicsDeviceID: 7", "SystemInfo.graphicsDeviceName: Test Renderer",
                            "SystemInfo.graphicsDeviceType: OpenGLCore", "SystemInfo.graphicsDeviceVendor: Test Vendor",
                            "SystemInfo.graphicsDeviceVendorID: 42", "SystemInfo.graphicsDeviceVersion: GL 3.3 test"));
}

// What is tested: which replies count as the server taking the report. Actions: a local server
// answering each status and body of the table. Expected: success only for a 2xx status whose body
// is exactly "OK"; an error page reading "OK" fails.
TEST_F(ReportTest, OnlyAnExactOkWithASuccessStatusSucceeds)
{
    struct Case {
        int status;
        const char* body;
        bool succeeds;
    };
    const Case cases[] = {
        {200, "OK", true},
        {200, "OK\n", false},
        {200, "ok", false},
        {200, " OK", false},
        {201, "OK", true},
        {500, "server broke", false},
        {500, "OK", false},
        {404, "OK", false},
        {302, "OK", false},
    };
    for (const Case& test : cases) {
        LocalHttpServer server(test.status, test.body);
        SetEndpoint(Endpoint(server));
        log.entries.clear();
        Outcome outcome;
        StartSend(outcome, std::nullopt);
        ASSERT_TRUE(RunUntilDone(outcome)) << test.status << " " << test.body;
        app->Tick();
        EXPECT_EQ(outcome.succeeded, test.succeeds ? 1 : 0) << test.status << " '" << test.body << "'";
        EXPECT_EQ(outcome.failed, test.succeeds ? 0 : 1) << test.status << " '" << test.body << "'";
        EXPECT_EQ(Logged(LogType::Log, std::string("Received: ") + test.body), 1) << test.body;
    }
}

TEST_F(ReportTest, ARefusedConnectionFailsWithTheErrorLogged)
{
    std::string endpoint;
    {
        LocalHttpServer closed(LocalHttpServer::Reply::Ok);
        endpoint = Endpoint(closed);
    }
    SetEndpoint(endpoint);
    Outcome outcome;
    StartSend(outcome, std::nullopt);
    ASSERT_TRUE(RunUntilDone(outcome));
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.succeeded, 0);
    EXPECT_EQ(Logged(LogType::Error, "Error While Sending: "), 1);
    EXPECT_EQ(Logged(LogType::Log, "Received: "), 0);
}

TEST_F(ReportTest, StoppingTheRoutineCallsNeitherCallback)
{
    LocalHttpServer silent(LocalHttpServer::Reply::Silent);
    SetEndpoint(Endpoint(silent));
    Outcome outcome;
    const Engine::RoutineHandle send = StartSend(outcome, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return !silent.Requests().empty(); }));
    EXPECT_TRUE(app->Routines().IsRunning(send));
    app->Routines().Stop(send);
    for (int frame = 0; frame < 5; ++frame) app->Tick();
    EXPECT_FALSE(outcome.Done());
}

TEST_F(ReportTest, WithoutAnAllowedEndpointNothingIsPosted)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    const std::string port = std::to_string(server.Port());
    const std::string endpoints[] = {
        "",
        "http://reports.example.com",
        "http://127.0.0.2:" + port,
        "ftp://127.0.0.1:" + port,
        "http://player:secret@127.0.0.1:" + port,
    };
    for (const std::string& endpoint : endpoints) {
        SetEndpoint(endpoint);
        log.entries.clear();
        Outcome outcome;
        StartSend(outcome, std::nullopt);
        EXPECT_EQ(outcome.failed, 1) << endpoint;
        EXPECT_EQ(outcome.succeeded, 0) << endpoint;
        EXPECT_EQ(Logged(LogType::Error, "Report bug: not sent: "), 1) << endpoint;
    }
    app->Tick();
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(ReportTest, AReportFolderThatCannotBeMadeFails)
{
    struct Case {
        const char* what;
        fs::path dataFolder;
        fs::path blockingFile;
    };
    const Case cases[] = {
        {"Reports is a file", Data(), Data() / "Reports"},
        {"the data folder lies under a file", folder / "file" / "data", folder / "file"},
    };
    for (const Case& test : cases) {
        fs::create_directories(test.blockingFile.parent_path());
        WriteText(test.blockingFile, "in the way");
        Engine::Paths::SetDataDirOverride(test.dataFolder);
        log.entries.clear();
        Outcome outcome;
        StartSend(outcome, std::nullopt);
        EXPECT_EQ(outcome.failed, 1) << test.what;
        EXPECT_EQ(outcome.succeeded, 0) << test.what;
        EXPECT_EQ(Logged(LogType::Error, "Fail to create the report directory "), 1) << test.what;
        EXPECT_EQ(Logged(LogType::Error, "Fail to create a Reports folder"), 1) << test.what;
        EXPECT_EQ(Report::CreateReportFolder(), std::nullopt) << test.what;
    }
}

TEST_F(ReportTest, ACopyErrorFailsTheReportAndPostsNothing)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    SetEndpoint(Endpoint(server));
    // A file named like the folder that comes after it: the folder's copy has nowhere to go.
    fs::create_directories(folder / "a");
    WriteText(folder / "a" / "Saves", "a file");
    fs::create_directories(folder / "b" / "Saves");
    WriteText(folder / "b" / "Saves" / "Meta.sav", "meta");
    std::vector<std::vector<std::string>> lists = {
        {(folder / "a" / "Saves").string(), (folder / "b" / "Saves").string()},
    };
    if (::geteuid() != 0) {
        // Root reads every file.
        fs::create_directories(folder / "locked");
        WriteText(folder / "locked" / "Secret.txt", "x");
        fs::permissions(folder / "locked" / "Secret.txt", fs::perms::none);
        lists.push_back({(folder / "locked").string()});
    }
    for (const std::vector<std::string>& list : lists) {
        log.entries.clear();
        Outcome outcome;
        StartSend(outcome, list);
        EXPECT_EQ(outcome.failed, 1) << list.back();
        EXPECT_EQ(outcome.succeeded, 0) << list.back();
        EXPECT_EQ(Logged(LogType::Error, "Report bug: copying the report's files failed: "), 1) << list.back();
    }
    app->Tick();
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(ReportTest, LinksInsideCopiedFoldersAreSkippedNotFollowed)
{
    fs::create_directories(folder / "outside" / "Private");
    WriteText(folder / "outside" / "Private" / "Key.txt", "private");
    WriteText(folder / "outside" / "Notes.txt", "notes");
    fs::create_directories(folder / "Saves" / "Slot");
    WriteText(folder / "Saves" / "Slot" / "Meta.sav", "meta");
    fs::create_directory_symlink(folder / "outside" / "Private", folder / "Saves" / "Slot" / "Private");
    fs::create_symlink(folder / "outside" / "Notes.txt", folder / "Saves" / "Notes.txt");
    fs::create_directories(Data() / "Target");

    std::string error;
    ASSERT_TRUE(Report::CopyFilesRecursively((folder / "Saves").string(), (Data() / "Target").string(), error))
        << error;
    EXPECT_EQ(Tree(Data() / "Target"), (std::set<std::string>{"Slot/", "Slot/Meta.sav"}));
    EXPECT_EQ(Logged(LogType::Warning, "Report bug: not copied (a link or special file): "), 2);

    // A file already in the target is an error.
    EXPECT_FALSE(Report::CopyFilesRecursively((folder / "Saves").string(), (Data() / "Target").string(), error));
    EXPECT_THAT(error, ::testing::HasSubstr("Meta.sav"));
}

TEST_F(ReportTest, ScreenshotIsWrittenAtTheEndOfTheFrameOverAnyOldFile)
{
    const fs::path shot = Data() / "ReportScreenshot.png";
    WriteText(shot, "an older picture");
    int owner = 0;
    app->Routines().Start(&owner, Report::CaptureScreenshot(Data().string(), "ReportScreenshot.png"));
    EXPECT_EQ(ReadText(shot), "an older picture") << "nothing before the frame ends";
    app->Tick();

    const auto picture = Engine::RenderContent::ReadPng(shot, "shot");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 200);
    EXPECT_EQ(picture->Height(), 100);
    // The scene's camera clears to blue.
    const auto& pixels = picture->Pixels();
    EXPECT_EQ((Engine::Color32{pixels[0], pixels[1], pixels[2], pixels[3]}), (Engine::Color32{0, 0, 255, 255}));
}

TEST_F(ReportTest, RenderTargetScreenshotWritesTheTargetsPixelsAndNothingWithoutOne)
{
    int owner = 0;
    const Engine::RoutineHandle none =
        app->Routines().Start(&owner, Report::CaptureScreenshot2(nullptr, Data().string(), "Target.png"));
    EXPECT_FALSE(app->Routines().IsRunning(none));
    app->Tick();
    EXPECT_FALSE(fs::exists(Data() / "Target.png"));

    auto target = std::make_shared<Engine::RenderTexture>(3, 2);
    for (std::size_t i = 0; i < target->Pixels().size(); ++i) target->Pixels()[i] = static_cast<std::uint8_t>(i * 10);
    app->Routines().Start(&owner, Report::CaptureScreenshot2(target, Data().string(), "Target.png"));
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(Data() / "Target.png", "target");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(picture->Height(), 2);
    EXPECT_EQ(picture->Pixels(), target->Pixels());
}

TEST_F(ReportTest, ArchivesAreNotMadeOnThisPlatform)
{
    EXPECT_FALSE(Report::Zip(Report::GetReportFolder(), "report.zip", {ReportFolder().string()}));
    EXPECT_EQ(Logged(LogType::Warning, "Report bug: cannot create a zip file on this platform"), 1);
    EXPECT_FALSE(Report::Unzip((Data() / "report.zip").string(), Data().string()));
    EXPECT_FALSE(fs::exists(Data() / "report.zip"));
}

} // namespace
} // namespace Brasswick::BugReport
