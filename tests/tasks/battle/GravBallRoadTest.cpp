#include "WeaponStageRoadFixture.h"

#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXBallBullet.h"
#include "vfx/VFXHeavyGravCannonContainer.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace GravBallRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using Cannon = Cindral::Dungeon::Effects::VFXHeavyGravCannonContainer;
using CannonShot = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Cannon>;

// Aldren beside the room's west cognition pylon, the drudge behind him; the two warriors six
// cells east, whose first turn's walk toward him brings them inside the cannon's reach. Aldren
// wears his model, whose animations fire his weapons, and carries the heavy grav cannon his
// shipped definition gives him.
class GravBallRoadTest : public WeaponStageRoadFixture {};

// What is tested: the heavy grav cannon's ball as the player fires it at Aldren's control, by
// the pointer alone.
// Actions: the warriors' first turn; at Aldren's control a click on the Heavy Grav Cannon in his
//   skill bar, a click on warrior A (and on Confirm when the aim asks for it); the ball
//   photographed in its flight.
// Expected: the cannon's shot plays from Aldren's muzzle toward warrior A; its ball leaves after
//   the charge and is photographed grown and in flight (battle-gravball-headless.png written);
//   warrior A is hurt; the turn goes on.
TEST_F(GravBallRoadTest, AldrenFiresTheHeavyGravCannonAtAWarrior)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Cindral::Dungeon::UI::IBtnEquipment* cannon = BarButton("Heavy Grav Cannon");
    ASSERT_NE(cannon, nullptr) << "the cannon is on Aldren's skill bar";
    const int health = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH);

    lanes.Clear();
    lanes.DescribeProjectiles<Cannon>();
    ClickOn(*cannon->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    // A player's pause before the next click: the aim's touch buttons settle into their places
    // (just shown, they stand at the screen's centre until the layout has placed them).
    Tick(5);
    PointAt(ScreenOf(*warriorA), true);
    Tick(5);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    if (lanes.Of<CannonShot>().empty() && touch && touch->IsValidateShown()) {
        Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
        ASSERT_NE(validate, nullptr);
        ClickOn(*validate);
    }
    ASSERT_TRUE(TickUntil([&] { return !lanes.Of<CannonShot>().empty(); }, 300)) << "the cannon fires";
    CannonShot* step = lanes.Of<CannonShot>().front().As<CannonShot>();
    ASSERT_NE(step, nullptr);
    const Engine::ObjectRef<Cannon> shot(step->GetVfx());
    ASSERT_TRUE(shot) << "the shot is made from its shipped template";
    const Engine::ObjectRef<Cindral::Dungeon::Effects::VFXBallBullet> ball(shot->bullet1.Get());
    ASSERT_TRUE(ball);
    bool arrived = false;
    shot->OnDestinationReached.Add([&] { arrived = true; });
    ASSERT_TRUE(TickUntil([&] { return shot && shot->barrel && shot->barrel->PlayCount() > 0; }, 300)) << "the cannon charges";
    EXPECT_EQ(ball->PlayCount(), 0) << "the ball waits for the charge";
    EXPECT_LT(glm::distance(ball->destination, warriorA->GetCenterPosition()), 1.5f) << "aimed at warrior A";
    // The photograph is taken 15 frames on: a little after the ball leaves at 1.1 s.
    Tick(22);
    Capture("battle-gravball-headless.png");
    ASSERT_TRUE(ball) << "the ball still flies";
    EXPECT_GT(ball->PlayCount(), 0) << "the ball has left";
    EXPECT_FALSE(arrived) << "photographed before it lands";
    EXPECT_NEAR(ball->GetGameObject()->GetTransform().LocalScale().x, 0.23f, 1e-3f) << "grown";

    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the shot";
    EXPECT_TRUE(arrived);
    EXPECT_LT(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH), health) << "the blast hurt warrior A";
}

} // namespace
} // namespace GravBallRoadTests
