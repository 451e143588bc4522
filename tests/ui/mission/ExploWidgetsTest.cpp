#include "MissionUIFixture.h"

#include "framework/UI/Buttons/UiButton.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "support/LogCapture.h"
#include "tasks/events/DungeonEvent.h"
#include "framework/rendering/Engine3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "ui/UIPanel.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIExploCanticle.h"
#include "ui/mission/UIExploInitiative.h"
#include "ui/mission/UIExploTeamIndicator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace MissionUITests {
namespace {

using Cindral::Dungeon::UI::HUDTextInfo;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UICanticleOpen;
using Cindral::Dungeon::UI::UIExploCanticle;
using Cindral::Dungeon::UI::UIExploInitiative;
using Cindral::Dungeon::UI::UIExploTeamIndicator;
using Cindral::Dungeon::UI::UIPanel;
using Cindral::Dungeon::UI::UIStateButton;

// Counts the bus's canticle window requests.
struct OpenListener {
    int opened = 0;
    OpenListener() { InputEvents::OnCanticleOpenTriggered.Listen({this, &OpenListener::Open}); }
    ~OpenListener() { InputEvents::OnCanticleOpenTriggered.Unlisten({this, &OpenListener::Open}); }
    OpenListener(const OpenListener&) = delete;
    OpenListener& operator=(const OpenListener&) = delete;
    void Open() { ++opened; }
};

// The small exploration widgets of the shipped mission interface, with the mouse.
class ExploWidgetsTest : public MissionUITest {
protected:
    ExploWidgetsTest() { ControllerManager::SetOverrideControllerType(ControllerType::MOUSE); }
    static void Press(UIStateButton& button)
    {
        Engine::PointerEventData pointer;
        button.OnPointerEnter(pointer);
        button.OnPointerDown(pointer);
        button.OnPointerUp(pointer);
        button.OnPointerClick(pointer);
    }
};

// What is tested: both canticle buttons by the number of canticles left.
// Actions: refresh each with 0, press it, refresh with 1, press it; hover the exploration one.
// Expected: "0" and disabled (the battle one forced into DISABLED, the exploration one DISABLE),
// no request; "1", the forcing cleared (NORMAL), one request each; the hover names the button on
// its floating label in white, the exit hides it.
TEST_F(ExploWidgetsTest, CanticleButtonsShowTheCountAndOpenOnlyWithCanticlesLeft)
{
    using Brasswick::UI::UiButton;
    auto* battle = UIManager::GetUI<UICanticleOpen>();
    auto* explo = UIManager::GetUI<UIExploCanticle>();
    ASSERT_TRUE(battle && explo);
    EXPECT_FALSE(battle->GetGameObject()->ActiveSelf()) << "hidden until the control bar shows it";
    battle->GetGameObject()->SetActive(true);
    ASSERT_NE(battle->RefButton(), nullptr);
    UIStateButton* state = explo->Button();
    ASSERT_NE(state, nullptr);
    OpenListener bus;
    Engine::PointerEventData pointer;

    battle->Refresh(0);
    explo->Refresh(0);
    EXPECT_EQ(battle->Label()->Text(), "0");
    EXPECT_EQ(battle->RefButton()->GetState(), UiButton::STATE::DISABLED);
    EXPECT_TRUE(battle->RefButton()->IsOverridedState());
    EXPECT_TRUE(explo->IsShown());
    EXPECT_EQ(state->GetState(), UIStateButton::STATE::DISABLE);
    battle->OnPointerClick(pointer);
    Press(*state);
    EXPECT_EQ(bus.opened, 0);

    battle->Refresh(1);
    explo->Refresh(1);
    EXPECT_EQ(battle->Label()->Text(), "1");
    EXPECT_FALSE(battle->RefButton()->IsOverridedState());
    EXPECT_EQ(state->GetState(), UIStateButton::STATE::NORMAL);
    battle->OnPointerClick(pointer);
    EXPECT_EQ(bus.opened, 1);
    Press(*state);
    EXPECT_EQ(bus.opened, 2);

    HUDTextInfo* label = explo->TextInfo();
    ASSERT_NE(label, nullptr);
    state->OnPointerEnter(pointer);
    EXPECT_EQ(label->Text(HUDTextInfo::LINE_1), "Canticles");
    EXPECT_EQ(label->LineColor(HUDTextInfo::LINE_1), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(label->LineObject(HUDTextInfo::LINE_1)->ActiveInHierarchy());
    state->OnPointerExit(pointer);
    EXPECT_FALSE(label->LineObject(HUDTextInfo::LINE_1)->ActiveInHierarchy());
}

// What is tested: the initiative needle's angle per value and its eased turn.
// Actions: per row, refresh with the value and let 2 s pass; then from -45 ask for -1 and look
// early in the turn; hover the gauge.
// Expected: -78, -45, -6, -45 degrees; the in-out back ease first swings the needle away from its
// goal; the hover names the gauge.
TEST_F(ExploWidgetsTest, TheInitiativeNeedleTurnsToItsAngleWithABackEase)
{
    auto* gauge = UIManager::GetUI<UIExploInitiative>();
    ASSERT_NE(gauge, nullptr);
    const struct {
        int value;
        float angle;
    } rows[] = {{-1, -78.0f}, {0, -45.0f}, {1, -6.0f}, {2, -45.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        gauge->Refresh(row.value);
        EXPECT_TRUE(gauge->IsShown());
        Seconds(2.05f);
        EXPECT_NEAR(gauge->NeedleAngle(), row.angle, 0.01f);
    }
    gauge->Refresh(-1);
    Seconds(0.2f);
    EXPECT_GT(gauge->NeedleAngle(), -45.0f) << "the back ease starts by swinging away";
    Seconds(0.8f);
    EXPECT_LT(gauge->NeedleAngle(), -45.0f);
    EXPECT_GT(gauge->NeedleAngle(), -78.0f);
    Seconds(1.1f);
    EXPECT_NEAR(gauge->NeedleAngle(), -78.0f, 0.01f);

    HUDTextInfo* label = gauge->TextInfo();
    ASSERT_NE(label, nullptr);
    Engine::PointerEventData pointer;
    gauge->OnPointerEnter(pointer);
    EXPECT_EQ(label->Text(HUDTextInfo::LINE_1), "Initiative");
    gauge->OnPointerExit(pointer);
    EXPECT_FALSE(label->LineObject(HUDTextInfo::LINE_1)->ActiveInHierarchy());
}

// The squad indicator over the shipped camera rig and a bare map.
class SquadIndicatorTest : public ExploWidgetsTest {
protected:
    using DungeonManager = Cindral::Dungeon::Exploration::DungeonManager;
    using Pointer = Cindral::Dungeon::Exploration::NodeDungeonPointer;

    SquadIndicatorTest()
    {
        Engine::GameObject* rig = app.Scenes().Instantiate("Camera/Engine3DRoot");
        EXPECT_NE(rig, nullptr);
        Frames(1);
        const auto views = Engine::GameObject::FindObjectsOfType<Brasswick::Rendering::Engine3D>();
        EXPECT_EQ(views.size(), 1u);
        if (!views.empty()) Cindral::Dungeon::Battle::BattleManager::engine3D = views.front();
        Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(20.0f, 20.0f, 0.0f));
        DungeonManager::map = std::make_unique<Cindral::Dungeon::Exploration::Map>(nullptr, bounds, scene);
        indicator = UIManager::GetUI<UIExploTeamIndicator>();
        EXPECT_NE(indicator, nullptr);
    }
    ~SquadIndicatorTest() override
    {
        DungeonManager::mission = nullptr;
        DungeonManager::map.reset();
        Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
    }
    // The ground point under the screen's centre.
    static glm::vec3 Centre()
    {
        Engine::Camera* camera = Cindral::Dungeon::Battle::BattleManager::engine3D->MainCamera();
        const Engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }
    Pointer* Marker(const char* name, glm::vec3 at)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->GetTransform().SetPosition(at);
        auto* marker = object->AddComponent<Pointer>();
        DungeonManager::map->AddCindralPointer(marker);
        return marker;
    }
    UIPanel& Arrow() { return *indicator->Indicator(); }
    glm::vec2 ArrowAt() { return Arrow().RectTransform()->AnchoredPosition(); }

    UIExploTeamIndicator* indicator = nullptr;
};

// What is tested: the arrow points at the squad markers still standing.
// Actions: one marker 10 away from the screen's centre: note the arrow; add a second 20 away:
// note it; destroy the second; then stand a lone marker on the centre; then none.
// Expected: open towards the first marker, elsewhere with both, back where the first alone put
// it once the second is destroyed (not pulled towards the origin); closed on the centre and with
// no marker.
TEST_F(SquadIndicatorTest, TheArrowPointsAtTheMarkersStillStanding)
{
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(indicator->Indicator(), nullptr);
    const glm::vec3 centre = Centre();
    Pointer* first = Marker("First", centre + glm::vec3(10.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(Arrow().GetState(), UIPanel::STATE::OPEN);
    const glm::vec2 alone = ArrowAt();

    Pointer* second = Marker("Second", centre + glm::vec3(0.0f, 0.0f, 20.0f));
    Frames(2);
    const glm::vec2 both = ArrowAt();
    EXPECT_GT(glm::length(both - alone), 1.0f);
    Engine::GameObject::Destroy(second->GetGameObject());
    Frames(3);
    EXPECT_EQ(Arrow().GetState(), UIPanel::STATE::OPEN);
    EXPECT_NEAR(ArrowAt().x, alone.x, 0.01f);
    EXPECT_NEAR(ArrowAt().y, alone.y, 0.01f);

    first->GetGameObject()->GetTransform().SetPosition(centre + glm::vec3(0.5f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(Arrow().GetState(), UIPanel::STATE::CLOSE) << "within distanceFromCenter";
    first->GetGameObject()->GetTransform().SetPosition(centre + glm::vec3(10.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(Arrow().GetState(), UIPanel::STATE::OPEN);
    DungeonManager::map->RemoveCindralPointer(first);
    Frames(2);
    EXPECT_EQ(Arrow().GetState(), UIPanel::STATE::CLOSE) << "no squad";
}

// What is tested: objective markers for events the map never placed.
// Actions: run the first Morkhal mission over a map without its events and take in the events.
// Expected: one warning naming each objective event, no marker, and the indicator goes on.
TEST_F(SquadIndicatorTest, AnObjectiveEventWithoutANodeIsNamedAndSkipped)
{
    ASSERT_NE(indicator, nullptr);
    DungeonManager::mission = content.Named<Cindral::Hub::Mission>("Mission_Morkhal_01");
    ASSERT_TRUE(DungeonManager::mission && DungeonManager::mission->primaryObjective);
    const auto& events = DungeonManager::mission->primaryObjective->GetEvents();
    ASSERT_FALSE(events.empty());
    LogCapture log;
    indicator->InjectEvents();
    Frames(2);
    EXPECT_TRUE(indicator->EventsIndicator().empty());
    for (const auto& event : events) {
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UIExploTeamIndicator", event->name}), 1) << event->name;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning), static_cast<int>(events.size()));
    EXPECT_EQ(indicator->Injections(), 1);
}

// What is tested: an objective marker closes once its event ends, the others stay.
// Actions: the first Morkhal mission over a map whose one room holds a node of each objective
// event; take the events in, then end the first node.
// Expected: one open marker per event; a frame after the first node ends its marker closes, the
// others stay open.
TEST_F(SquadIndicatorTest, AnObjectiveMarkerClosesWhenItsEventEnds)
{
    ASSERT_NE(indicator, nullptr);
    DungeonManager::mission = content.Named<Cindral::Hub::Mission>("Mission_Morkhal_01");
    ASSERT_TRUE(DungeonManager::mission && DungeonManager::mission->primaryObjective);
    const auto& events = DungeonManager::mission->primaryObjective->GetEvents();
    ASSERT_GE(events.size(), 1u);
    auto* room = DungeonManager::map->SetupRoom(10.0f, 20.0f, nullptr);
    ASSERT_TRUE(room && room->GetRoomTileData());
    std::vector<Cindral::Dungeon::Exploration::NodeDungeonEventDefault*> nodes;
    for (const auto& event : events) {
        Engine::GameObject* object = app.Scenes().Instantiate("Events/DungeonEventDefault");
        ASSERT_NE(object, nullptr);
        auto* node = object->GetComponent<Cindral::Dungeon::Exploration::NodeDungeonEventDefault>();
        ASSERT_NE(node, nullptr);
        node->Setup(event, {}, {0.0f, 0.0f}, nullptr);
        nodes.push_back(node);
        room->GetRoomTileData()->nodeEvents.push_back(node);
    }
    indicator->InjectEvents();
    Frames(2);
    const auto& markers = indicator->EventsIndicator();
    ASSERT_EQ(markers.size(), events.size());
    for (const auto& marker : markers) {
        ASSERT_NE(marker.indicator.Get(), nullptr);
        EXPECT_NE(marker.indicator.Get()->GetState(), UIPanel::STATE::CLOSE);
    }
    nodes.front()->SetIsEnded(true);
    Frames(2);
    EXPECT_EQ(markers.front().indicator.Get()->GetState(), UIPanel::STATE::CLOSE);
    for (std::size_t i = 1; i < markers.size(); ++i) EXPECT_NE(markers[i].indicator.Get()->GetState(), UIPanel::STATE::CLOSE) << i;
    room->GetRoomTileData()->nodeEvents.clear();
}

} // namespace
} // namespace MissionUITests
