#include "HubRootFixture.h"

#include "hub/Blueprint.h"
#include "hub/StarholdSectorShop.h"
#include "hub/TutoLauncher.h"
#include "hub/UIStarholdAwakeningGauge.h"
#include "hub/UIStarholdForgewrightMission.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdStoryManager.h"
#include "ui/StoryManager.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/UIActionQueue.h"

#include <gmock/gmock.h>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brasswick::Engine::LogType;
using Hub::UIStarhold;

constexpr const char* kGlitch = "event:/SFX/Glitch/M_HUB_Glitch";

// What is tested: the root's creation publishes the hub's shader switch and shows its shared
// widgets; its first frame hides every direct child, the screens included.
TEST_F(HubRootTest, CreationSetsTheShaderSwitchAndTheFirstFrameHidesEveryDirectChild)
{
    Load("StarholdUITablet");
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetGlobalFloat("HUBLUMIVELL"), 1.0f);
    ASSERT_NE(UIStarhold::instance.Get(), nullptr);
    for (Engine::Component* shared : std::vector<Engine::Component*>{
             UIStarhold::storyManager.Get(), UIStarhold::tutoLauncher.Get(), UIStarhold::uiCamera.Get()}) {
        ASSERT_NE(shared, nullptr);
        EXPECT_TRUE(shared->GetGameObject()->ActiveSelf()) << shared->GetGameObject()->Name();
    }
    EXPECT_NE(UIStarhold::uiForgewrightMission.Get(), nullptr);
    EXPECT_NE(UIStarhold::uiNav.Get(), nullptr);
    EXPECT_EQ(UIStarhold::currentWindow, nullptr);

    app->Tick();
    Engine::GameObject* root = RootObject();
    ASSERT_GT(root->ChildCount(), 0u);
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        EXPECT_FALSE(root->GetChild(i)->ActiveSelf()) << root->GetChild(i)->Name();
    }
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: Init in one recorded order for each campaign set-up: the bonus blueprint
// before the screens (the expansion's only with its setting), every screen shown for its Init
// and hidden again in hierarchy order (hidden ones too), every initialisable widget once, the
// default entry pressed only with the ship's scene loaded, then the gauge, and the return
// sequence or the tutorial.
TEST_F(HubRootTest, InitRunsItsStepsInOrderForEachCampaignSetUp)
{
    const auto bonus = content.Named<Hub::Blueprint>("Blueprint_WardenPack");
    const auto expansion = content.Named<Hub::Blueprint>("Blueprint_WispPack");
    ASSERT_TRUE(bonus && expansion);
    cindral->zephelScourgeBlueprint = bonus;
    cindral->surgeAxeOthrinDlcBonusBlueprint = expansion;
    const struct {
        const char* name;
        bool schismar;
        bool shipLoaded;
        bool awakening;
        bool introEnded;
    } cases[] = {
        {"plain campaign, hub opened alone", false, false, true, false},
        {"expansion, ship loaded, intro done", true, true, true, true},
        {"no awakening", false, true, false, true},
    };
    UIStarhold* root = LoadRoot();
    ASSERT_NE(root, nullptr);
    AddScreen("ProbeShown", true);
    AddScreen("ProbeHidden", false);
    RootObject()->CreateChild("Widget")->AddComponent<ProbeInitializable>();
    root->Hud()->CreateChild("HudWidget")->AddComponent<ProbeInitializable>();
    Engine::Scene* ship = nullptr;
    std::vector<Hub::UIStarholdNavButton*> pressed;
    Hub::UIStarholdNavButton::OnStarholdNavButtonPressed.Add([&](Hub::UIStarholdNavButton* button) {
        pressed.push_back(button);
        Notes().push_back("pressed");
    });

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Notes().clear();
        pressed.clear();
        Hub().tech->ClearBlueprints();
        Hub().Settings().SchismarDlc(c.schismar);
        Hub().Settings().Awakening(c.awakening);
        Hub().story->tutorialIntroEnded = c.introEnded;
        root->AwakeningGauge()->Show();
        if (c.shipLoaded && !ship) ship = app->Scenes().CreateScene("StarholdGlobal");
        // The return sequence sets its own final action and runs it; the introduction leaves
        // this one in place.
        root->ActionQueue().LastAction([] {});
        root->Init();
        const bool returned = !root->ActionQueue().HasLastAction();

        // What is under the root first, then what is under the HUD beside it.
        std::vector<std::string> expected = {"init ProbeShown active", "init ProbeHidden active",
                                             "initialize Widget", "initialize HudWidget"};
        if (c.shipLoaded) expected.push_back("pressed");
        EXPECT_EQ(Notes(), expected);
        if (c.shipLoaded) {
            EXPECT_THAT(pressed, ElementsAre(root->NavButtonDefault()));
        } else {
            EXPECT_THAT(pressed, IsEmpty());
        }
        EXPECT_EQ(returned, c.introEnded);
        EXPECT_TRUE(Hub().tech->IsBlueprintUnlocked(bonus.get()));
        EXPECT_EQ(Hub().tech->IsBlueprintUnlocked(expansion.get()), c.schismar);
        EXPECT_FALSE(RootObject()->FindChild("ProbeShown")->ActiveSelf());
        EXPECT_FALSE(RootObject()->FindChild("ProbeHidden")->ActiveSelf());
        EXPECT_EQ(root->AwakeningGauge()->GetGameObject()->ActiveSelf(), c.awakening);
        root->ActionQueue().LastAction({});
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the blueprints are unlocked before the first screen is set up (a screen's
// set-up may read them).
TEST_F(HubRootTest, TheBonusBlueprintIsUnlockedBeforeTheScreensAreSetUp)
{
    const auto bonus = content.Named<Hub::Blueprint>("Blueprint_WardenPack");
    cindral->zephelScourgeBlueprint = bonus;
    UIStarhold* root = LoadRoot();
    bool unlockedFirst = false;
    struct Reader : ProbeScreen {
        std::function<void()> onInit;
        void Init() override { onInit(); }
    };
    Engine::GameObject* object = RootObject()->CreateChild("Reader");
    object->AddComponent<Reader>()->onInit = [&] { unlockedFirst = Hub().tech->IsBlueprintUnlocked(bonus.get()); };
    // Before the real screens in hierarchy order.
    object->SetSiblingIndex(0);
    root->Init();
    EXPECT_TRUE(unlockedFirst);
}

class HubSwitchTest : public HubRootTest {
protected:
    HubSwitchTest()
    {
        root = LoadRoot();
        first = AddScreen("ProbeFirst", true);
        second = AddScreen("ProbeSecond", false);
        hidden = AddScreen("ProbeHidden", false);
        UIStarhold::OnChangeScene.Add(Listener());
        Notes().clear();
    }
    static Brasswick::Delegates::Delegate<Hub::IStarholdWindow*> Listener()
    {
        return Brasswick::Delegates::Delegate<Hub::IStarholdWindow*>(&Heard);
    }
    static void Heard(Hub::IStarholdWindow* screen)
    {
        Notes().push_back("changed " + screen->GetGameObject()->Name());
    }

    UIStarhold* root = nullptr;
    ProbeScreen* first = nullptr;
    ProbeScreen* second = nullptr;
    ProbeScreen* hidden = nullptr;
};

// What is tested: without the glitch the whole switch runs in the call's frame: the new
// screen's BeforeOpen, the showing screen leaves and hides (a hidden one is not asked), the new
// one shows and is selected, OnChangeScene; the same screen again leaves and is selected again.
TEST_F(HubSwitchTest, WithoutTheGlitchTheSwitchRunsInTheCallsFrame)
{
    UIStarhold::DisplaySectorUI(second, false);
    EXPECT_THAT(Notes(), ElementsAre("before ProbeSecond", "leave ProbeFirst", "select ProbeSecond",
                                     "changed ProbeSecond"));
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UIStarhold::currentWindow, second);
    EXPECT_THAT(SoundsOn(kGlitch), IsEmpty());
    EXPECT_FALSE(Camera()->IsGlitching());

    Notes().clear();
    UIStarhold::DisplaySectorUI(second, false);
    EXPECT_THAT(Notes(), ElementsAre("before ProbeSecond", "leave ProbeSecond", "select ProbeSecond",
                                     "changed ProbeSecond"));
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
}

// What is tested: with the glitch, the sound on the new screen, the camera effect and
// BeforeOpen come at the call, the rest 0.25 s later; the camera effect's 0.5 lasts a quarter
// of a second of game time (its amount runs down by the frame's time over 0.5).
TEST_F(HubSwitchTest, WithTheGlitchTheNewScreenComesAQuarterSecondLater)
{
    UIStarhold::DisplaySectorUI(second, true);
    EXPECT_THAT(Notes(), ElementsAre("before ProbeSecond"));
    EXPECT_THAT(SoundsOn(kGlitch), ElementsAre("ProbeSecond"));
    EXPECT_TRUE(Camera()->IsGlitching());
    EXPECT_EQ(Camera()->ActiveMaterial(), "UI/HubGlitch");
    EXPECT_EQ(UIStarhold::currentWindow, second);

    TickSeconds(*app, 0.2f);
    EXPECT_THAT(Notes(), ElementsAre("before ProbeSecond"));
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Camera()->IsGlitching());
    TickSeconds(*app, 0.1f);
    EXPECT_THAT(Notes(), ElementsAre("before ProbeSecond", "leave ProbeFirst", "select ProbeSecond",
                                     "changed ProbeSecond"));
    EXPECT_FALSE(Camera()->IsGlitching());
    EXPECT_EQ(Camera()->ActiveMaterial(), "");
}

