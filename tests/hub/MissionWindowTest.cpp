// The mission screen as a whole: its set-up with or without the second campaign's giver, the
// giver presses against the detail, the deployment window and the mission table's hologram,
// entering and leaving the screen, and the greeting one giver speaks in the bubble.

#include "hub/MissionSelectFixture.h"

#include "entities/StoryLibrary.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"
#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdMissionListButton.h"
#include "platform/core/Random.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarholdSettings.h"
#include "support/FixedRandom.h"
#include "ui/StoryDialog.h"
#include "ui/UIPanel.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdMission.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace HubTests {
namespace {

using Cindral::Contexts::GameContextStarholdMission;
using Cindral::Dungeon::UI::UIPanel;
using Cindral::Hub::HUDStarholdMissionHologram;
using Cindral::Hub::StarholdManager;
using Cindral::Hub::StarholdSectorMission;
using Cindral::Hub::UIStarholdMissionGiverButton;
using Cindral::Hub::UIStarholdMissionListButton;
using Cindral::UI::UITutoStoryManager;
using ButtonState = Cindral::Dungeon::UI::UIStateButton::STATE;
using ::testing::ElementsAre;

constexpr const char* kChosen = "event:/UI/M_UI_validation_Choix_Mission";

class MissionWindowTest : public MissionSelectTest {
protected:
    MissionWindowTest()
    {
        // The tutorials pick their text by device: these tests play with the mouse.
        ControllerManager::ResetForTests();
        screen = MakeScreen();
        EXPECT_NE(screen, nullptr);
    }
    ~MissionWindowTest() override
    {
        ControllerManager::ResetForTests();
        Engine::Random::ResetSource();
    }

