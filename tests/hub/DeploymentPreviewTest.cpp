// A past run's marker and preview on the campaign view's shipped template: the pointer (and the
// pad's simulated pointer) over a marker grows its icon and opens the run's preview beside it,
// leaving undoes both; the preview shows the run and what the mission's successful runs brought,
// and counts this run's currency from 0.

#include "hub/HubWidgetsFixture.h"
#include "HubPhotos.h"

#include "entities/CindralLibrary.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "hub/Blueprint.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/MissionRewardForgewright.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdDeploymentPointer.h"
#include "hub/UIStarholdDeploymentPreview.h"
#include "hub/UIStarholdEndMissionActivityGauge.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "saves/SaveDataStarhold.h"
#include "ui/Character.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "ui/mission/UIReward.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace SaveTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::PointerEventData;
using Campaign = Cindral::Hub::UIStarholdCampaign;
using Cindral::Boot::I2LocalizationManager;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIPanel;
using Cindral::Dungeon::UI::UIReward;
using Cindral::Hub::Deployment;
using Cindral::Hub::UIStarholdDeploymentPointer;
using Preview = Cindral::Hub::UIStarholdDeploymentPreview;
using PreviewField = Preview::Field;
using RewardField = UIReward::Field;

// Builds the campaign view with its preview under a canvas of fixed size, and gives the tests
// helpers to list markers and reward items, make runs and move the mouse. Tests put runs into the
// hub through OpenWith and then either point at a marker or fill the preview directly.
class DeploymentPreviewTest : public HubWidgetsTest {
protected:
    DeploymentPreviewTest()
    {
        // The size is fixed because the tests use literal screen positions: the middle that
        // decides the preview's side is x = 640, half of 1280.
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        // On a screen-space canvas, as the hub's tablet holds it.
        GameObject* canvas = app->Scenes().GetActiveScene()->CreateGameObject("Canvas");
        canvas->AddComponent<Brasswick::Engine::RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
        canvas->AddComponent<Brasswick::Engine::Canvas>();
        canvas->AddComponent<Brasswick::Engine::GraphicRaycaster>();
        // If the template can't be made, both pointers end up null instead of the constructor
        // crashing. This is why the tests start by asserting that preview is not null.
        view = Make<Campaign>("UI/Hub/Campaign", canvas);
        preview = view ? view->Part<Preview>(Campaign::Field::deploymentPreview) : nullptr;
    }
    // The screen size is static state that outlives the fixture, so it is put back for the tests
    // that follow.
    ~DeploymentPreviewTest() override { Brasswick::Engine::Screen::Reset(); }

