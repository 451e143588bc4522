// The hub's small widgets on their shipped templates in the "TestHubWidgets" scene: the green
// button's looks, the follower over a 3D object, the hover hint, a mission's goal panel with its
// reward items, and a commander's state row.

#include "HubSmallWidgetsScene.h"

#include "data/AttributeModifierContainer.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightInfo.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/SkillTree.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UIButtonGreen.h"
#include "hub/UIFollowWorldTarget.h"
#include "hub/UIHoverInfo.h"
#include "hub/UIStarholdRewardForgewrightState.h"
#include "hub/UIStarholdRewardGoalPanel.h"
#include "hub/UIStarholdRewardItem.h"
#include "hub/UIStarholdRewardObjective.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "saves/SaveDataStarholdTeam.h"
#include "support/AppTicks.h"
#include "ui/UIPanel.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace HubSmallWidgetTests {
namespace {

namespace Engine = Brasswick::Engine;
namespace H = Cindral::Hub;
using Engine::Color;
using Engine::GameObject;
using Engine::LogType;
using LOOK = Cindral::Dungeon::UI::UIButton::STATE;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDarkGreen{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 1.0f};
constexpr Color kFaintGreen{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 0.25f};
constexpr const char* kWeaponRollOver = "event:/UI/UI_Hub/M_UI_Hub_Rollover_Weapon";
constexpr const char* kObjectRollOver = "event:/UI/UI_Hub/M_UI_Hub_Rollover_Object";

class HubSmallWidgetsTest : public SaveTests::HubSmallWidgetsScene {
protected:
    // The reward items built under the goal panel, in order.
    std::vector<H::UIStarholdRewardItem*> Items() const
    {
        std::vector<H::UIStarholdRewardItem*> found;
        GameObject* objectives = Object("Goals/RewardGoalPanel/Objectives");
        if (!objectives) return found;
        for (auto* item : objectives->GetComponentsInChildren<H::UIStarholdRewardItem>(true)) {
            if (!item->GetGameObject()->IsDestroyPending()) found.push_back(item);
        }
        return found;
    }
    int Rows() const
    {
        GameObject* objectives = Object("Goals/RewardGoalPanel/Objectives");
        int live = 0;
        for (std::size_t i = 0; objectives && i < objectives->ChildCount(); ++i) {
            if (!objectives->GetChild(i)->IsDestroyPending()) ++live;
        }
        return live;
    }
    H::UIStarholdRewardItem* Item(std::shared_ptr<H::MissionReward> reward)
    {
        auto* item = Make<H::UIStarholdRewardItem>("UI/Hub/RewardItem", root);
        if (item) item->Setup(std::move(reward));
        Frames(1);
        return item;
    }
    static glm::vec2 Size(const GameObject* object)
    {
        auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        return rect ? rect->Rect().Size() : glm::vec2(-1.0f);
    }
    static bool Shown(const GameObject* object) { return object && object->ActiveSelf(); }
};

// A dungeon objective whose state the test sets.
class SetObjective : public H::ObjectiveCompleteSpecificsEvents {
public:
    STATE state = STATE::IN_PROGRESS;
    STATE GetState() override { return state; }
};

// A reward showing a picture of the content folder as its icon.
class PictureReward : public H::MissionReward {
public:
    explicit PictureReward(std::string path) : path(std::move(path)) {}
    std::string GetIcon() const override { return path; }
    std::string GetRewardQuantity() const override { return "3"; }
    std::string path;
};

// What is tested: every state of the green button, as the pointer, a selection and a disable
// reach it, shows its background and label colour; a value outside the five changes nothing.
TEST_F(HubSmallWidgetsTest, TheGreenButtonShowsEachStatesBackgroundAndLabelColour)
{
    auto* green = At<H::UIButtonGreen>("Green/ButtonGreen");
    ASSERT_NE(green, nullptr);
    ASSERT_NE(green->ImgBG(), nullptr);
    ASSERT_NE(green->TxtLabel(), nullptr);
    const struct {
        LOOK state;
        const std::string* sprite;
        Color label;
    } cases[] = {
        {LOOK::NORMAL, &green->sprBGNormal, kWhite},
        {LOOK::HIGHLIGHTED, &green->sprBGHighlighted, kDarkGreen},
        {LOOK::PRESSED, &green->sprBGHighlighted, kFaintGreen},
        {LOOK::SELECTED, &green->sprBGHighlighted, kDarkGreen},
        {LOOK::DISABLED, &green->sprBGDisabled, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        green->Enable(true);
        green->SetState(LOOK::HIGHLIGHTED);
        if (c.state == LOOK::SELECTED) {
            green->Select();
        } else if (c.state == LOOK::DISABLED) {
            green->Enable(false);
        } else {
            green->SetState(c.state);
        }
        EXPECT_EQ(green->ImgBG()->SpriteName(), *c.sprite);
        EXPECT_EQ(green->TxtLabel()->GetColor(), c.label);
        green->UnSelect();
    }
    EXPECT_NE(green->sprBGNormal, green->sprBGHighlighted);
    EXPECT_NE(green->sprBGHighlighted, green->sprBGDisabled);

    green->Enable(true);
    green->SetState(LOOK::PRESSED);
    green->SetState(static_cast<LOOK>(7));
    EXPECT_EQ(green->ImgBG()->SpriteName(), green->sprBGHighlighted);
    EXPECT_EQ(green->TxtLabel()->GetColor(), kFaintGreen);
    EXPECT_EQ(green->Look(), LOOK::PRESSED);

    // A button without its image and label only keeps its state.
    GameObject* bare = root->CreateChild("Bare");
    bare->AddComponent<Engine::RectTransform>();
    bare->AddComponent<Engine::Button>();
    auto* plain = bare->AddComponent<H::UIButtonGreen>();
    plain->SetState(LOOK::HIGHLIGHTED);
    EXPECT_EQ(plain->Look(), LOOK::HIGHLIGHTED);
}

// What is tested: the pointer resting on the hint's element shows the translated hint in white
// on the first line and keeps it up; leaving hides it in the same frame.
TEST_F(HubSmallWidgetsTest, TheHoverHintStaysWhileThePointerRestsAndGoesAtOnceWhenItLeaves)
{
    auto* hint = At<H::UIHoverInfo>("Hint");
    ASSERT_NE(hint, nullptr);
    Cindral::Dungeon::UI::HUDTextInfo* info = hint->TxtInfo();
    ASSERT_NE(info, nullptr);
    using LINE = Cindral::Dungeon::UI::HUDTextInfo::LINE;
    PointAt("Hint");
    EXPECT_EQ(info->Text(LINE::LINE_1), "Experience from missions buys a commander's next level");
    EXPECT_EQ(info->LineColor(LINE::LINE_1), kWhite);
    TickSeconds(*app, 3.0f);
    ASSERT_NE(info->LineObject(LINE::LINE_1), nullptr);
    EXPECT_TRUE(info->LineObject(LINE::LINE_1)->ActiveSelf()) << "held while the pointer rests";
    EXPECT_GT(info->LineObject(LINE::LINE_1)->GetTransform().LocalScale().x, 0.5f);

    PointAt(glm::vec2(1270.0f, 10.0f));
    EXPECT_FALSE(info->LineObject(LINE::LINE_1)->ActiveSelf());
}

// What is tested: a follower whose tagged camera is nowhere logs the tag with " not found" and
// follows with the main camera: it sits over the object at whole units and, once the object is
// twice as far from the camera as at start, at half scale.
TEST_F(HubSmallWidgetsTest, AFollowerWithoutItsCameraUsesTheMainOneAndScalesWithDistance)
{
    auto* follower = At<H::UIFollowWorldTarget>("Follower");
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(log.Count(LogType::Log, {"CameraCustomization not found"}), 1);
    ASSERT_EQ(follower->cameraAttached.Get(), Engine::Camera::Main());
    GameObject* beacon = Root("Beacon");
    ASSERT_NE(beacon, nullptr);
    const glm::vec3 eye = Engine::Camera::Main()->GetGameObject()->GetTransform().Position();
    const glm::vec3 start = beacon->GetTransform().Position();
    EXPECT_FLOAT_EQ(follower->distanceFromCamera, glm::distance(start, eye));

    Frames(1);
    const glm::vec3 at = follower->rectTransform.Get()->AnchoredPosition3D();
    EXPECT_EQ(at.x, std::round(at.x));
    EXPECT_EQ(at.y, std::round(at.y));
    EXPECT_GT(at.x, 0.0f) << "the beacon is right of the camera's axis";
    EXPECT_GT(at.y, 0.0f) << "and above it";
    EXPECT_FLOAT_EQ(follower->GetGameObject()->GetTransform().LocalScale().x, 1.0f);

    beacon->GetTransform().SetPosition(eye + (start - eye) * 2.0f);
    Frames(1);
    EXPECT_NEAR(follower->GetGameObject()->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(follower->rectTransform.Get()->AnchoredPosition3D().z, 0.0f);

    // At the camera's eye the scale stays a number; with no target the element stays put.
    beacon->GetTransform().SetPosition(eye);
    Frames(1);
    EXPECT_TRUE(std::isfinite(follower->GetGameObject()->GetTransform().LocalScale().x));
    GameObject::Destroy(beacon);
    Frames(1);
    follower->GetGameObject()->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(follower->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
}

// What is tested: in the ship's scene, with a camera of the tag under each of two roots (the
// second one inactive), the follower takes the one under the later root and logs nothing.
TEST_F(HubSmallWidgetsTest, TheFollowerTakesTheTaggedCameraOfTheLaterRoot)
{
    Engine::Scene* ship = app->Scenes().CreateScene(H::UIFollowWorldTarget::kShipScene);
    ASSERT_NE(ship, nullptr);
    std::vector<Engine::Camera*> cameras;
    for (const char* rootName : {"SectorTeam", "SectorCustomization"}) {
        GameObject* sector = ship->CreateGameObject(rootName);
        GameObject* rig = sector->CreateChild("Rig");
        GameObject* camera = rig->CreateChild("CameraCustomization");
        cameras.push_back(camera->AddComponent<Engine::Camera>());
        sector->CreateChild("CameraTeam")->AddComponent<Engine::Camera>();
    }
    cameras.back()->GetGameObject()->SetActive(false);
    GameObject* target = ship->CreateGameObject("Stand");
    target->GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    const int before = log.Count(LogType::Log, {"not found"});

    GameObject* element = Object("Follower")->Parent()->CreateChild("StandLabel");
    element->SetActive(false);
    element->AddComponent<Engine::RectTransform>();
    auto* follower = element->AddComponent<H::UIFollowWorldTarget>();
    follower->cameraTagName = "CameraCustomization";
    follower->targetPath = "Stand";
    element->SetActive(true);
    Frames(1);
    EXPECT_EQ(follower->cameraAttached.Get(), cameras.back());
    EXPECT_EQ(follower->target.Get(), target);
    EXPECT_EQ(log.Count(LogType::Log, {"not found"}), before);
}

// What is tested: the goal panel given Mission_Sethnar_01 twice holds one objective row, the
// translated title and the objective's name; the items are the offer's promised blueprint, ship
// skill and troop in that order, then the objective's currency (its own blueprint draw left
// out): the currency shows its amount, the blueprint no quantity but its blue background and its
// tile, the ship skill its tech background and the tier mark.
TEST_F(HubSmallWidgetsTest, TheGoalPanelListsThePromisedItemsThenTheObjectivesOwnRewards)
{
    auto* panel = At<H::UIStarholdRewardGoalPanel>("Goals/RewardGoalPanel");
    ASSERT_NE(panel, nullptr);
    auto promised = Pending("Mission_Sethnar_01");
    const auto axe = content.Named<H::Blueprint>("Blueprint_ArcRifle");
    const auto lens = content.Named<H::ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens");
    const auto troop = content.Named<H::TroopBlueprint>("TroopBlueprint_Brulgoth");
    ASSERT_TRUE(axe && lens && troop);
    promised->blueprintRewards = {axe};
    promised->shipSkillRewards = {lens};
    promised->troopBlueprintRewards = {troop};

    panel->Mission(promised->mission);
    panel->Mission(promised->mission);
    Frames(1);
    EXPECT_EQ(Rows(), 1) << "the old row is removed";
    EXPECT_EQ(panel->MissionTitle()->Text(), "Embers of Sethnar");
    auto* toggle = Object("Goals/RewardGoalPanel/Objectives")->GetComponentInChildren<Engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn()) << "not achieved outside its mission";
    auto* name = toggle->GetGameObject()->GetComponentInChildren<Engine::Label>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), "Recover the ember cores");

    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NE(dynamic_cast<H::MissionRewardBlueprint*>(items[0]->reward.get()), nullptr);
    EXPECT_NE(dynamic_cast<H::MissionRewardShipSkill*>(items[1]->reward.get()), nullptr);
    EXPECT_NE(dynamic_cast<H::MissionRewardTroop*>(items[2]->reward.get()), nullptr);
    EXPECT_NE(dynamic_cast<H::MissionRewardData*>(items[3]->reward.get()), nullptr);

    EXPECT_FALSE(Shown(items[0]->Quantity()->GetGameObject())) << "a blueprint shows no quantity";
    EXPECT_TRUE(Shown(items[0]->BlueprintBG()->GetGameObject()));
    EXPECT_FALSE(Shown(items[0]->ShipTechBG()->GetGameObject()));
    ASSERT_NE(items[0]->BlueprintTile(), nullptr);
    EXPECT_TRUE(Shown(items[0]->BlueprintTile()->GetGameObject()));
    EXPECT_EQ(items[0]->BlueprintTile()->Blueprint, axe);
    EXPECT_TRUE(Shown(items[1]->ShipTechBG()->GetGameObject()));
    EXPECT_TRUE(Shown(items[1]->TierIndicator()));
    EXPECT_EQ(items[1]->TierText()->Text(), "");
    EXPECT_TRUE(Shown(items[2]->TierIndicator()));
    EXPECT_FALSE(Shown(items[2]->ShipTechBG()->GetGameObject()));
    EXPECT_TRUE(Shown(items[3]->Quantity()->GetGameObject()));
    EXPECT_EQ(items[3]->Quantity()->Text(), "80");
    EXPECT_FALSE(Shown(items[3]->TierIndicator()));
    EXPECT_FALSE(Shown(items[3]->BlueprintBG()->GetGameObject()));
    EXPECT_FALSE(Shown(items[3]->BlueprintTile()->GetGameObject()));
}

// What is tested: the objective line is ticked exactly when its objective reports SUCCESS, and
// an empty entry of the objective's rewards is skipped, not shown.
TEST_F(HubSmallWidgetsTest, TheObjectiveIsTickedOnlyWhenAchievedAndEmptyRewardsAreSkipped)
{
    using STATE = H::ObjectiveCompleteSpecificsEvents::STATE;
    auto* panel = At<H::UIStarholdRewardGoalPanel>("Goals/RewardGoalPanel");
    ASSERT_NE(panel, nullptr);
    for (STATE state : {STATE::IN_PROGRESS, STATE::SUCCESS}) {
        SCOPED_TRACE(static_cast<int>(state));
        auto objective = std::make_shared<SetObjective>();
        objective->objectiveName = "Objectives/Sethnar_01_Embers";
        objective->state = state;
        auto mission = std::make_shared<H::Mission>();
        mission->missionName = "Missions/Mission_Sethnar_01";
        mission->primaryObjective = std::make_shared<H::MissionObjective>();
        mission->primaryObjective->completeSpecificsEvents = objective;
        auto currency = std::make_shared<H::MissionRewardData>();
        mission->primaryObjective->rewards = {nullptr, currency, nullptr};
        panel->Mission(mission);
        Frames(1);
        auto* toggle = Object("Goals/RewardGoalPanel/Objectives")->GetComponentInChildren<Engine::Toggle>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->IsOn(), state == STATE::SUCCESS);
        const auto items = Items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->reward, currency);
    }
}