    UIStarholdMissionGiverButton* Giver(std::string_view name) const
    {
        Engine::GameObject* found = screen ? screen->GetGameObject()->FindChild("Givers/" + std::string(name)) : nullptr;
        auto* button = found ? found->GetComponent<UIStarholdMissionGiverButton>() : nullptr;
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // The ship's manager (never started) with its mission sector and the table's hologram.
    HUDStarholdMissionHologram* MakeMissionSector()
    {
        Engine::GameObject* ship = canvas->GetScene()->CreateGameObject("Ship");
        ship->AddComponent<StarholdManager>()->SetEnabled(false);
        Engine::GameObject* sectorObject = canvas->GetScene()->CreateGameObject("SectorMission");
        sectorObject->GetTransform().SetParent(&ship->GetTransform(), false);
        Engine::GameObject* hologramObject = canvas->GetScene()->CreateGameObject("Hologram");
        hologramObject->GetTransform().SetParent(&sectorObject->GetTransform(), false);
        auto* hologram = hologramObject->AddComponent<HUDStarholdMissionHologram>();
        sectorObject->AddComponent<StarholdSectorMission>()->goHologram = "Hologram";
        EXPECT_NE(StarholdManager::GetSector<StarholdSectorMission>(), nullptr);
        return hologram;
    }

    // The one-shots of the press, without the detail's own title sound.
    Texts PressSounds()
    {
        Texts sounds = TakeSounds();
        std::erase(sounds, std::string(UIStarholdMissionDetail::kSoundTitle));
        return sounds;
    }

    Engine::GameObject* Bubble() const { return screen->CharacterMessage(); }
    std::string BubbleText() const { return screen->CharacterText()->GetComponent<Engine::Label>()->Text(); }
    bool Spoken(UIStarholdMissionGiverButton* button) const
    {
        return std::any_of(screen->characterMessages.begin(), screen->characterMessages.end(),
                           [button](const auto& each) { return each.Get() == button; });
    }
    static std::string Intro(const std::shared_ptr<MissionData>& offer) { return Tr(offer->mission->introMessage); }

    UIStarholdWindowMission* screen = nullptr;
};

// What is tested: every mission the campaign can offer is reached from the shipped screen
// through its giver's portrait, the only place the screen lists missions that follow others.
// Actions: with the second campaign on, offer each campaign mission alone and press the button
// of its giver.
// Expected: the giver's button is enabled and the press selects that very offer.
TEST_F(MissionWindowTest, EveryCampaignMissionIsSelectedThroughItsGiversButton)
{
    ASSERT_NE(screen, nullptr);
    Hub().Settings().SchismarDlc(true);
    screen->Init();
    TickFrames(*app, 1);
    const auto campaign = content.Named<Cindral::Hub::MissionConfig>("MissionConfig_Campaign");
    ASSERT_NE(campaign, nullptr);
    ASSERT_FALSE(campaign->missions.empty());
    for (const auto& mission : campaign->missions) {
        ASSERT_NE(mission, nullptr);
        SCOPED_TRACE(mission->name);
        TheStory().pendingMissions.clear();
        const auto offer = Offer(mission->name);
        screen->SetupMissionButtons();
        const auto buttons = screen->GiverButtons();
        const auto giver = std::find_if(buttons.begin(), buttons.end(), [&mission](UIStarholdMissionGiverButton* button) {
            return button->missionGiver == mission->missionGiver;
        });
        ASSERT_NE(giver, buttons.end()) << "no portrait on the screen for the giver of " << mission->name;
        EXPECT_EQ((*giver)->GetState(), ButtonState::NORMAL);
        (*giver)->TriggerPress();
        EXPECT_EQ(screen->selectedMission, offer);
        // Pressed again, the giver closes its offer for the next mission's press.
        (*giver)->TriggerPress();
    }
}

// What is tested: without the second campaign the giver named `draveth` is destroyed and no
// loop sees it any more (set-up, greeting); with it, that giver is one of the others.
TEST_F(MissionWindowTest, TheSecondCampaignsGiverIsGoneWithoutItsOptionAndLikeTheOthersWithIt)
{
    ASSERT_NE(screen, nullptr);
    for (const bool schismar : {false, true}) {
        SCOPED_TRACE(schismar ? "option on" : "option off");
        screen = MakeScreen();
        ASSERT_NE(screen, nullptr);
        UIStarholdMissionGiverButton* second = Giver("Draveth");
        Hub().Settings().SchismarDlc(schismar);
        screen->Init();
        TickFrames(*app, 1);

        TheStory().pendingMissions.clear();
        const auto offer = Offer("Mission_Schismar_X1");
        EXPECT_EQ(screen->GiverButtons().size(), schismar ? 5u : 4u);
        EXPECT_EQ(screen->GetGameObject()->FindChild("Givers/Draveth") != nullptr, schismar);
        screen->SetupMissionButtons();
        if (schismar) EXPECT_EQ(second->GetState(), ButtonState::NORMAL);

        // The only offer is that giver's: it speaks only while it is there.
        screen->Select();
        TickSeconds(*app, 2.0f);
        EXPECT_EQ(Bubble()->ActiveSelf(), schismar);
        EXPECT_EQ(screen->greetingHandle.IsValid(), schismar);
        if (schismar) {
            EXPECT_EQ(Intro(offer).rfind(BubbleText(), 0), 0u) << BubbleText();
        }
        Engine::GameObject::Destroy(screen->GetGameObject());
        TickFrames(*app, 1);
    }
}

TEST_F(MissionWindowTest, InitHidesWhatTheScreenOpensAndRebuildsThePendingMissions)
{
    ASSERT_NE(screen, nullptr);
    TheStory().pendingMissions.clear();
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    screen->SetupMissionButtons();
    Giver("Archivist")->TriggerPress();
    screen->OpenDeploymentWindow();
    ASSERT_TRUE(screen->DorsalinLighterContainer()->ActiveSelf());

    screen->Init();
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_EQ(screen->CampaignWindow()->GetState(), UIPanel::STATE::CLOSE);
    for (Engine::GameObject* hidden : {screen->DorsalinLighterContainer(), screen->BackMission(), screen->BackDeployment()}) {
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
    }
    // The configuration's missions are pending again, the hand-made one kept.
    EXPECT_GT(TheStory().pendingMissions.size(), 1u);
    EXPECT_EQ(TheStory().pendingMissions.front(), vigil);
}

// What is tested: the first giver is shown again, a button's press handlers are replaced by
// the screen's one, and a button without a giver is left as it is.
TEST_F(MissionWindowTest, SetupShowsTheFirstGiverReplacesThePressHandlersAndSkipsAButtonWithoutGiver)
{
    ASSERT_NE(screen, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    UIStarholdMissionGiverButton* archivist = Giver("Archivist");
    ASSERT_EQ(screen->Tollemar(), archivist);
    archivist->GetGameObject()->SetActive(false);
    int stale = 0;
    archivist->OnPressed.Add([&stale] { ++stale; });

    Engine::GameObject* bare = canvas->GetScene()->CreateGameObject("Bare");
    bare->GetTransform().SetParent(&screen->GetGameObject()->FindChild("Givers")->GetTransform(), false);
    bare->AddComponent<Engine::Image>();
    auto* blank = bare->AddComponent<UIStarholdMissionGiverButton>();
    screen->missionGiverButtons.emplace_back(blank);
    int blankPresses = 0;
    blank->OnPressed.Add([&blankPresses] { ++blankPresses; });
    TickFrames(*app, 1);
    const ButtonState blankState = blank->GetState();

    screen->SetupMissionButtons();
    EXPECT_TRUE(archivist->GetGameObject()->ActiveSelf());
    EXPECT_EQ(archivist->OnPressed.Count(), 1u);
    archivist->TriggerPress();
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(screen->selectedMission, vigil);
    EXPECT_EQ(blank->OnPressed.Count(), 1u);
    EXPECT_EQ(blank->GetState(), blankState);

    // Its press reaches nothing of the screen, and the greeting passes it by.
    blank->TriggerPress();
    EXPECT_EQ(blankPresses, 1);
    EXPECT_EQ(screen->currentMissionGiver, archivist->missionGiver);
    screen->Select();
    TickSeconds(*app, 2.0f);
    EXPECT_TRUE(Spoken(archivist));
    EXPECT_FALSE(Spoken(blank));
}

// What is tested: a press on a giver against what is open: a giver without offers only stops
// the greeting and closes the deployment; the open giver closes its detail and the table's
// list; another giver takes the detail with its first offer and plays the two sounds in order.
TEST_F(MissionWindowTest, AGiversPressOpensSwitchesOrClosesTheDetail)
{
    ASSERT_NE(screen, nullptr);
    HUDStarholdMissionHologram* hologram = MakeMissionSector();
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    const auto embers = Offer("Mission_Sethnar_01");
    const auto tithe = Offer("Mission_Sethnar_02");
    const auto archivist = Giver("Archivist")->missionGiver;
    const auto quartermaster = Giver("Quartermaster")->missionGiver;

    const struct {
        const char* name;
        bool quartermasterOffers;
        std::vector<std::string> before;  // givers pressed first
        std::string press;
        bool detailOpen;
        std::shared_ptr<Cindral::UI::Character> current;
        std::shared_ptr<MissionData> selected;
        Texts sounds;
        int listShows;  // hologram shows during the last press
        int listHides;
    } cases[] = {
        {"first press", true, {}, "Archivist", true, archivist, vigil, {kChosen, archivist->sfxMissionOpened}, 1, 0},
        {"no offers", false, {}, "Quartermaster", false, nullptr, nullptr, {}, 0, 0},
        {"no offers over an open giver", false, {"Archivist"}, "Quartermaster", true, archivist, vigil, {}, 0, 0},
        // Closing the detail takes the list off, and so does the press itself.
        {"the open giver", true, {"Archivist"}, "Archivist", false, nullptr, vigil, {}, 0, 2},
        {"another giver", true, {"Archivist"}, "Quartermaster", true, quartermaster, tithe,
         {kChosen, quartermaster->sfxMissionOpened}, 1, 0},
    };
    ASSERT_FALSE(archivist->sfxMissionOpened.empty());
    ASSERT_NE(archivist->sfxMissionOpened, quartermaster->sfxMissionOpened);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->Hide();
        screen->currentMissionGiver.reset();
        screen->selectedMission.reset();
        TheStory().pendingMissions = {vigil, embers};
        if (c.quartermasterOffers) TheStory().pendingMissions.push_back(tithe);
        screen->SetupMissionButtons();
        for (const std::string& giver : c.before) Giver(giver)->TriggerPress();
        screen->DeploymentWindow()->Open(true);
        bool greeted = false;
        screen->StartRoutine([](bool* done) -> Engine::Routine {
            co_yield Engine::WaitForSeconds(0.1f);
            *done = true;
        }(&greeted));
        TakeSounds();
        const int shows = hologram->showStarts;
        const int hides = hologram->hideStarts;

        Giver(c.press)->TriggerPress();
        EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::CLOSE);
        EXPECT_EQ(screen->MissionWindow()->GetState() == UIPanel::STATE::OPEN, c.detailOpen);
        EXPECT_EQ(screen->BackMission()->ActiveSelf(), c.detailOpen);
        EXPECT_EQ(screen->currentMissionGiver, c.current);
        EXPECT_EQ(screen->selectedMission, c.selected);
        EXPECT_EQ(PressSounds(), c.sounds);
        EXPECT_EQ(hologram->showStarts - shows, c.listShows);
        EXPECT_EQ(hologram->hideStarts - hides, c.listHides);
        if (c.detailOpen) {
            EXPECT_EQ(screen->MissionWindow()->currentMissionData, c.selected);
            EXPECT_EQ(hologram->mission, c.selected);
        }
        EXPECT_FALSE(Bubble()->ActiveSelf());
        TickSeconds(*app, 0.2f);
        EXPECT_FALSE(greeted) << "the screen's routines go on";
    }
}

// What is tested: the mission picked in the detail's list is the one the deployment window is
// filled for; the window then closes the detail, shows the lights and its back button, paints
// the giver's portrait and moves the table from the list; back reopens the detail and list.
TEST_F(MissionWindowTest, TheDeploymentWindowOpensForTheMissionPickedAndBackReopensTheDetail)
{
    ASSERT_NE(screen, nullptr);
    HUDStarholdMissionHologram* hologram = MakeMissionSector();
    Offer("Mission_Tirzhel_Vigil");
    const auto embers = Offer("Mission_Sethnar_01");
    screen->SetupMissionButtons();
    UIStarholdMissionGiverButton* archivist = Giver("Archivist");
    archivist->TriggerPress();
    UIStarholdMissionDetail* detail = screen->MissionWindow();
    const auto buttons = Live(detail->Part(detail->missionListContainer));
    ASSERT_EQ(buttons.size(), 2u);
    buttons[1]->GetComponent<UIStarholdMissionListButton>()->TriggerPress();
    ASSERT_EQ(screen->selectedMission, embers);
    archivist->Icon()->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    const int hides = hologram->hideStarts;

    screen->OpenDeploymentWindow();
    EXPECT_EQ(detail->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(screen->DeploymentWindow()->missionData, embers);
    EXPECT_TRUE(screen->DorsalinLighterContainer()->ActiveSelf());
    EXPECT_TRUE(screen->BackDeployment()->ActiveSelf());
    EXPECT_EQ(archivist->Icon()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(hologram->hideStarts, hides + 1);

    const int shows = hologram->showStarts;
    screen->CloseDeploymentWindow(true);
    EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(screen->DorsalinLighterContainer()->ActiveSelf());
    EXPECT_FALSE(screen->BackDeployment()->ActiveSelf());
    EXPECT_EQ(detail->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(hologram->showStarts, shows + 1);
    EXPECT_EQ(hologram->mission, embers);

    // Without reopening, the detail stays closed.
    screen->OpenDeploymentWindow();
    screen->CloseDeploymentWindow(false);
    EXPECT_EQ(detail->GetState(), UIPanel::STATE::CLOSE);
}

TEST_F(MissionWindowTest, TheDeploymentTutorialShowsTheFirstTimeInACampaignOnly)
{
    ASSERT_NE(screen, nullptr);
    const auto dialog = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubDeployment");
    ASSERT_NE(dialog, nullptr);
    story->LoadFields(Engine::FieldReader(nlohmann::json{{"tutoHubDeployment", dialog->guid.ToString()}}, "test"));
    Offer("Mission_Tirzhel_Vigil");
    screen->SetupMissionButtons();
    Giver("Archivist")->TriggerPress();
    ASSERT_TRUE(TheStory().tutoHubDeployment);
    ASSERT_FALSE(TheStory().tutoHubDeployment->isEnded);

    auto* popup = Make("UI/TutoStoryPopup")->GetComponentInChildren<UITutoStoryManager>();
    ASSERT_EQ(UITutoStoryManager::Instance.Get(), popup);
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        screen->OpenDeploymentWindow();
        if (open == 0) {
            ASSERT_TRUE(popup->InProgress());
            ASSERT_EQ(popup->messages.size(), dialog->messages.size());
            EXPECT_EQ(popup->messages[0].text, dialog->messages[0].text);
            EXPECT_TRUE(TheStory().tutoHubDeployment->isEnded);
            popup->Skip();
        } else {
            EXPECT_FALSE(popup->InProgress()) << "once a campaign";
        }
        screen->CloseDeploymentWindow(true);
    }
}

// What is tested: entering forgets the open giver, puts the mission context at the bottom and
// focuses the first giver only for a gamepad; leaving resets the layers and closes the screen.
TEST_F(MissionWindowTest, EnteringSetsTheContextAndTheGamepadFocusAndLeavingResetsAndHides)
{
    ASSERT_NE(screen, nullptr);
    Offer("Mission_Tirzhel_Vigil");
    using TYPE = ControllerManager::CONTROLLER_TYPE;
    const struct {
        TYPE device;
        bool focused;
    } cases[] = {{TYPE::MOUSE, false}, {TYPE::GAMEPAD, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused ? "gamepad" : "mouse");
        ControllerManager::SetOverrideControllerType(c.device);
        Engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
        screen->SetupMissionButtons();
        screen->Select();
        EXPECT_TRUE(GameContextSystem::HasContext(GameContextStarholdMission::Instance(), 0));
        EXPECT_EQ(Selected(), c.focused ? Giver("Archivist")->GamepadButtonToSelect() : nullptr);

        Giver("Archivist")->TriggerPress();
        ASSERT_NE(screen->currentMissionGiver, nullptr);
        screen->Select();
        EXPECT_EQ(screen->currentMissionGiver, nullptr);
        EXPECT_FALSE(Bubble()->ActiveSelf());

        screen->Leave();
        EXPECT_FALSE(GameContextSystem::HasContext(GameContextStarholdMission::Instance(), 0));
        EXPECT_EQ(SelectLayers(), 0);
        EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::CLOSE);
        EXPECT_FALSE(screen->BackMission()->ActiveSelf());
    }
}

// What is tested: the greeting's timeline, from entering the screen to the hidden bubble.
TEST_F(MissionWindowTest, TheGreetingPopsBesideTheGiverTypesItsFirstOffersIntroAndShrinksAway)
{
    ASSERT_NE(screen, nullptr);
    Engine::Random::SetSource(std::make_shared<FixedRandom>(0u));
    const auto embers = Offer("Mission_Sethnar_01");
    Offer("Mission_Tirzhel_Vigil");
    screen->SetupMissionButtons();
    UIStarholdMissionGiverButton* archivist = Giver("Archivist");
    auto* typewriter = screen->CharacterText()->GetComponent<Cindral::Dungeon::UI::UIStarholdProgressiveTextMeshPro>();
    ASSERT_NE(typewriter, nullptr);
    int typed = 0;
    typewriter->OnEnd.Add([&typed] { ++typed; });
    ASSERT_FALSE(Intro(embers).empty());

    screen->Select();
    TickSeconds(*app, 0.9f);
    EXPECT_FALSE(Bubble()->ActiveSelf());
    TickSeconds(*app, 0.2f);
    ASSERT_TRUE(Bubble()->ActiveSelf());
    const glm::vec2 at = Bubble()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 135.0f);
    EXPECT_FLOAT_EQ(at.y, archivist->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition().y);
    EXPECT_LT(Bubble()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(BubbleText(), "");
    EXPECT_FALSE(Spoken(archivist));

    TickSeconds(*app, 0.5f);
    EXPECT_FLOAT_EQ(Bubble()->GetTransform().LocalScale().x, 1.0f);
    // The intro is being typed out, letter by letter, and is whole well before the bubble goes.
    EXPECT_FALSE(BubbleText().empty());
    EXPECT_EQ(Intro(embers).rfind(BubbleText(), 0), 0u) << BubbleText();
    EXPECT_EQ(typed, 0);
    EXPECT_TRUE(Spoken(archivist));
    const double typingFrom = Engine::Time::TimeSinceStartup();
    while (typed == 0 && Engine::Time::TimeSinceStartup() < typingFrom + 4.0) TickFrames(*app, 1);
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(BubbleText(), Intro(embers));

    TickSeconds(*app, 4.8f - static_cast<float>(Engine::Time::TimeSinceStartup() - typingFrom));
    EXPECT_FLOAT_EQ(Bubble()->GetTransform().LocalScale().x, 1.0f);
    TickSeconds(*app, 0.5f);
    EXPECT_LT(Bubble()->GetTransform().LocalScale().x, 0.01f);
    EXPECT_TRUE(Bubble()->ActiveSelf());
    TickSeconds(*app, 0.4f);
    EXPECT_FALSE(Bubble()->ActiveSelf());

    // One greeting in the screen's life.
    screen->Select();
    TickSeconds(*app, 3.0f);
    EXPECT_FALSE(Bubble()->ActiveSelf());
}

// What is tested: which giver speaks: givers with offers only, the shuffle's order, those
// already spoken left out (all spoken: the list starts over), inactive ones left out.
TEST_F(MissionWindowTest, TheGreetingPicksTheFirstShuffledGiverWithOffersNotYetSpokenAndActive)
{
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* name;
        bool quartermasterOffers;
        std::uint32_t draw;
        std::vector<std::string> spoken;
        const char* inactive;
        const char* speaker;  // null: nobody
    } cases[] = {
        {"lowest draws keep the order", true, 0u, {}, nullptr, "Archivist"},
        {"highest draws swap the two", true, 0xFFFFFFFFu, {}, nullptr, "Quartermaster"},
        {"only givers with offers", false, 0xFFFFFFFFu, {}, nullptr, "Archivist"},
        {"one already spoken", true, 0u, {"Archivist"}, nullptr, "Quartermaster"},
        {"all spoken starts over", true, 0u, {"Archivist", "Quartermaster"}, nullptr, "Archivist"},
        {"an inactive giver is passed", true, 0u, {}, "Archivist", "Quartermaster"},
        {"nobody left", false, 0u, {}, "Archivist", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen = MakeScreen();
        ASSERT_NE(screen, nullptr);
        TheStory().pendingMissions.clear();
        const auto embers = Offer("Mission_Sethnar_01");
        const auto tithe = c.quartermasterOffers ? Offer("Mission_Sethnar_02") : nullptr;
        screen->SetupMissionButtons();
        for (const std::string& name : c.spoken) screen->characterMessages.emplace_back(Giver(name));
        if (c.inactive) Giver(c.inactive)->GetGameObject()->SetActive(false);
        Engine::Random::SetSource(std::make_shared<FixedRandom>(c.draw));

        screen->Select();
        TickSeconds(*app, 2.0f);
        EXPECT_EQ(Bubble()->ActiveSelf(), c.speaker != nullptr);
        EXPECT_EQ(screen->greetingHandle.IsValid(), c.speaker != nullptr);
        if (c.speaker) {
            EXPECT_TRUE(Spoken(Giver(c.speaker)));
            // The speaker's own intro, being typed out.
            const std::string intro = Intro(std::string(c.speaker) == "Archivist" ? embers : tithe);
            EXPECT_FALSE(BubbleText().empty());
            EXPECT_EQ(intro.rfind(BubbleText(), 0), 0u) << BubbleText();
        }
        Engine::GameObject::Destroy(screen->GetGameObject());
        TickFrames(*app, 1);
    }
}

TEST_F(MissionWindowTest, AnUntranslatedIntroShowsWhatTheLocalisationGives)
{
    ASSERT_NE(screen, nullptr);
    const auto offer = Offer("Mission_Sethnar_01");
    const std::string authored = offer->mission->introMessage;
    offer->mission->introMessage = "Missions/NoSuchIntro";
    screen->SetupMissionButtons();
    screen->Select();
    TickSeconds(*app, 2.0f);
    ASSERT_TRUE(Bubble()->ActiveSelf());
    EXPECT_EQ(BubbleText(), Tr("Missions/NoSuchIntro"));
    offer->mission->introMessage = authored;
}

// What is tested: cutting the greeting short hides the bubble for good while the screen is
// shown; with the screen hidden it changes nothing; a giver's press cuts it too.
TEST_F(MissionWindowTest, StoppingTheGreetingHidesTheBubbleOnlyWhileTheScreenIsShown)
{
    ASSERT_NE(screen, nullptr);
    Offer("Mission_Sethnar_01");
    screen->SetupMissionButtons();
    screen->Select();
    TickSeconds(*app, 1.5f);
    ASSERT_TRUE(Bubble()->ActiveSelf());

    screen->GetGameObject()->SetActive(false);
    screen->StopMessage();
    EXPECT_TRUE(Bubble()->ActiveSelf());
    screen->GetGameObject()->SetActive(true);

    MissionWindowTest::screen = MakeScreen();
    screen->SetupMissionButtons();
    screen->Select();
    TickSeconds(*app, 1.5f);
    ASSERT_TRUE(Bubble()->ActiveSelf());
    screen->StopMessage();
    EXPECT_FALSE(Bubble()->ActiveSelf());
    TickSeconds(*app, 7.0f);
    EXPECT_FALSE(Bubble()->ActiveSelf());

    UIStarholdWindowMission* pressed = MakeScreen();
    screen = pressed;
    screen->SetupMissionButtons();
    screen->Select();
    TickSeconds(*app, 1.5f);
    ASSERT_TRUE(Bubble()->ActiveSelf());
    Giver("Archivist")->TriggerPress();
    EXPECT_FALSE(Bubble()->ActiveSelf());
    TickSeconds(*app, 7.0f);
    EXPECT_FALSE(Bubble()->ActiveSelf());
}

} // namespace
} // namespace HubTests
