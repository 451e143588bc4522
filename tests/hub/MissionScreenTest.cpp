// The mission screen's givers: their portraits, the set-up that enables them with their badge
// or disables them, the press that opens the detail with the giver's first mission, the list
// button's gamepad submit, and the campaign view opened from the screen.

#include "hub/MissionSelectFixture.h"

#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdMissionListButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/Character.h"
#include "ui/UIPanel.h"

namespace HubTests {
namespace {

using Cindral::Hub::UIStarholdMissionGiverButton;
using Cindral::Hub::UIStarholdMissionListButton;
using Cindral::Dungeon::UI::UIPanel;
using ButtonState = Cindral::Dungeon::UI::UIStateButton::STATE;

// The base fixture is built first, so the canvas, the contexts and the event system exist by the
// time the screen is instantiated. A missing screen is noted with EXPECT, because the ASSERT
// macros return from their function and can't be used in a constructor. The tests therefore open
// with their own ASSERT_NE on the screen.
class MissionScreenTest : public MissionSelectTest {
protected:
    MissionScreenTest()
    {
        screen = MakeScreen();
        EXPECT_NE(screen, nullptr);
    }
    // Looks the giver up by path below the screen, "Archivist" as "Givers/Archivist". A missing
    // object or component records a failure and gives null, so a caller has to assert the result
    // before it dereferences it.
    UIStarholdMissionGiverButton* Giver(std::string_view name) const
    {
        Engine::GameObject* found = screen ? screen->GetGameObject()->FindChild("Givers/" + std::string(name)) : nullptr;
        auto* button = found ? found->GetComponent<UIStarholdMissionGiverButton>() : nullptr;
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    UIStarholdWindowMission* screen = nullptr;
};

TEST_F(MissionScreenTest, AGiversIconTakesTheDataNetMaterialWhenItHasOne)
{
    ASSERT_NE(screen, nullptr);
    // The sprite is compared with the giver's own portrait, so the table lists just the material:
    // one giver with the special one and one with the plain one.
    const struct {
        const char* giver;
        const char* material;
    } cases[] = {
        {"Archivist", "UI/PortraitLumivell"},
        {"Quartermaster", "UI/Portrait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.giver);
        UIStarholdMissionGiverButton* button = Giver(c.giver);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Icon()->SpriteName(), button->missionGiver->portrait);
        EXPECT_EQ(button->Icon()->MaterialName(), c.material);
    }

    // A button without a giver keeps its authored look.
    Engine::GameObject* bare = canvas->GetScene()->CreateGameObject("Bare");
    bare->GetTransform().SetParent(&canvas->GetTransform(), false);
    auto* image = bare->AddComponent<Engine::Image>();
    image->SetSpriteByName("panel");
    bare->AddComponent<UIStarholdMissionGiverButton>();
    // One frame lets the new button start up, which is when it could have replaced the image's
    // look. Without the tick the two checks would pass before anything had run.
    TickFrames(*app, 1);
    EXPECT_EQ(image->SpriteName(), "panel");
    EXPECT_EQ(image->MaterialName(), "");
}

TEST_F(MissionScreenTest, SetupEnablesTheGiversWithMissionsWithTheirBadgeAndDisablesTheOthers)
{
    ASSERT_NE(screen, nullptr);
    // Both missions belong to the Archivist, so the Quartermaster is left with none.
    Offer("Mission_Tirzhel_Vigil");
    Offer("Mission_Sethnar_01");
    UIStarholdMissionGiverButton* archivist = Giver("Archivist");
    UIStarholdMissionGiverButton* quartermaster = Giver("Quartermaster");
    ASSERT_TRUE(archivist && quartermaster);

    screen->SetupMissionButtons();
    EXPECT_NE(archivist->GetState(), ButtonState::DISABLE);
    EXPECT_TRUE(archivist->Popup()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(archivist->Popup()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(quartermaster->GetState(), ButtonState::DISABLE);
    EXPECT_FALSE(quartermaster->Popup()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(quartermaster->Popup()->GetState(), UIPanel::STATE::CLOSE);

    // A new offer for the second giver, the first one's taken away: set up again.
    TheStory().pendingMissions.clear();
    Offer("Mission_Sethnar_02");
    // The same two buttons go through a second set-up with the roles swapped. It has to take back
    // what the first one did, the badge and the enabled state, and not just add to it.
    screen->SetupMissionButtons();
    EXPECT_EQ(archivist->GetState(), ButtonState::DISABLE);
    EXPECT_FALSE(archivist->Popup()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(quartermaster->GetState(), ButtonState::NORMAL);
    EXPECT_TRUE(quartermaster->Popup()->GetGameObject()->ActiveSelf());
}

// What is tested: a giver without missions is drawn dimmed, one with missions in full, so the
// player sees which portraits can be pressed.
TEST_F(MissionScreenTest, AGiverWithoutMissionsIsDrawnDimmed)
{
    ASSERT_NE(screen, nullptr);
    Offer("Mission_Tirzhel_Vigil");
    UIStarholdMissionGiverButton* archivist = Giver("Archivist");
    UIStarholdMissionGiverButton* quartermaster = Giver("Quartermaster");
    ASSERT_TRUE(archivist && quartermaster);

    screen->SetupMissionButtons();
    // The colours are read after half a second of frames, so that a change of tint that takes
    // several frames has had time to end.
    TickSeconds(*app, 0.5f);
    const Engine::Color shown = archivist->GetGameObject()->GetComponent<Engine::Image>()->GetColor();
    const Engine::Color dimmed = quartermaster->GetGameObject()->GetComponent<Engine::Image>()->GetColor();
    EXPECT_EQ(shown, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // The dimming is in the colour and not in the transparency: red falls below one half while
    // alpha stays at 1.
    EXPECT_LT(dimmed.r, 0.5f);
    EXPECT_FLOAT_EQ(dimmed.a, 1.0f);
}

TEST_F(MissionScreenTest, PressingAGiverOpensTheDetailWithItsFirstMissionAndTheChoiceIsKept)
{
    ASSERT_NE(screen, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    const auto embers = Offer("Mission_Sethnar_01");
    UIStarholdMissionDetail* detail = screen->MissionWindow();
    ASSERT_NE(detail, nullptr);
    UIStarholdMissionGiverButton* archivist = Giver("Archivist");
    screen->SetupMissionButtons();
    screen->SetupMissionButtons();  // rebinding: one press, one fill

    archivist->TriggerPress();
    EXPECT_EQ(detail->currentMissionData, vigil);
    // The giver hands over its whole list in the order of the offers, and its first entry becomes
    // the current mission. Comparing the shared pointers proves that the detail holds the story's
    // records and not copies.
    EXPECT_EQ(detail->availableMissions, (std::vector<std::shared_ptr<MissionData>>{vigil, embers}));
    EXPECT_EQ(detail->GetState(), UIPanel::STATE::OPEN);
    // Two set-ups and one press leave the context on a single layer; a second fill or opening that
    // pushed it again elsewhere would show as 2.
    EXPECT_EQ(SelectLayers(), 1);
    EXPECT_EQ(screen->selectedMission, vigil);
    EXPECT_EQ(archivist->Icon()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    Engine::GameObject* list = detail->Part(detail->missionListContainer);
    const auto buttons = Live(list);
    ASSERT_EQ(buttons.size(), 2u);
    // Index 1 is the second offer, so the press has to move the choice from vigil to embers, both
    // in the screen and in the detail.
    buttons[1]->GetComponent<UIStarholdMissionListButton>()->TriggerPress();
    EXPECT_EQ(screen->selectedMission, embers);
    EXPECT_EQ(detail->currentMissionData, embers);
}

TEST_F(MissionScreenTest, TheListButtonsGamepadSubmitPressesFocusesAndHighlights)
{
    ASSERT_NE(screen, nullptr);
    // The override is static state that outlives this test. The fixture's destructor sets it back
    // to the mouse.
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    Engine::GameObject* made = Make("UI/Hub/MissionListButton");
    auto* button = made->GetComponent<UIStarholdMissionListButton>();
    ASSERT_NE(button, nullptr);
    int presses = 0;
    // The handler refers to a local variable, while the button lives until the fixture shuts the
    // application down. Nothing may press the button after the body of the test has ended.
    button->OnPressed.Add([&presses] { ++presses; });
    made->AddComponent<Engine::Button>();

    button->OnPressGamepad();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Selected(), made);
    EXPECT_EQ(button->GetState(), ButtonState::HIGHLIGHT);
}

TEST_F(MissionScreenTest, OpeningTheCampaignClosesTheDetailAndTheDeploymentWindow)
{
    ASSERT_NE(screen, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    UIStarholdMissionDetail* detail = screen->MissionWindow();
    // The detail is filled and opened by hand, without a giver's press, so the test depends only
    // on what OpenCampaign closes.
    detail->Populate(vigil, vigil->mission->missionGiver, {vigil}, true);
    detail->Open(true);
    screen->DeploymentWindow()->Open(true);

    screen->OpenCampaign();
    EXPECT_EQ(detail->GetState(), UIPanel::STATE::CLOSE);
    // Closing the detail must also give its context back, or the hub would stay in mission-select
    // input behind the campaign view.
    EXPECT_EQ(SelectLayers(), 0);
    EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_EQ(screen->CampaignWindow()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_NE(screen->DorsalinLighterContainer(), nullptr);
}

} // namespace
} // namespace HubTests