// What is tested: an icon is shown at its native size fitted into 72 x 72 with its aspect kept:
// wider ones by their width first, taller ones by their height, small ones as they are; a
// reward without an icon hides it with a warning.
TEST_F(HubSmallWidgetsTest, ARewardIconIsFittedIntoSeventyTwoUnitsWithItsAspectKept)
{
    const struct {
        const char* picture;
        glm::vec2 native;
        glm::vec2 shown;
    } cases[] = {
        {"textures/Boot/CindralLogo.png", {512.0f, 256.0f}, {72.0f, 36.0f}},
        {"pictures/artbook/artbook1.png", {96.0f, 128.0f}, {54.0f, 72.0f}},
        {"pictures/portraits/archivist.png", {96.0f, 96.0f}, {72.0f, 72.0f}},
        {"pictures/ui/rewards/data.png", {48.0f, 48.0f}, {48.0f, 48.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        auto* item = Item(std::make_shared<PictureReward>(c.picture));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->Icon()->GetSprite(), nullptr);
        EXPECT_EQ(glm::vec2(item->Icon()->GetSprite()->rect.z, item->Icon()->GetSprite()->rect.w), c.native);
        const glm::vec2 size = Size(item->Icon()->GetGameObject());
        EXPECT_NEAR(size.x, c.shown.x, 1e-3f);
        EXPECT_NEAR(size.y, c.shown.y, 1e-3f);
        EXPECT_EQ(item->Quantity()->Text(), "3");
    }

    // A reward without an icon shows none and says so, naming the scene, object and field.
    auto* bare = Item(std::make_shared<PictureReward>(""));
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->Icon()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Warning, {"UIStarholdRewardItem", "TestHubWidgets", "'icon'"}), 1) << log.Text();
}

