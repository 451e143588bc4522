#include "../hub/HubWidgetsFixture.h"
#include "support/LocalHttpServer.h"

#include "framework/BugReport/Report.h"
#include "framework/Log/Console.h"
#include "framework/input/InputManager.h"
#include "framework/Platform/Platform.h"
#include "hub/UIReportBug.h"
#include "hub/UIVersionNumber.h"
#include "hub/UIWatermark.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "saves/SaveUtils.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace Engine = Brasswick::Engine;
namespace fs = std::filesystem;
using Cindral::Hub::UIReportBug;
using HttpTests::LocalHttpServer;
using HttpTests::UrlDecode;


// The platform service with a player signed in.
class SignedInPlatform : public SaveTests::AchievementSpy {
public:
    std::string GetUserName() override { return "Vessa Korr"; }
};

// The hub's window host (its shipped template) with the bug report window, in a campaign in
// the hub, the report endpoint unset unless a test sets it.
class BugReportWindowTest : public SaveTests::HubWidgetsTest {
protected:
    BugReportWindowTest()
    {
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Platform::Platform::Initialize(signedIn, nullptr);
        Engine::PlayerPrefs::SetFolderForTests(folder.Path() / "prefs");
        Engine::Scene* scene = app->Scenes().LoadScene("TestStarholdWindowHost", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        Frames(2);
        if (scene) {
            for (Engine::GameObject* root : scene->GetRootGameObjects()) {
                if (root->Name() == "Windows") windows = root;
            }
        }
        Engine::GameObject* object = windows ? windows->FindChild("ReportBug") : nullptr;
        report = object ? object->GetComponent<UIReportBug>() : nullptr;
        EXPECT_NE(report, nullptr);
    }
    ~BugReportWindowTest() override
    {
        Engine::Time::SetTimeScale(1.0f);
        Engine::PlayerPrefs::ResetForTests();
    }

    static void SetEndpoint(const std::string& endpoint)
    {
        Engine::PlayerPrefs::Store().SetString(Brasswick::BugReport::Report::EndpointKey, endpoint);
    }
    bool Shown(const char* path) const
    {
        Engine::GameObject* object = report->GetGameObject()->FindChild(path);
        return object && object->ActiveInHierarchy();
    }
    std::string Field() const { return report->Message()->Text(); }
    void OpenAndWait()
    {
        report->Open();
        Frames(3);
        ASSERT_TRUE(Shown("Container"));
    }
    // Frames until a result panel shows (the server answers from its own thread).
    bool WaitForResult()
    {
        for (int i = 0; i < 400; ++i) {
            if (Shown("Container/Success") || Shown("Container/Fail")) return true;
            app->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    fs::path ReportSlot() const { return Cindral::Saves::SaveUtils::GetProfilePath(Cindral::Saves::SaveUtils::SAVE_REPORT_INDEX); }

    std::shared_ptr<SignedInPlatform> signedIn = std::make_shared<SignedInPlatform>();
    Engine::GameObject* windows = nullptr;
    UIReportBug* report = nullptr;
};

// What is tested: opening and closing without a send. Actions: open, type, close, open again.
// Expected: the template each time, the screenshot on disk before the window shows, time stopped
// while open and running again after the close, every panel hidden by the close.
TEST_F(BugReportWindowTest, OpeningShowsTheTemplateTakesTheScreenshotAndStopsTime)
{
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(Shown("Container")) << "hidden from the start";
    const fs::path screenshot = UIReportBug::ScreenshotPath();
    EXPECT_EQ(screenshot.filename(), "ReportScreenshot.png");
    EXPECT_FALSE(fs::exists(screenshot));

    report->Open();
    EXPECT_FALSE(Shown("Container")) << "hidden while the picture is taken";
    Frames(3);
    ASSERT_TRUE(Shown("Container"));
    EXPECT_TRUE(fs::exists(screenshot)) << screenshot;
    EXPECT_EQ(Field(), "1) What happened?\n\n\n2) How can we reproduce it?\n\n");
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    const std::string carries = report->GetGameObject()->FindChild("Container/Carries")->GetComponent<Engine::Label>()->Text();
    EXPECT_NE(carries.find("user name"), std::string::npos) << carries;
    EXPECT_NE(carries.find("device"), std::string::npos) << carries;

    report->Message()->SetText("The door stayed shut.");
    report->Close();
    EXPECT_FALSE(Shown("Container"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(report->PreviousText().empty()) << "only a send keeps the text";

    OpenAndWait();
    EXPECT_EQ(Field(), UIReportBug::kTemplate);
}

// What is tested: the send and the reply. Actions: a local server answering "OK", "NO", or
// failing (once with an error page that reads "OK").
// Expected: the form carries the game, version, user name and the field's text; a 2xx reply of
// exactly "OK" shows the success panel, any other reply the fail panel with the text kept; the next opening offers the
// sent text once, the one after the template.
TEST_F(BugReportWindowTest, SendingPostsTheFieldAndTheReplyPicksThePanel)
{
    ASSERT_NE(report, nullptr);
    struct Case {
        int status;
        const char* body;
        const char* panel;
    };
    for (const Case& test : {Case{200, "OK", "Container/Success"}, Case{200, "NO", "Container/Fail"},
                             Case{500, "server broke", "Container/Fail"}, Case{500, "OK", "Container/Fail"}}) {
        SCOPED_TRACE(test.body);
        LocalHttpServer server(test.status, test.body);
        SetEndpoint(server.Url(""));
        OpenAndWait();
        report->Message()->SetText("Crashed\non the bridge");
        report->SendReport();
        EXPECT_TRUE(Shown("Container/InProgress"));
        ASSERT_TRUE(WaitForResult());
        EXPECT_TRUE(Shown(test.panel)) << log.Text();
        EXPECT_FALSE(Shown("Container/InProgress"));
        EXPECT_TRUE(Shown("Container")) << "the window stays open";
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "time stays stopped whatever the outcome";
        EXPECT_EQ(Field(), "Crashed\non the bridge");

        const auto received = server.Requests();
        ASSERT_EQ(received.size(), 1u);
        const std::string body = UrlDecode(received[0].body);
        for (const char* expected : {"game=Grimvale Durmont: Cindral", "1.4.4.4", "reporter=Vessa Korr",
                                     "message=Crashed\non the bridge"}) {
            EXPECT_NE(body.find(expected), std::string::npos) << expected << " in " << body;
        }

        report->Close();
        EXPECT_FALSE(Shown("Container/Success"));
        EXPECT_FALSE(Shown("Container/Fail"));
        OpenAndWait();
        EXPECT_EQ(Field(), "Crashed\non the bridge") << "the sent text comes back once";
        report->Close();
        OpenAndWait();
        EXPECT_EQ(Field(), UIReportBug::kTemplate);
        report->Close();
    }
}

// What is tested: no endpoint set. Actions: send. Expected: the fail panel at once, no post.
TEST_F(BugReportWindowTest, WithoutAnEndpointTheSendFails)
{
    ASSERT_NE(report, nullptr);
    OpenAndWait();
    report->SendReport();
    ASSERT_TRUE(WaitForResult());
    EXPECT_TRUE(Shown("Container/Fail"));
    EXPECT_FALSE(Shown("Container/Success"));
}

// What is tested: the report slot's folder goes at the close, and only inside the save root.
// Actions: a real folder there, then a link there to a folder outside the save root.
// Expected: the folder is deleted; the outside folder and its file survive the link.
TEST_F(BugReportWindowTest, TheReportSaveFolderIsDeletedOnlyInsideTheSaveRoot)
{
    ASSERT_NE(report, nullptr);
    fs::create_directories(ReportSlot() / "Mission");
    std::ofstream(ReportSlot() / "Mission" / "Battle.sav") << "battle";
    OpenAndWait();
    report->Close();
    EXPECT_FALSE(fs::exists(ReportSlot()));

    const fs::path outside = folder.Path() / "elsewhere";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    fs::create_directory_symlink(outside, ReportSlot());
    OpenAndWait();
    report->Close();
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "a link is never followed";
}

// What is tested: the hub unloaded while the window is open. Actions: open, destroy the window.
// Expected: time runs again (scale 1).
TEST_F(BugReportWindowTest, DestroyedWhileOpenTheGameRunsAgain)
{
    ASSERT_NE(report, nullptr);
    OpenAndWait();
    ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    Engine::GameObject::Destroy(report->GetGameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// What is tested: the game's controls while the window is open (one table: closed by its
// button, or destroyed with the hub). Actions: the mission's input manager running; open, then
// close or destroy. Expected: its provider off from the opening on, on again after either.
TEST_F(BugReportWindowTest, TheControlsHearNothingWhileTheWindowIsOpen)
{
    ASSERT_NE(report, nullptr);
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        auto provider = std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>();
        Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                                   provider);
        ASSERT_TRUE(provider->IsActive());
        report->Open();
        EXPECT_FALSE(provider->IsActive()) << "off before the picture is taken";
        Frames(3);
        ASSERT_TRUE(Shown("Container"));
        EXPECT_FALSE(provider->IsActive());
        if (destroy) {
            Engine::GameObject::Destroy(report->GetGameObject());
            Frames(1);
        } else {
            report->Close();
        }
        EXPECT_TRUE(provider->IsActive());
        Brasswick::Input::InputManager::Destroy();
    }
}

// What is tested: a screenshot that cannot be written. Actions: a folder where the picture
// goes; open. Expected: the failure logged, and the window opens all the same with time stopped.
TEST_F(BugReportWindowTest, AFailedScreenshotIsLoggedAndTheWindowStillOpens)
{
    ASSERT_NE(report, nullptr);
    fs::create_directories(UIReportBug::ScreenshotPath());
    const int errorsBefore = log.Count(Engine::LogType::Error);
    report->Open();
    Frames(3);
    EXPECT_GT(log.Count(Engine::LogType::Error), errorsBefore) << log.Text();
    EXPECT_NE(log.Text().find(UIReportBug::kScreenshotName), std::string::npos) << log.Text();
    EXPECT_TRUE(Shown("Container"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    report->Close();
}

// What is tested: what a send carries and clears. Actions: a report slot folder with a save in
// it; open, a message naming a file, send (no endpoint). Expected: the slot's folder is gone
// before the window is closed; the files added are the screenshot, then the console's log
// files in their order, and nothing the player typed.
TEST_F(BugReportWindowTest, TheSendClearsTheReportSlotAndSendsTheScreenshotThenTheLogs)
{
    ASSERT_NE(report, nullptr);
    fs::create_directories(ReportSlot() / "Mission");
    std::ofstream(ReportSlot() / "Mission" / "Battle.sav") << "battle";
    OpenAndWait();
    report->Message()->SetText("/etc/passwd");
    report->SendReport();
    ASSERT_TRUE(WaitForResult());
    EXPECT_FALSE(fs::exists(ReportSlot())) << "deleted by the send, the window still open";
    EXPECT_TRUE(Shown("Container"));

    std::vector<std::string> added;
    const std::string marker = "Report bug: File or directory added: ";
    for (const auto& entry : log.entries) {
        if (entry.message.rfind(marker, 0) == 0) added.push_back(entry.message.substr(marker.size()));
    }
    std::vector<std::string> expected{UIReportBug::ScreenshotPath()};
    for (const std::string& file : Brasswick::Log::Console::LogToFiles()) expected.push_back(file);
    EXPECT_EQ(added, expected);
    report->Close();
}

// What is tested: the pause menu's button. Actions: click it. Expected: the report window opens.
TEST_F(BugReportWindowTest, ThePauseMenuButtonOpensTheWindow)
{
    ASSERT_NE(report, nullptr);
    Engine::GameObject* button = windows->FindChild("WindowMenuPause/ReportBug");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::Button>()->OnClick().Invoke();
    Frames(3);
    EXPECT_TRUE(Shown("Container"));
}

// What is tested: the version label and the watermark. Actions: a label with the version
// component; F7 released twice over marks of which one starts hidden.
// Expected: "Game/AppVersion" with the version; the first F7 flips each mark, the second
// restores them.
TEST_F(BugReportWindowTest, VersionLabelAndWatermarkMarks)
{
    Engine::GameObject* version = app->Scenes().GetActiveScene()->CreateGameObject("Version");
    auto* label = version->AddComponent<Engine::Label>();
    version->AddComponent<Cindral::Hub::UIVersionNumber>();
    EXPECT_EQ(label->Text(), "Version 1.4.4.4");

    Engine::GameObject* marks = app->Scenes().GetActiveScene()->CreateGameObject("Marks");
    Engine::GameObject* shown = marks->CreateChild("Shown");
    Engine::GameObject* hidden = marks->CreateChild("Hidden");
    hidden->SetActive(false);
    marks->AddComponent<Cindral::Hub::UIWatermark>();
    Frames(1);
    app->Input().Script().TapKey(Engine::Time::FrameCount() + 1, Engine::KeyCode::F7);
    Frames(3);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
    app->Input().Script().TapKey(Engine::Time::FrameCount() + 1, Engine::KeyCode::F7);
    Frames(3);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
}

} // namespace