    // Lists the markers in child order, which the tests match by index with the hub's deployments.
    // A child without the pointer component would give a null entry.
    std::vector<UIStarholdDeploymentPointer*> Markers() const
    {
        std::vector<UIStarholdDeploymentPointer*> found;
        GameObject* container = view->Part(Campaign::Field::containerPointers);
        for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
            GameObject* child = container->GetChild(i);
            // A destroyed child can stay in the container until its destruction is carried out, so
            // those already marked are left out of the count.
            if (!child->IsDestroyPending()) found.push_back(child->GetComponent<UIStarholdDeploymentPointer>());
        }
        return found;
    }
    // Reads the scale of the icon's own object, not of the marker. Only x is read, and the icon
    // must exist.
    static float IconScale(const UIStarholdDeploymentPointer& marker)
    {
        return marker.IconImage()->GetGameObject()->GetTransform().LocalScale().x;
    }
    // A finished run of that mission.
    std::shared_ptr<Deployment> RunOf(const char* mission, Deployment::MISSION_STATE state, int earned, int alarm = 2)
    {
        // The alarm level goes to the base fixture's Run, and the other values are then written
        // over what it made. The mission is the content's own object, so a change made to it
        // through the run would reach every other user of that mission.
        auto run = Run(alarm);
        run->mission = Named(mission);
        run->missionState = state;
        run->dataEarned = earned;
        return run;
    }
    // Works as Markers() does, but needs the container to exist. The pointers belong to the scene
    // and go stale once the preview is filled again, so call this anew after each Populate.
    std::vector<UIReward*> Rewards() const
    {
        std::vector<UIReward*> found;
        GameObject* container = preview->Part(PreviewField::rewardContainer);
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            GameObject* child = container->GetChild(i);
            if (!child->IsDestroyPending()) found.push_back(child->GetComponent<UIReward>());
        }
        return found;
    }
    // The kind of reward each item shows, by its visible container.
    static RewardField Shown(const UIReward& item)
    {
        // The first active container in this order wins, and COUNT means that none is active. A
        // container the item lacks is skipped.
        for (RewardField field : {RewardField::rwdBlueprintContainer, RewardField::rwdShipSkillContainer,
                                  RewardField::rwdTroopContainer, RewardField::rwdForgewrightContainer,
                                  RewardField::rwdNoctrineContainer}) {
            if (item.Part(field) && item.Part(field)->ActiveSelf()) return field;
        }
        return RewardField::COUNT;
    }
    // The counter of the currency received, looked up afresh on each call; null if the preview has
    // none.
    Cindral::Hub::UIStarholdCostHandler* Received() const
    {
        return preview->Part<Cindral::Hub::UIStarholdCostHandler>(PreviewField::costHandlerReceived);
    }
    // The mouse moved there, as the player moves it, and two frames on.
    void MoveMouse(glm::vec2 to)
    {
        events->SetInputSource(&app->UIInput());
        // The move is queued for the frame after the current one, so it has no effect until frames
        // are run. That is why the helper runs them itself and callers can check the result at
        // once.
        app->Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, Brasswick::Engine::DeviceEvent::MouseMoveTo(to));
        Frames(2);
    }
    // The centre in screen coordinates, the same space the mouse moves in, so the result can be
    // passed straight to MoveMouse.
    static glm::vec2 ScreenCentre(const UIStarholdDeploymentPointer& marker)
    {
        return marker.GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->ScreenRect().Center();
    }
    // The runs replace the hub's list before Populate builds the view from it. They are moved in,
    // so tests that need them afterwards read them from Hub().deployments. The last frame lets the
    // opened view update before anything is measured.
    void OpenWith(std::vector<std::shared_ptr<Deployment>> runs)
    {
        Hub().deployments = std::move(runs);
        view->Populate(false);
        view->Open(true);
        Frames(1);
    }

    // Plain pointers to components owned by the scene; the fixture never deletes them.
    Campaign* view = nullptr;
    Preview* preview = nullptr;
};

TEST_F(DeploymentPreviewTest, ThePointerOverAMarkerGrowsItsIconAndOpensItsRunLeavingUndoesBoth)
{
    ASSERT_NE(preview, nullptr);
    // Two runs, so that the test can show that hovering one marker leaves the other alone.
    OpenWith({Run(2), Run(3)});
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    ASSERT_NE(markers[1]->IconImage(), nullptr);
    // Kept from before the move, as the same point is both the mouse's target and the position the
    // preview must report.
    const glm::vec2 at = ScreenCentre(*markers[1]);

    MoveMouse(at);
    EXPECT_FLOAT_EQ(IconScale(*markers[1]), UIStarholdDeploymentPointer::kHoverScale);
    EXPECT_FLOAT_EQ(IconScale(*markers[0]), 1.0f) << "only the marker under the pointer";
    EXPECT_EQ(preview->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(preview->deployment, Hub().deployments[1]);
    EXPECT_EQ(preview->position, at);
    EXPECT_TRUE(preview->Part(PreviewField::title)->ActiveInHierarchy()) << "the panel's box shows";

    // A point far below the markers, which sit near the top of the screen (y grows upwards), so
    // the pointer leaves the marker without entering another.
    MoveMouse({640.0f, 160.0f});
    EXPECT_FLOAT_EQ(IconScale(*markers[1]), 1.0f);
    EXPECT_EQ(preview->GetState(), UIPanel::STATE::CLOSE);
    // Checks the box itself as well as the state: a panel could report CLOSE while its title was
    // still active.
    EXPECT_FALSE(preview->Part(PreviewField::title)->ActiveInHierarchy());
}

TEST_F(DeploymentPreviewTest, ThePreviewOpensOnTheSideWithMoreRoomAHundredAbove)
{
    ASSERT_NE(preview, nullptr);
    // The preview is placed 250 to the side and 100 up: 900 is beyond 640, so x = 900 - 250 = 650,
    // while 200 gives 200 + 250 = 450. The last two rows pin the boundary, where 640 still goes
    // right (890) and 641 goes left (391). A y of 760 is expected although the screen is 720 high,
    // so the position is not clamped.
    const struct {
        glm::vec2 at;
        glm::vec2 placed;
    } cases[] = {
        {{900.0f, 660.0f}, {650.0f, 760.0f}},   // right half: to the left
        {{200.0f, 660.0f}, {450.0f, 760.0f}},   // left half: to the right
        {{640.0f, 300.0f}, {890.0f, 400.0f}},   // at the middle, not beyond it: to the right
        {{641.0f, 300.0f}, {391.0f, 400.0f}},
    };
    const auto run = Run(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x);
        // Populate alone sets the place; the preview is never opened here. The same run serves all
        // rows, so only the position differs between them.
        preview->Populate(run, c.at);
        const glm::vec2 placed = preview->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->AnchoredPosition();
        EXPECT_FLOAT_EQ(placed.x, c.placed.x);
        EXPECT_FLOAT_EQ(placed.y, c.placed.y);
    }
}

