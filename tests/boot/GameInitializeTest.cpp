/*
 * Follows the boot through its phases: logo, intro card, background loading of the two
 * configuration scenes, start of the services, and hand-over to the main menu. Most tests wait for
 * a flag of the boot component with TickUntil, then check what must be true in that frame and what
 * must not have happened before it. Things that must not happen early are caught by a flag that is
 * updated on each tick and stays set. Frame counts are compared with a small tolerance, and the
 * remaining tests break one input, such as a file or the data folder, and expect the boot to carry
 * on.
 */
#include "GameInitializeFixture.h"

#include "saves/GameplayConfig.h"
#include "framework/Platform/AchievementConfig.h"
#include "platform/core/ThreadPriority.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneOperation.h"
#include "platform/services/LocalStoreGameService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "platform/window/HeadlessWindowBackend.h"
#include "platform/window/Window.h"
#include "saves/SaveState.h"
#include "support/TestFiles.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Boot {
namespace {

using namespace Brasswick::Engine;
using Dungeon::UI::ControllerManager;
using Dungeon::UI::UILoading;

// Frames at the headless step of 1/30 s, from the shipped content: the logo shows 2 s and
// fades 1 s; the intro card plays 4 s; every fade to black and of the loading screen is a
// fixed 1 s and 0.5 s.
constexpr int kFramesPerSecond = 30;

enum class Pointer { Mouse, Touch };

class GameInitializeTest : public GameInitializeFixture {
protected:
    // A tap in the next frame: the left button clicked, or a first finger down and up.
    void Tap(Pointer pointer)
    {
        // Scripted input is keyed by frame number, and the next Tick runs the frame after the
        // current one.
        const std::int64_t next = Time::FrameCount() + 1;
        ScriptedInput& script = app->Input().Script();
        if (pointer == Pointer::Mouse) {
            script.Click(next, 0, {200.0f, 200.0f});
        } else {
            script.Queue(next, DeviceEvent::Touch(DeviceEvent::Kind::TouchDown, 0, {200.0f, 200.0f}));
            // The finger lifts one frame later, so after a single Tick it is still down and a
            // touch has to count from its press.
            script.Queue(next + 1, DeviceEvent::Touch(DeviceEvent::Kind::TouchUp, 0, {200.0f, 200.0f}));
        }
    }
    // Reads the flags rather than the load operations, because the operation for "ConfigUITablet"
    // stays null when that scene was loaded beforehand.
    bool BothReady() const { return boot->loadConfigEnded && boot->loadConfigUiEnded; }
};

// Walks the boot up to the end of the card and checks each step in the frame where it is due. The
// order of the Tick calls is part of the test: one more or one less shifts every check after it.
TEST_F(GameInitializeTest, TheStartRoutineRunsItsStepsInOrder)
{
    // Differs from the fixture's English, so the "French" found after the first frame must have
    // come from the platform.
    platform->language = SystemLanguage::French;  // the platform's language is the device's
    Boot();
    // Created: everything hidden, the card already preparing.
    EXPECT_FALSE(boot->skipObject->ActiveSelf());
    EXPECT_FALSE(logo->Container()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(logo->SkipGroup()->Alpha(), 0.0f);
    EXPECT_FALSE(video->Container()->ActiveSelf());
    EXPECT_FALSE(video->BlackFade()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(video->BlackFade()->GetColor(), (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(video->Player()->PrepareFailed());
    EXPECT_FALSE(GameConfig::OVERRIDE_CONTROLLER_TYPE) << "the start routine runs when the scene starts";

    Tick();
    EXPECT_TRUE(GameConfig::OVERRIDE_CONTROLLER_TYPE);
    EXPECT_EQ(GameConfig::OVERRIDED_CONTROLLER_TYPE, 2);
    EXPECT_EQ(app->TargetFrameRate(), 30);
    EXPECT_TRUE(app->ScreenNeverSleeps());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    EXPECT_TRUE(logo->IsStarted());
    EXPECT_TRUE(logo->Container()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(logo->SkipGroup()->Alpha(), 1.0f);
    EXPECT_FALSE(video->IsStarted());

    // The logo to its end callback, display and fade included; nothing loads meanwhile.
    bool loadedEarly = false;
    // The lambda also watches for an early load on every frame; checking after the wait could not
    // tell when the load had begun.
    const int logoFrames = TickUntil([&] {
        loadedEarly = loadedEarly || boot->loadConfig != nullptr;
        return video->IsStarted();
    });
    // The logo's 2 s and its 1 s fade make 3 * 30 = 90 frames.
    EXPECT_NEAR(logoFrames, 3 * kFramesPerSecond, 2);
    EXPECT_FALSE(loadedEarly);
    EXPECT_FALSE(logo->IsStarted());
    EXPECT_FALSE(logo->Container()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(app->BackgroundLoadingPriority(), ThreadPriority::Normal);
    // The boot sees the logo's routine over the next frame: low priority, then one frame.
    Tick();
    // The priority drops one frame before the first load is started, so the load already begins at
    // low priority.
    EXPECT_EQ(app->BackgroundLoadingPriority(), ThreadPriority::Low);
    EXPECT_EQ(boot->loadConfig, nullptr);
    Tick();
    ASSERT_NE(boot->loadConfig, nullptr);
    // With activation not allowed, the load stops at 0.9 and the scene stays out until the boot
    // lets it in.
    EXPECT_FALSE(boot->loadConfig->AllowSceneActivation());
    // "ConfigUITablet" starts only once "Config" has reached 0.9.
    bool uiEarly = false;
    // The wait ends when the second scene is ready; on the way, the flag catches a second load
    // that began before the first had reached 0.9.
    ASSERT_GE(TickUntil([&] {
                  uiEarly = uiEarly || (boot->loadConfigUi && boot->loadConfig->Progress() < 0.9f);
                  return boot->loadConfigUiEnded;
              }),
              0);
    EXPECT_FALSE(uiEarly);
    EXPECT_TRUE(boot->loadConfigEnded);
    EXPECT_FALSE(boot->loadConfigUi->AllowSceneActivation());
    // Skipping is allowed in the frame after both scenes are ready, hence this extra tick.
    Tick();
    EXPECT_TRUE(logo->AllowSkip());
    EXPECT_TRUE(video->AllowSkip());
    EXPECT_TRUE(boot->skipObject->ActiveSelf());

    // Held at 0.9 while the card plays: neither scene activates before the card has ended.
    bool activatedEarly = false;
    const int cardFrames = TickUntil([&] {
        activatedEarly = activatedEarly || Loaded("Config") || Loaded("ConfigUITablet");
        return boot->videoFinished;
    });
    EXPECT_FALSE(activatedEarly);
    // The count starts after the card has begun, so the full 120 frames cannot be expected before
    // the fade; 120 - 10 = 110 is a lower bound that a skipped card's 30 frames would miss.
    EXPECT_GT(cardFrames, 4 * kFramesPerSecond - 10) << "the card plays to its end, then fades";
    // Still 0.9 after the card, so nothing let the scene activate in the meantime.
    EXPECT_FLOAT_EQ(boot->loadConfig->Progress(), 0.9f);
}

// Taps three times per pointer kind: in the logo, early in the card and once the scenes are ready.
// The first two must leave no trace, not even a skip that is remembered and carried out later.
TEST_F(GameInitializeTest, TapsSkipOnlyOnceBothScenesAreReady)
{
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "touch");
        Boot();
        Tick(10);
        // During the logo: nothing, and the logo runs its whole length.
        Tap(pointer);
        Tick();
        EXPECT_TRUE(logo->IsStarted());
        EXPECT_FLOAT_EQ(logo->Container()->Alpha(), 1.0f);
        // Eleven frames have already run, ten and the one with the tap, so about 90 - 11 = 79
        // remain if the tap changed nothing.
        EXPECT_NEAR(TickUntil([&] { return video->IsStarted(); }), 3 * kFramesPerSecond - 11, 2);

        // During the card, before both scenes reached 0.9: ignored.
        Tap(pointer);
        Tick();
        // Guards the step itself: if the scenes were already ready here, the ignored tap would
        // prove nothing.
        EXPECT_FALSE(BothReady());
        EXPECT_FALSE(video->Skipped());
        EXPECT_FALSE(boot->skipObject->ActiveSelf());

        // From then on the hint shows and a tap ends the card with a 1 s fade to black.
        ASSERT_GE(TickUntil([&] { return video->AllowSkip(); }), 0);
        EXPECT_TRUE(boot->skipObject->ActiveSelf());
        EXPECT_TRUE(video->Player()->IsPlaying());
        Tap(pointer);
        Tick();
        EXPECT_TRUE(video->Skipped());
        // The skip starts the fade over a card that is still playing; the clip has not stopped
        // yet.
        EXPECT_FALSE(video->ClipStopped());
        EXPECT_TRUE(video->BlackFade()->GetGameObject()->ActiveSelf());
        const int fade = TickUntil([&] { return boot->videoFinished; });
        // Just the fade of 30 frames is left, not the rest of the card.
        EXPECT_NEAR(fade, kFramesPerSecond, 2);
        EXPECT_FLOAT_EQ(video->BlackFade()->Alpha(), 1.0f);
        EXPECT_FALSE(video->Container()->ActiveSelf());
        app.reset();
    }
}

TEST_F(GameInitializeTest, ACardThatEndsFirstWaitsForTheScenes)
{
    // A card of no length and no fade to black: it is over before "Config" is even halfway.
    WriteContent("video/clips.json", R"({"clips": {"Intro": {"term": "Boot/IntroTitle", "duration": 0}}})");
    std::string scene = Brasswick::Engine::FileSystem::ReadFile(Content() / "scenes/Initialize.json", 1 << 20).text;
    const std::string field = "\"blackFade\": \"BootCanvas/BlackFade\",";
    // Without the field, find would return npos and erase would throw, so the test stops here with
    // a clear failure if the scene file is laid out differently.
    ASSERT_NE(scene.find(field), std::string::npos);
    // The text removed includes the trailing comma, which keeps the scene valid JSON.
    scene.erase(scene.find(field), field.size());
    WriteContent("scenes/Initialize.json", scene);
    Boot();
    ASSERT_GE(TickUntil([&] { return boot->videoFinished; }), 0);
    // Confirms that the card really finished first, which is the situation under test.
    EXPECT_FALSE(BothReady());
    EXPECT_EQ(log.Count(LogType::Error, {"blackFade"}), 1);

    bool early = false;
    ASSERT_GE(TickUntil([&] {
                  // Neither the services step nor a scene activation may come before both loads
                  // are ready, even though the card is long over.
                  early = early || boot->loadFinished || Loaded("Config") || Loaded("ConfigUITablet");
                  return BothReady();
              }),
              0);
    EXPECT_FALSE(early);
    // Once both are ready there is nothing else to wait for, so five frames are enough.
    ASSERT_GE(TickUntil([&] { return Loaded("Config") && Loaded("ConfigUITablet"); }, 5), 0);
    EXPECT_TRUE(boot->loadFinished);
    EXPECT_GE(TickUntil([&] { return MainMenuActive(); }), 0);
}

TEST_F(GameInitializeTest, AfterTheCardTheServicesStartAndTheSettingsApply)
{
    // Stored before the boot, so the level must come from the settings store and not from a
    // default. The check after the card shows that it is not applied any earlier.
    GameConfigSettings::SetQuality(2);
    Brasswick::Platform::AchievementConfig::SetCampaignRule([] { return std::optional<bool>(true); });
    Boot();
    ASSERT_GE(TickUntil([&] { return boot->videoFinished; }), 0);
    EXPECT_NE(QualitySettings::QualityLevel(), 2);
    EXPECT_TRUE(ShaderGlobals::All().empty());
    // Until the services start, the platform is still the spy given by the fixture.
    EXPECT_EQ(Brasswick::Platform::Platform::Get(), platform);

    // The services step follows the end of the card within two frames.
    ASSERT_GE(TickUntil([&] { return boot->loadFinished; }, 2), 0);
    EXPECT_TRUE(boot->loadConfig->AllowSceneActivation());
    EXPECT_TRUE(boot->loadConfigUi->AllowSceneActivation());
    EXPECT_EQ(app->BackgroundLoadingPriority(), ThreadPriority::High);
    // The local service started, then the settings applied.
    EXPECT_EQ(Brasswick::Platform::Platform::Get()->ToString(), "LocalPlatform");
    std::vector<std::string> order;
    for (const LogCapture::Entry& entry : log.entries) {
        // Calling rfind with position 0 tests for a prefix. Only these two kinds of message are
        // kept, so the comparison below pins their order and that each appears once.
        if (entry.message.rfind("Platform: LocalPlatform", 0) == 0 || entry.message.rfind("Quality level:", 0) == 0) {
            order.push_back(entry.message);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Platform: LocalPlatform", "Quality level: 2"}));
    EXPECT_EQ(QualitySettings::QualityLevel(), 2);
    // The achievement rule is the one the service was given: this campaign disables them.
    Brasswick::Platform::Platform::Get()->UnlockAchievement(Brasswick::Platform::AchievementConfig::ACH_BASE_1());
    ASSERT_NE(StoreGameService::Started(), nullptr);
    EXPECT_TRUE(StoreGameService::Started()->UnlockedIds().empty());
    // The same unlock now goes through, which shows that the rule is asked at each call and not
    // just when the service starts.
    Brasswick::Platform::AchievementConfig::SetCampaignRule([] { return std::optional<bool>(false); });
    Brasswick::Platform::Platform::Get()->UnlockAchievement(Brasswick::Platform::AchievementConfig::ACH_BASE_1());
    EXPECT_EQ(StoreGameService::Started()->UnlockedIds().size(), 1u);

    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), GameplayConfig::riraPrimaryColor);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), GameplayConfig::riraPrimaryIntensity);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), GameplayConfig::riraSecondaryColor);
    // Presence is checked apart from the value, so the 0 is known to have been set by the boot;
    // the globals were empty when the card ended.
    ASSERT_EQ(ShaderGlobals::All().count("CinematicMode"), 1u);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("CinematicMode"), 0.0f);

