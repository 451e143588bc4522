#include "BattleRoadFixture.h"

#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierFence.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeBarrierWallFence.h"
#include "framework/camera/CameraContainer.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace BarrierRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using MovePrepare = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

// The shipped fight room with its laser barrier (one cell, (3, 8), in the west landing zone),
// starting on, and its barrier wall (two cells at (10..11, 11)), starting off; both switch by
// themselves from the first full turn on.
class BarrierRoadTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        ListenToThePointer();
    }

    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen =
            Cindral::Dungeon::Battle::BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void HoldKey(Engine::KeyCode key, int frames)
    {
        const auto from = Engine::Time::FrameCount() + 1;
        app->Input().Script().Queue(from, Engine::DeviceEvent::Key(key, true));
        app->Input().Script().Queue(from + frames, Engine::DeviceEvent::Key(key, false));
        Tick(frames + 2);
    }
    void Wheel(float notches)
    {
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Wheel(notches));
        Tick(10);
    }
    // As a player looks at a spot: zoomed in with the wheel, then panned with the camera keys
    // until the point sits in the middle of the view, above the skill bar. False when it never
    // got there (the room's camera bounds may hold the view back).
    bool FrameOn(glm::vec3 point, int notches)
    {
        const glm::vec2 middle(640.0f, 420.0f);
        PointAt(middle, false);
        for (int notch = 0; notch < notches; ++notch) Wheel(1.0f);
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
    static bool Lit(const E::NodeBarrierFence* fence)
    {
        const auto* particles = fence ? fence->particle.Get() : nullptr;
        return particles && particles->GetGameObject()->ActiveInHierarchy() && particles->IsEmitting();
    }
};

// What is tested: the room's barrier and wall as a player meets them when the battle starts: the
// barrier's lasers stretched between its lit fences and its cell closed to the move aim; the wall
// folded away and dark, its cells open, until its cycle raises it.
// Actions: start the turn loop; at Aldren's control zoom and pan the view onto the barrier.
// Expected: the barrier on, its lasers at full length, its fences sparking; the wall off, its
// obstacle hidden; both started their cycle in the first full turn; the barrier's cell is not one
// Aldren can walk to, the wall's are; battle-barrier-headless.png written.
TEST_F(BarrierRoadTest, TheRoomsBarrierStandsLitAcrossItsLineWhenTheBattleStarts)
{
    const auto barriers = Engine::GameObject::FindObjectsOfType<E::NodeBarrier>();
    const auto walls = Engine::GameObject::FindObjectsOfType<E::NodeBarrierWall>();
    ASSERT_EQ(barriers.size(), 1u);
    ASSERT_EQ(walls.size(), 1u);
    E::NodeBarrier* barrier = barriers.front();
    E::NodeBarrierWall* wall = walls.front();

    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Tick(30);

    EXPECT_TRUE(barrier->GetNodeBarrierData()->isEnable);
    EXPECT_FALSE(wall->GetNodeBarrierWallData()->isEnable);
    EXPECT_EQ(barrier->GetNodeBarrierData()->nbTurnWhenLastEnable, 1) << "the first full turn started its cycle";
    EXPECT_EQ(wall->GetNodeBarrierWallData()->nbTurnWhenLastEnable, 1);
    EXPECT_FLOAT_EQ(barrier->GetContainerLaser()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(wall->GetContainerLaser()->GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(Lit(barrier->GetLeftFence()) && Lit(barrier->GetRightFence()));
    EXPECT_FALSE(Lit(wall->GetLeftFence()) || Lit(wall->GetRightFence()));
    ASSERT_NE(wall->GetWallObstacle(), nullptr);
    EXPECT_FALSE(wall->GetWallObstacle()->ActiveInHierarchy());

    const auto move = BlackboxManager::GetSubTask<MovePrepare>(false);
    ASSERT_NE(move, nullptr) << "the move aiming is Aldren's default state";
    EXPECT_FALSE(At({3, 8})->Walkable());
    EXPECT_FALSE(move->baseWalkableNodes.contains(At({3, 8})));
    for (const Cell& cell : std::vector<Cell>{{10, 11}, {11, 11}}) {
        SCOPED_TRACE(testing::Message() << "(" << cell.first << ", " << cell.second << ")");
        EXPECT_TRUE(At(cell)->Walkable());
    }

    // The room's camera bounds may stop the pan short of the middle; the barrier is in view.
    FrameOn(barrier->GetTransform()->Position(), 12);
    const glm::vec2 shown = ScreenOf(barrier->GetTransform()->Position());
    EXPECT_TRUE(shown.x > 200.0f && shown.x < 1080.0f && shown.y > 200.0f && shown.y < 620.0f) << shown.x << ", " << shown.y;
    Capture("battle-barrier-headless.png");
}

} // namespace
} // namespace BarrierRoadTests