TEST_F(DeploymentPreviewTest, WithAPadTheFocusedMarkerOpensItsPreviewAtTheMarker)
{
    ASSERT_NE(preview, nullptr);
    // The controller type is set before the view opens, because the focus on the first marker is
    // expected as a result of opening it.
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    OpenWith({Run(4)});
    Frames(1);
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    // An assert and not an expectation, since everything below follows from this focus: no mouse
    // is moved in this test.
    ASSERT_EQ(events->CurrentSelectedGameObject(), markers[0]->BtnGamepad()) << "the view focuses its first marker";

    EXPECT_EQ(preview->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(preview->deployment, Hub().deployments[0]);
    const glm::vec2 centre = ScreenCentre(*markers[0]);
    // Half a pixel of tolerance, unlike the exact comparison in the mouse test, because the
    // position comes from the simulated pointer and not from a point the test chose.
    EXPECT_NEAR(preview->position.x, centre.x, 0.5f);
    EXPECT_NEAR(preview->position.y, centre.y, 0.5f);
    // The two checks above would also hold if marker and preview both sat at the origin, so the
    // height is checked on its own.
    EXPECT_GT(centre.y, 600.0f) << "on the gauge at the top, not at the origin";
    EXPECT_FLOAT_EQ(IconScale(*markers[0]), UIStarholdDeploymentPointer::kHoverScale);

    // Clearing the selection is the pad's way of leaving a marker; the frame after it lets the
    // view react.
    events->SetSelectedGameObject(nullptr);
    Frames(1);
    EXPECT_EQ(preview->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FLOAT_EQ(IconScale(*markers[0]), 1.0f);
}

TEST_F(DeploymentPreviewTest, ThePreviewShowsTheRunItsGiverSectorAwakeningAndHowItEnded)
{
    ASSERT_NE(preview, nullptr);
    const auto* library = Cindral::Dungeon::Entities::CindralLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // Both end states go through the same checks on the same preview, so the second pass also
    // shows that the status text is replaced and not kept from the first.
    const struct {
        Deployment::MISSION_STATE state;
        std::string_view status;
    } cases[] = {
        {Deployment::MISSION_STATE::SUCCESS, Preview::kStatusSuccess},
        {Deployment::MISSION_STATE::FAILED, Preview::kStatusFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status));
        // The last argument is the alarm level, 3 instead of the default 2, and is the value the
        // activity gauge must show below.
        const auto run = RunOf("Mission_Sethnar_01", c.state, 30, 3);
        preview->Populate(run, {200.0f, 600.0f});
        const auto& mission = *run->mission;
        ASSERT_NE(mission.missionGiver, nullptr);
        EXPECT_EQ(preview->Part<Label>(PreviewField::title)->Text(), I2LocalizationManager::TranslateAndFormat(mission.missionName));
        // Without this, the check above would also pass if the translation gave back the mission's
        // term unchanged.
        EXPECT_NE(preview->Part<Label>(PreviewField::title)->Text(), mission.missionName) << "translated";
        EXPECT_EQ(preview->Part<Image>(PreviewField::sectorImage)->SpriteName(), library->GetSectorSprite(mission.tileset));
        // Guards the line above in the same way: two empty names would be equal too.
        EXPECT_FALSE(preview->Part<Image>(PreviewField::sectorImage)->SpriteName().empty());
        EXPECT_EQ(preview->Part<Image>(PreviewField::portraitImage)->SpriteName(), mission.missionGiver->portrait);
        EXPECT_EQ(preview->Part<Image>(PreviewField::portraitImage)->MaterialName(), mission.missionGiver->matPortrait);
        EXPECT_EQ(preview->Part<Cindral::Hub::UIStarholdEndMissionActivityGauge>(PreviewField::activityGauge)->Level(), 3);
        EXPECT_EQ(preview->Part<Label>(PreviewField::missionStatus)->Text(), I2LocalizationManager::TranslateAndFormat(c.status));
    }
}

TEST_F(DeploymentPreviewTest, TheRewardsAreThoseOfTheMissionsSuccessfulRecordsBoundToTheMissionSelection)
{
    ASSERT_NE(preview, nullptr);
    // This is the shared content object, not a copy, so the reward added to it below would be seen
    // by later users of the mission.
    const auto mission = Named("Mission_Tirzhel_Vigil");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(mission->primaryObjective, nullptr);
    // A commander reward beside the mission's drawn kinds and currency: the one "other" reward.
    auto commander = std::make_shared<Cindral::Hub::MissionRewardForgewright>();
    commander->forgewrightDataBase = content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren");
    ASSERT_NE(commander->forgewrightDataBase, nullptr);
    mission->primaryObjective->rewards.push_back(commander);
    // Taken back at the end: the content registry releases only what its own files made.
    struct TakeBack {
        // A reference to the mission's own list, so the destructor changes the real one. It runs
        // on every way out, including the early return of a failed ASSERT. It removes the last
        // entry, so nothing else may be added to this list later in the test.
        std::vector<std::shared_ptr<Cindral::Hub::MissionReward>>& rewards;
        ~TakeBack() { rewards.pop_back(); }
    } takeBack{mission->primaryObjective->rewards};

    auto won = Done("Mission_Tirzhel_Vigil");
    won->blueprintRewards = {content.Named<Cindral::Hub::Blueprint>("Blueprint_ShardMortar")};
    // The registry is asked by type name and asset name, and the result is cast to the reward's
    // base type. A missing asset or a wrong type gives null, which the asserts below catch.
    won->shipSkillRewards = {std::dynamic_pointer_cast<Cindral::Hub::ShipSkill>(
        content.registry.FindByName("ShipSkillAugmentCognitionGauge", "ShipSkill_CognitionLens"))};
    won->troopBlueprintRewards = {content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Drudge")};
    ASSERT_NE(won->blueprintRewards[0], nullptr);
    ASSERT_NE(won->shipSkillRewards[0], nullptr);
    ASSERT_NE(won->troopBlueprintRewards[0], nullptr);
    // Neither a lost record of the mission nor another mission's win adds anything.
    Done("Mission_Tirzhel_Vigil", MISSION_STATE::FAILED)->blueprintRewards = won->blueprintRewards;
    // Together with the lost record above, this puts the same blueprint in three records, of which
    // one counts. If the filter on outcome or on mission broke, the list would have more than four
    // items.
    Done("Mission_Sethnar_01")->blueprintRewards = won->blueprintRewards;

    // The run earned 75, yet no currency item is expected in the list: the counter shows that
    // amount instead.
    const auto run = RunOf("Mission_Tirzhel_Vigil", Deployment::MISSION_STATE::SUCCESS, 75);
    preview->Populate(run, {200.0f, 600.0f});
    auto items = Rewards();
    // The order matters as well as the kinds: the record's blueprint, ship skill and troop come
    // first, then the commander from the mission's own objective.
    const std::vector<RewardField> kinds = {RewardField::rwdBlueprintContainer, RewardField::rwdShipSkillContainer,
                                            RewardField::rwdTroopContainer, RewardField::rwdForgewrightContainer};
    ASSERT_EQ(items.size(), kinds.size()) << "drawn items, then the others but the currency";
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(items[i], nullptr);
        EXPECT_EQ(Shown(*items[i]), kinds[i]);
        // The item's gamepad button must be bound to the mission selection's context, and the
        // comparison is with that context's single instance.
        auto* constraint = items[i]->Part<Brasswick::UI::UiButtonConstraintContext>(RewardField::gamepadButton);
        ASSERT_NE(constraint, nullptr);
        EXPECT_EQ(constraint->GetGameContext(), Cindral::Contexts::GameContextStarholdMissionSelect::Instance());
        // Checks that an item put under the container keeps no offset of its own.
        EXPECT_EQ(items[i]->GetGameObject()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    }

    // Filled again, the old items go: never two lists at once.
    preview->Populate(run, {200.0f, 600.0f});
    Frames(1);
    // The list is fetched again because the pointers in items belong to the first filling. Four
    // are expected; if the old ones stayed there would be eight.
    EXPECT_EQ(Rewards().size(), kinds.size());
}

TEST_F(DeploymentPreviewTest, TheCounterCountsThisRunsCurrencyFromZeroSilentlyEvenWithoutASuccessfulRecord)
{
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(Received(), nullptr);
    // Gives the first run's mission a successful record, while the second run's mission gets none.
    // The two fillings thus cover the counter with and without a list of rewards.
    Done("Mission_Tirzhel_Vigil");
    const auto rich = RunOf("Mission_Tirzhel_Vigil", Deployment::MISSION_STATE::SUCCESS, 120);
    // A run of a mission never won: no record to list, yet its own currency.
    const auto poor = RunOf("Mission_Sethnar_02", Deployment::MISSION_STATE::FAILED, 30);

    // Filled and opened in the open view, as the campaign view does.
    OpenWith({});
    preview->Populate(rich, {200.0f, 600.0f});
    preview->Open(true);
    // Read before any frame has run: opening must start the count at 0 and not jump to the total.
    EXPECT_EQ(Received()->currentCost, 0);
    Frames(60);
    // Compared with DataEarnedTotal() and not with the literal 120, so the test holds whatever the
    // total adds to dataEarned.
    EXPECT_EQ(Received()->currentCost, rich->DataEarnedTotal());
    EXPECT_EQ(Received()->TxtCost()->Text(), std::to_string(rich->DataEarnedTotal()));

    // Throws away the sounds made so far, so that the check at the end hears only the second
    // count.
    TakeSounds();
    // The preview is still open from the first run and is not opened again, so Populate by itself
    // must reset the counter and start the new count.
    preview->Populate(poor, {200.0f, 600.0f});
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(Received()->currentCost, 0) << "not the last run's currency";
    // The highest value seen on any frame is kept because the end value alone would hide a wrong
    // path: a count coming down from the first run's larger amount would also end at the right
    // total.
    int highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        highest = std::max(highest, Received()->currentCost);
    }
    EXPECT_EQ(Received()->currentCost, poor->DataEarnedTotal());
    EXPECT_EQ(highest, poor->DataEarnedTotal());
    EXPECT_EQ(Received()->TxtCost()->Text(), std::to_string(poor->DataEarnedTotal()));
    EXPECT_TRUE(TakeSounds().empty()) << "the count is silent";
}

TEST_F(DeploymentPreviewTest, TheCampaignViewWithAPreviewOpenIsPhotographed)
{
    ASSERT_NE(preview, nullptr);
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    // Unlocks every configured sector before the view is filled, so the campaign is photographed
    // with none of them locked.
    for (const auto& sector : cindral->sectorConfigs) TheStory().AddUnlockedSector(sector);
    auto won = Done("Mission_Tirzhel_Vigil");
    // The rewards go on the won record, not on the run, since the preview takes its list from the
    // mission's successful records.
    won->blueprintRewards = {content.Named<Cindral::Hub::Blueprint>("Blueprint_ShardMortar")};
    won->troopBlueprintRewards = {content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Drudge")};
    // The hovered run is the second one, whose mission has the record with rewards, so the picture
    // shows a filled list beside the currency.
    OpenWith({RunOf("Mission_Sethnar_01", Deployment::MISSION_STATE::FAILED, 40, 3),
              RunOf("Mission_Tirzhel_Vigil", Deployment::MISSION_STATE::SUCCESS, 160, 5)});
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    // The pointer moved onto the second marker, as the player does.
    MoveMouse(ScreenCentre(*markers[1]));
    // The counter test gives a count the same 60 frames to finish, so the picture shows the final
    // amount and not one on its way up.
    Frames(60);
    // Stops before the picture is taken if the hover did not open the preview, so no misleading
    // image is written.
    ASSERT_EQ(preview->GetState(), UIPanel::STATE::OPEN);
    HubPhotos::Photograph(*app, HubPhotos::Folder(std::filesystem::temp_directory_path() / "cindral-shots"),
                          "campaign-preview-headless.png");
}

} // namespace
} // namespace SaveTests