    EXPECT_FALSE(Loaded("Config")) << "activation comes with the next frame";
    Tick();
    EXPECT_TRUE(Loaded("Config"));
    EXPECT_TRUE(Loaded("ConfigUITablet"));
}

// Two spies are used in turn. The fixture's one counts updates until the boot replaces it with the
// started service, and the watcher then takes that service's place to observe the hand-over.
TEST_F(GameInitializeTest, TheHandOverUnloadsTheBootAndOpensTheMainMenu)
{
    Boot();
    const int frames = TickUntil([&] { return boot->loadFinished; });
    ASSERT_GE(frames, 0);
    // One update per frame, including the frame in which the service is started. The spy is
    // replaced without being destroyed, as the next check shows.
    EXPECT_EQ(platform->updates, frames) << "Platform::Update runs every boot frame";
    EXPECT_EQ(platform->destroys, 0);
    // Watch the started service's calls from here.
    auto watcher = std::make_shared<SpyPlatform>();
    Brasswick::Platform::Platform::Initialize(watcher, nullptr);

    Tick();
    EXPECT_TRUE(boot->mainMenuLoadingStarted);
    EXPECT_FALSE(boot->skipObject->ActiveSelf());
    ASSERT_NE(UILoading::Instance(), nullptr);
    EXPECT_TRUE(UILoading::Instance()->IsShown());
    EXPECT_LT(UILoading::Instance()->Alpha(), 0.5f) << "fading in";

    ASSERT_GE(TickUntil([&] { return !Loaded("Initialize"); }), 0);
    // The component went with its scene, so the pointer is cleared. The logo and video pointers
    // are just as stale from here on.
    boot = nullptr;
    EXPECT_FLOAT_EQ(UILoading::Instance()->Alpha(), 1.0f) << "the unload begins once the screen is covered";
    // The end of the boot destroys the platform service once.
    EXPECT_EQ(watcher->destroys, 1);
    // The count is taken here and compared after the main menu has opened, so a single further
    // update would be noticed.
    const int updates = watcher->updates;
    ASSERT_GE(TickUntil([&] { return MainMenuActive(); }), 0);
    EXPECT_EQ(watcher->updates, updates) << "nothing calls Update once the boot is gone";
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
    EXPECT_TRUE(Loaded("Config"));
    EXPECT_TRUE(Loaded("ConfigUITablet"));
    const GameObject* version = Find("MainMenuTablet", "MainMenuCanvas/Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetComponent<Label>()->Text(), std::string("Version ") + GameConfig::VERSION);

    // The 0.5 s fade out is 30 / 2 = 15 frames.
    EXPECT_NEAR(TickUntil([&] { return !UILoading::Instance()->IsShown(); }), kFramesPerSecond / 2, 2);
}

// The device type is set before the boot and still holds when the card ends, because the forced
// touch type takes effect only as the configuration scene wakes.
TEST_F(GameInitializeTest, TheCardsVolumeAndTheCursorFollowTheSettingsAndTheDevice)
{
    struct Case {
        ControllerManager::CONTROLLER_TYPE device;
        bool cursorAfter;
    };
    for (const Case& c : {Case{ControllerManager::CONTROLLER_TYPE::MOUSE, true},
                          Case{ControllerManager::CONTROLLER_TYPE::GAMEPAD, false}}) {
        SCOPED_TRACE(static_cast<int>(c.device));
        GameConfigSettings::SetVolumeMaster(0.5f);
        GameConfigSettings::SetVolumeMusic(0.25f);
        ControllerManager::SetControllerType(c.device);
        // Starts visible, so the hidden cursor during the card can only come from the boot.
        Cursor::SetVisible(true);
        // The volume checked next is 0.8 * 0.5 * 0.25 = 0.1, and it is already right before the
        // first frame.
        Boot();
        // The authored 0.8, times master, times music.
        EXPECT_FLOAT_EQ(video->Player()->Volume(), 0.8f * 0.5f * 0.25f);
        ASSERT_GE(TickUntil([&] { return video->IsStarted(); }), 0);
        EXPECT_FALSE(Cursor::Visible());
        ASSERT_GE(TickUntil([&] { return boot->videoFinished; }), 0);
        // A mouse gets its cursor back when the card is over; with a gamepad it stays hidden.
        EXPECT_EQ(Cursor::Visible(), c.cursorAfter);
        app.reset();
    }
}

TEST_F(GameInitializeTest, TheLanguageIsSetByTheStartUpTable)
{
    // The whole table is the localisation's (LocalizationManager::LanguageFor, pinned with it);
    // here, that choosing sets it as the current language.
    app = std::make_unique<Application>(Content());
    struct Case {
        SystemLanguage system;
        const char* language;
    };
    const Case cases[] = {
        {SystemLanguage::French, "French"},
        {SystemLanguage::Portuguese, "English"},
        {SystemLanguage::Italian, "English"},
        {SystemLanguage::Japanese, "English"},
        {SystemLanguage::ChineseTraditional, "Chinese (Simplified)"},
        {SystemLanguage::Unknown, "English"},
    };
    for (const Case& c : cases) {
        // Going through German first makes each row prove a change. Several rows in a row expect
        // English, and without this step they would pass even if the call did nothing.
        GameInitialize::ChooseLanguage(SystemLanguage::German);
        GameInitialize::ChooseLanguage(c.system);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language) << static_cast<int>(c.system);
    }
    // Falling back to English for a language without its own entry is a normal case and logs no
    // error.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The two cases differ in where preparation fails: the first file is valid but has no "Intro"
// clip, the second cannot be parsed at all. Both must lead to the same outcome.
TEST_F(GameInitializeTest, AClipThatCannotBePreparedCountsAsEndedAtOnce)
{
    struct Case {
        const char* name;
        const char* clips;
    };
    for (const Case& c : {Case{"unmapped", R"({"clips": {"Logo": {"term": "X", "duration": 1}}})"},
                          Case{"unreadable", "{ not JSON"}}) {
        SCOPED_TRACE(c.name);
        // Written before Boot, since the player prepares its clip while the scene is being
        // created.
        WriteContent("video/clips.json", c.clips);
        Boot();
        EXPECT_TRUE(video->Player()->PrepareFailed());
        // The card's phase begins and ends in the same frame; its screen shows for the fade.
        ASSERT_GE(TickUntil([&] { return video->Container()->ActiveSelf(); }), 0);
        // Over with the fade to black alone, not the card's seconds.
        EXPECT_NEAR(TickUntil([&] { return boot->videoFinished; }), kFramesPerSecond, 2);
        EXPECT_TRUE(video->ClipStopped());
        EXPECT_EQ(log.Count(LogType::Warning, {"cannot be prepared"}), 1);
        // The configuration scenes are still waited for.
        EXPECT_TRUE(BothReady());
        EXPECT_GE(TickUntil([&] { return MainMenuActive(); }), 0);
        app.reset();
        // Cleared so that the next case again counts exactly one warning.
        log.entries.clear();
        // The configuration scene has turned the log off by now, and the next case has to capture
        // its warning.
        Brasswick::Engine::Log::SetEnabled(true);
    }
}

TEST_F(GameInitializeTest, AMissingLogoImageIsLoggedAndTheLogoRunsBlank)
{
    // Removes the picture from the test's own copy of the content, so the shipped file is
    // untouched.
    RemoveContent("textures/Boot/CindralLogo.png");
    Boot();
    Tick(5);  // the picture is read when the logo first shows
    EXPECT_EQ(log.Count(LogType::Error, {"Boot/CindralLogo", "blank"}), 1);
    EXPECT_TRUE(logo->IsStarted());
    const GameObject* picture = Find("Initialize", "BootCanvas/Logo/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->GetComponent<RawImage>()->Enabled());
    // Looks at the drawn frame as well as the component: the picture is absent while the backdrop
    // behind it is still drawn.
    EXPECT_EQ(app->Render().LastFrame().FindUi("Initialize/BootCanvas/Logo/Picture"), nullptr);
    EXPECT_NE(app->Render().LastFrame().FindUi("Initialize/BootCanvas/Logo/Backdrop"), nullptr);
    // The logo keeps its full length without a picture. Five of its frames have run, so 90 - 6 =
    // 84 with a tolerance of 2 covers the rest.
    EXPECT_NEAR(TickUntil([&] { return video->IsStarted(); }), 3 * kFramesPerSecond - 6, 2);
}

TEST_F(GameInitializeTest, AFailingPlatformStartIsLoggedAndTheBootGoesOn)
{
    // A data folder that cannot be one: the local service has nowhere to keep its files.
    WriteContent("blocked", "a file");
    // The path names a regular file, so no folder can be created below it. The fixture's
    // destructor resets the override.
    Paths::SetDataDirOverride(Content() / "blocked");
    Boot();
    // The flag is still reached, so the failure does not keep the later steps from running.
    ASSERT_GE(TickUntil([&] { return boot->loadFinished; }), 0);
    EXPECT_EQ(log.Count(LogType::Exception, {"Platform: Initialize failed"}), 1);
    EXPECT_GE(TickUntil([&] { return MainMenuActive(); }), 0);
}

TEST_F(GameInitializeTest, TheFirstFramePutsBackASaveSlotThatASwapLeftHalfDone)
{
    // Slot 3 was moved aside as "3tmp" and the power went before its replacement took its
    // place: the boot's first frame puts it back, before any save list is read.
    const std::filesystem::path saves = folder.Path() / "data" / GameConfig::SAVE_FOLDER;
    const std::filesystem::path leftover = saves / "3tmp" / Saves::SaveState::FILE_SAVE_STATE;
    std::filesystem::create_directories(leftover.parent_path());
    // The text is distinctive, so the check after the boot proves that the player's own file was
    // moved back and not that a fresh one was created.
    WriteText(leftover, "the player's campaign");
    Boot();
    Tick();
    // Both halves are checked: the temporary folder is gone, and slot 3 holds its content.
    EXPECT_FALSE(std::filesystem::exists(saves / "3tmp"));
    const auto restored = FileSystem::ReadFile(saves / "3" / Saves::SaveState::FILE_SAVE_STATE, 1024);
    ASSERT_TRUE(restored) << restored.error;
    EXPECT_EQ(restored.text, "the player's campaign");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(GameInitializeTest, AnAlreadyLoadedLoadingScreenSceneIsNotWaitedFor)
{
    Boot();
    // Loaded additively, so the boot scene stays open next to it.
    ASSERT_NE(app->Scenes().LoadScene("ConfigUITablet", LoadSceneMode::Additive), nullptr);
    ASSERT_GE(TickUntil([&] { return boot->loadConfigEnded; }), 0);
    // The flag is already set in the frame where "Config" becomes ready, and the null operation
    // below shows that no second load was started.
    EXPECT_TRUE(boot->loadConfigUiEnded);
    EXPECT_EQ(boot->loadConfigUi, nullptr);
    EXPECT_GE(TickUntil([&] { return MainMenuActive(); }), 0);
}

// Quits at the start of the card, before any configuration scene has begun to load.
TEST_F(GameInitializeTest, QuittingDuringTheBootEndsItAtOnce)
{
    Boot();
    ASSERT_GE(TickUntil([&] { return video->IsStarted(); }), 0);
    // The quit is queued in the headless window and takes effect when the next frame runs, hence
    // the single Tick.
    static_cast<HeadlessWindowBackend&>(app->GetWindow().Backend()).QueueQuit();
    Tick();
    EXPECT_TRUE(app->IsQuitRequested());
    app->Shutdown();
    EXPECT_EQ(app->ExitCode(), 0);
    // The services have not started at this point, so the platform being shut down is still the
    // fixture's spy, and it is destroyed exactly once.
    EXPECT_EQ(platform->destroys, 1);
    EXPECT_FALSE(Loaded("Config"));
}

} // namespace
} // namespace Cindral::Boot