// What is tested: hovering a blueprint reward plays the weapon roll-over for a right-hand part,
// the object roll-over for another commander part (the mending kit's backpack part too) and
// nothing for a blueprint with no commander part; leaving plays nothing.
TEST_F(HubSmallWidgetsTest, HoveringABlueprintRewardPlaysTheRollOverOfItsKindOfPart)
{
    const struct {
        const char* blueprint;
        std::vector<std::string> sounds;
    } cases[] = {
        {"Blueprint_ArcRifle", {kWeaponRollOver}},
        {"Blueprint_QuillmondCrest", {kObjectRollOver}},
        {"Blueprint_WardenPack", {kObjectRollOver}},
        {"Blueprint_VeilBlade", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blueprint);
        auto* item = Item(std::make_shared<H::MissionRewardBlueprint>(content.Named<H::Blueprint>(c.blueprint)));
        ASSERT_NE(item, nullptr);
        TakeSounds();
        Engine::PointerEventData data;
        item->OnPointerEnter(data);
        item->OnPointerExit(data);
        EXPECT_EQ(TakeSounds(), c.sounds);
        GameObject::Destroy(item->GetGameObject());
        Frames(1);
    }
}

// What is tested: a reward with a description opens its popup on hover and closes it on exit;
// 0.1 s after Setup the popup has moved under the canvas, and destroying the item takes it too.
TEST_F(HubSmallWidgetsTest, TheDescriptionPopupMovesUnderTheCanvasAndGoesWithItsItem)
{
    auto* item = Item(std::make_shared<H::MissionRewardShipSkill>(content.Named<H::ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens")));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->hasDescription);
    Cindral::Dungeon::UI::UIPanel* popup = item->DescriptionPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(item->DescriptionText()->Text().empty());
    EXPECT_EQ(popup->GetGameObject()->Parent(), item->GetGameObject()) << "still in place before 0.1 s";
    TickSeconds(*app, 0.2f);
    EXPECT_EQ(popup->GetGameObject()->Parent(), root) << "under the canvas";

    Engine::PointerEventData data;
    item->OnPointerEnter(data);
    EXPECT_EQ(popup->state, Cindral::Dungeon::UI::UIPanel::STATE::OPEN);
    item->OnPointerExit(data);
    EXPECT_EQ(popup->state, Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);

    const Engine::ObjectRef<Cindral::Dungeon::UI::UIPanel> held(popup);
    GameObject::Destroy(item->GetGameObject());
    Frames(1);
    EXPECT_EQ(held.Get(), nullptr);
}

// What is tested: a commander's row shows its name, its life bar and its enabled portrait, the
// disabled one once it holds no health; the experience count-up shows each value from 10
// to 13, a step each 0.01 s, on a gauge scaled to 1000, and destroying the row stops it.
TEST_F(HubSmallWidgetsTest, ACommanderRowShowsItsStateAndCountsItsExperienceUp)
{
    auto* row = At<H::UIStarholdRewardForgewrightState>("Commander/RewardForgewrightState");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rectTransform, row->GetGameObject()->GetComponent<Engine::RectTransform>());
    for (const char* info : {"ForgewrightInfo_Ember"}) cindral->forgewrightInfos.push_back(content.Named<H::ForgewrightInfo>(info));
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "health gone" : "whole");
        auto commander = Commander();
        ASSERT_NE(commander, nullptr);
        // A record holding no health attribute at all: the hub's life (at least 1) hides it.
        if (dead) commander->attributes = Cindral::Dungeon::Data::AttributeModifierContainer();
        ASSERT_EQ(commander->GetMaxLife() < 1, dead);
        commander->level = 3;
        row->Forgewright(commander);
        const auto info = commander->GetInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(row->Name()->Text(), commander->GetName());
        EXPECT_EQ(row->LvlText()->Text(), "3");
        EXPECT_EQ(row->Portrait()->SpriteName(), dead ? info->avatarDisabled : info->avatarEnabled);
        ASSERT_NE(row->Life(), nullptr);
        EXPECT_EQ(row->Life()->HealthText()->Text(), std::to_string(commander->GetLife()));
    }

    std::vector<std::string> shown;
    row->StartXPEffect(10, 13);
    for (int frame = 0; frame < 8; ++frame) {
        const std::string text = row->XpText()->Text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13"}));
    EXPECT_FLOAT_EQ(row->Xp()->FillAmount(), 0.013f);
    EXPECT_FALSE(row->Counting());

    row->StartXPEffect(0, 500);
    Frames(2);
    EXPECT_TRUE(row->Counting());
    const int counted = std::stoi(row->XpText()->Text());
    const Engine::ObjectRef<Engine::Label> text(row->XpText());
    GameObject::Destroy(row->GetGameObject());
    Frames(3);
    EXPECT_EQ(text.Get(), nullptr);
    EXPECT_LT(counted, 500);
}

} // namespace
} // namespace HubSmallWidgetTests