// What is tested: the glitch alone falls back to the current screen, and before any switch to
// the camera effect without a sound.
TEST_F(HubSwitchTest, TheGlitchAloneFallsBackToTheCurrentScreenThenToTheCameraAlone)
{
    UIStarhold::Glitch(nullptr);
    EXPECT_TRUE(Camera()->IsGlitching());
    EXPECT_THAT(SoundsOn(kGlitch), IsEmpty());
    TickSeconds(*app, 0.6f);
    ASSERT_FALSE(Camera()->IsGlitching());

    UIStarhold::DisplaySectorUI(first, false);
    UIStarhold::Glitch(nullptr);
    EXPECT_TRUE(Camera()->IsGlitching());
    EXPECT_THAT(SoundsOn(kGlitch), ElementsAre("ProbeFirst"));
    UIStarhold::Glitch(second);
    EXPECT_THAT(SoundsOn(kGlitch), ElementsAre("ProbeFirst", "ProbeSecond"));
}

// What is tested: a switch given no screen only warns, naming the call; nothing plays or moves.
TEST_F(HubSwitchTest, ASwitchWithoutAScreenWarnsAndChangesNothing)
{
    UIStarhold::DisplaySectorUI(first, false);
    Notes().clear();
    UIStarhold::DisplaySectorUI(nullptr, true);
    TickSeconds(*app, 0.3f);
    EXPECT_EQ(log.Count(LogType::Warning, {"DisplaySectorUI"}), 1);
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_THAT(SoundsOn(kGlitch), IsEmpty());
    EXPECT_FALSE(Camera()->IsGlitching());
    EXPECT_EQ(UIStarhold::currentWindow, first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
}

// What is tested: the dialogue player hides the interface with the hide flag and, with the show
// flag, shows it again and switches to the mission screen with the glitch before its callback.
TEST_F(HubSwitchTest, TheDialoguePlayerHidesAndShowsTheInterfaceAroundItsCallback)
{
    Hub::UIStarholdStoryManager* story = UIStarhold::storyManager.Get();
    ASSERT_NE(story, nullptr);
    bool ended = false;
    story->StartStory({{.name = "Characters/Archivist", .text = "HUB/Mission_Sector"}}, [&] { ended = true; }, true, false);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(story->InProgress());
    story->storyManager->Skip();
    EXPECT_FALSE(story->InProgress());
    TickFrames(*app, 1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(RootObject()->ActiveSelf());
    EXPECT_FALSE(root->Hud()->ActiveSelf());

    ended = false;
    Engine::GameObject* mission = UIStarhold::GetWindow<Hub::UIStarholdWindowMission>()->GetGameObject();
    story->StartStory({}, [&] {
        ended = true;
        EXPECT_TRUE(RootObject()->ActiveSelf());
    }, false, true);
    EXPECT_FALSE(ended);
    // An empty dialogue ends once its ribbon is in, and calls back a frame later.
    TickSeconds(*app, 0.6f);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(root->Hud()->ActiveSelf());
    EXPECT_THAT(SoundsOn(kGlitch), ElementsAre(mission->Name()));
    TickSeconds(*app, 0.3f);
    EXPECT_TRUE(mission->ActiveInHierarchy());
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
}

// What is tested: the root's destruction clears the hub lock, the live root and the current
// screen.
TEST_F(HubSwitchTest, DestroyingTheRootClearsTheLock)
{
    UIStarhold::DisplaySectorUI(first, false);
    UIStarhold::IsLocked(true);
    Engine::GameObject::DestroyImmediate(RootObject());
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_EQ(UIStarhold::instance.Get(), nullptr);
    EXPECT_EQ(UIStarhold::currentWindow, nullptr);
    UIStarhold::HideSectorsUI();
    UIStarhold::ShowSectorsUI();
    UIStarhold::Glitch(nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the shown navigation bar takes a pressed button of its own, selects it and
// opens its screen with the glitch; a button of no bar, or a press while the bar is hidden, is
// ignored.
TEST_F(HubSwitchTest, APressedNavigationButtonSelectsItsEntryAndOpensItsScreen)
{
    Hub::UIStarholdNav* nav = UIStarhold::uiNav.Get();
    ASSERT_NE(nav, nullptr);
    nav->btnShop->DispatchStarholdNavButtonPressed();
    EXPECT_FALSE(nav->btnShop->IsSelected()) << "the hidden bar hears nothing";

    nav->Show();
    nav->btnShop->DispatchStarholdNavButtonPressed();
    EXPECT_TRUE(nav->btnShop->IsSelected());
    EXPECT_FALSE(nav->btnMission->IsSelected());
    auto* shop = UIStarhold::GetWindow<Hub::UIStarholdWindowShop>();
    EXPECT_THAT(SoundsOn(kGlitch), ElementsAre(shop->GetGameObject()->Name()));
    TickSeconds(*app, 0.3f);
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UIStarhold::currentWindow, shop);

    auto* stray = RootObject()->CreateChild("Stray")->AddComponent<Hub::UIStarholdNavButton>();
    stray->DispatchStarholdNavButtonPressed();
    EXPECT_TRUE(nav->btnShop->IsSelected());
    EXPECT_FALSE(stray->IsSelected());
}

} // namespace
} // namespace HubRootTests
