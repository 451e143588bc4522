#include "BattleRoadFixture.h"

#include "entities/AreaTriggerAll.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "helpers/SearchIAreaTriggerConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "framework/camera/CameraContainer.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "timelines/StepNodeSarcuophagusOpen.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace SarcophagusRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using MovePrepare = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

// Aldren three cells south of the room's crypt: a zone over cells (0, 15) and (1, 15) that opens
// the two coffins behind it, on (0, 17) and (2, 17), when the player's side walks in.
class SarcophagusRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{1, 12}, {5, 5}, {12, 14}, {14, 14}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        // The battle's start hands the grids to the battle, where the pointer's picking reads them.
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        GiveInterfaceHud({aldren});
        ListenToThePointer();
    }

    // A real mouse click at the screen point.
    void ClickAt(glm::vec2 at)
    {
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::MouseMoveTo(at));
        Tick();
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0, at);
        Tick(2);
    }
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen =
            Cindral::Dungeon::Battle::BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A key held down for the frames and let go, as a player holds a camera key.
    void HoldKey(Engine::KeyCode key, int frames)
    {
        const auto from = Engine::Time::FrameCount() + 1;
        app->Input().Script().Queue(from, Engine::DeviceEvent::Key(key, true));
        app->Input().Script().Queue(from + frames, Engine::DeviceEvent::Key(key, false));
        Tick(frames + 2);
    }
    // One notch of the mouse wheel over the world (up: nearer), then the zoom's own short time.
    void Wheel(float notches)
    {
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Wheel(notches));
        Tick(10);
    }
    // As a player looks at the crypt: the camera turned half round with the turn key (the coffins'
    // open side toward the view, Aldren behind what came out), zoomed in with the wheel, then
    // panned with the camera keys (a short hold at a time) until the point sits in the middle of
    // the view, above the skill bar (screen points count from the bottom-left corner). False when
    // the point never got there.
    bool FrameOn(glm::vec3 point)
    {
        const glm::vec2 middle(640.0f, 420.0f);
        for (int turn = 0; turn < 2; ++turn) {
            HoldKey(Engine::KeyCode::Q, 1);
            Tick(30);
        }
        PointAt(middle, false);
        for (int notch = 0; notch < 12; ++notch) Wheel(1.0f);
        for (int hold = 0; hold < 60; ++hold) {
            const glm::vec2 off = ScreenOf(point) - middle;
            if (std::abs(off.x) < 30.0f && std::abs(off.y) < 30.0f) return true;
            if (std::abs(off.x) >= std::abs(off.y)) {
                HoldKey(off.x < 0.0f ? Engine::KeyCode::A : Engine::KeyCode::D, 2);
            } else {
                HoldKey(off.y < 0.0f ? Engine::KeyCode::S : Engine::KeyCode::W, 2);
            }
        }
        return false;
    }
    // The enemy units standing on the cell.
    std::vector<std::string> EnemiesOn(const Cindral::Dungeon::Grids::GridNode* cell) const
    {
        std::vector<std::string> names;
        for (E::INodeControllable* unit : Cindral::Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(cindral)) {
            if (unit->GetGridNode() == cell) names.push_back(unit->Get()->GetGameObject()->Name());
        }
        return names;
    }
};

// What is tested: the crypt as a player meets it, the room started as the battle's launch starts it.
// Actions: at Aldren's control a click on cell (1, 15) inside the crypt's zone, then on Validate;
// then the camera's turn key twice, the mouse wheel and the camera keys.
// Expected: the walk into the zone opens both coffins, one unit comes out of each onto the cell
// in front of it and joins the turn order; the zone is spent; the walk ends on the clicked cell;
// battle-sarcophagus-headless.png written once the player has turned, zoomed and panned the view
// onto the crypt (the released units outside both opened coffins).
TEST_F(SarcophagusRoadTest, WalkingIntoTheCryptOpensBothCoffins)
{
    const auto coffins = Engine::GameObject::FindObjectsOfType<E::NodeSarcophagus>();
    ASSERT_EQ(coffins.size(), 2u) << "the room holds its two coffins";
    // The crypt's own zone, among the room's others.
    std::vector<E::AreaTriggerAll*> zones;
    for (E::AreaTriggerAll* found : Engine::GameObject::FindObjectsOfType<E::AreaTriggerAll>()) {
        if (found->GetGameObject()->GetTransform().Parent()->GetGameObject()->Name() == "CryptTrigger") zones.push_back(found);
    }
    ASSERT_EQ(zones.size(), 1u);
    for (const E::NodeSarcophagus* coffin : coffins) {
        ASSERT_NE(coffin->GetSpawnGridNode(), nullptr) << coffin->GetGameObject()->Name();
        EXPECT_TRUE(EnemiesOn(coffin->GetSpawnGridNode()).empty());
    }
    E::AreaTriggerAll* zone = zones.front();
    EXPECT_TRUE(Cindral::Config::SearchIAreaTriggerConstraints::CanBeTriggered(zone, aldren->GetPlayer()))
        << "the zone waits for the player's side";
    EXPECT_TRUE(zone->HasSomethingToTrigger()) << "the coffins are awake";
    const auto& zoneCells = zone->GetGridNodes();
    EXPECT_EQ(zoneCells.size(), 2u);
    EXPECT_NE(std::find(zoneCells.begin(), zoneCells.end(), At({1, 15})), zoneCells.end());
    const std::size_t order = turnManager->GetTurnEntities().size();

    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    const auto move = BlackboxManager::GetSubTask<MovePrepare>(false);
    ASSERT_NE(move, nullptr) << "the move aiming is Aldren's default state";
    Cindral::Dungeon::Grids::GridNode* goal = At({1, 15});
    ASSERT_TRUE(move->baseWalkableNodes.contains(goal)) << "the crypt is in Aldren's reach";
    ClickAt(ScreenOf(goal->Position()));
    Tick(10);
    ASSERT_EQ(move->selectedNode, goal);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown());
    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    lanes.Clear();
    ClickOn(*validate);

    ASSERT_TRUE(TickUntil([&] {
        return aldren->GetGridNode() == goal && lanes.Of<Cindral::Dungeon::Timelines::StepNodeSarcuophagusOpen>().size() >= 2 &&
               BlackboxManager::GetTimeline()->IsEmpty();
    }, 3000)) << "zone spent " << zone->GetIsTriggered() << ", openings "
                << lanes.Of<Cindral::Dungeon::Timelines::StepNodeSarcuophagusOpen>().size() << "; tasks " << BlackboxManager::LogTasks()
                << "\nlog: " << log.Text();
    Tick(30);
    // The player looks at what came out: the view turned, zoomed and panned onto the crypt.
    glm::vec3 crypt(0.0f);
    for (const E::NodeSarcophagus* coffin : coffins) crypt += coffin->GetTransform()->Position();
    EXPECT_TRUE(FrameOn(crypt / 2.0f)) << "the camera keys bring the crypt to the middle of the view";
    Capture("battle-sarcophagus-headless.png");

    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepNodeSarcuophagusOpen>().size(), 2u) << "each coffin opens once";
    for (const E::NodeSarcophagus* coffin : coffins) {
        EXPECT_EQ(EnemiesOn(coffin->GetSpawnGridNode()).size(), 1u) << "a unit stands before " << coffin->GetGameObject()->Name();
    }
    EXPECT_EQ(turnManager->GetTurnEntities().size(), order + 2) << "both released units join the order";
    EXPECT_TRUE(zone->GetIsTriggered()) << "the zone is spent";
}

} // namespace
} // namespace SarcophagusRoadTests
