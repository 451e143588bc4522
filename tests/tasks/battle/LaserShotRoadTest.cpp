#include "WeaponStageRoadFixture.h"

#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXScorvaneBlasterContainer.h"
#include "vfx/VFXSustainedLaser.h"

#include <gtest/gtest.h>

namespace LaserShotRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using Blaster = Cindral::Dungeon::Effects::VFXScorvaneBlasterContainer;
using BlasterShot = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Blaster>;

// Aldren beside the room's west cognition pylon, which he collects from when his control comes,
// the drudge behind him; the two warriors six cells east, whose first turn's walk toward him
// brings them inside the blaster's reach. Aldren wears his model, whose animations fire his
// weapons, and carries the heat-ray blaster his shipped definition gives him.
class LaserShotRoadTest : public WeaponStageRoadFixture {};

// What is tested: the heat-ray blaster's beam as the player fires it at Aldren's control, by
// the pointer alone.
// Actions: the warriors' first turn; at Aldren's control a click on the Scorvane Blaster in his
//   skill bar, a click on warrior A (and on Confirm when the aim asks for it); the beam
//   photographed while it holds.
// Expected: the blaster's shot plays from Aldren's muzzle toward warrior A, its beam stretched
//   to A and live (battle-laser-headless.png written); warrior A is hurt; the turn goes on.
TEST_F(LaserShotRoadTest, AldrenBurnsAWarriorWithTheScorvaneBlaster)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Cindral::Dungeon::UI::IBtnEquipment* blaster = BarButton("Scorvane Blaster");
    ASSERT_NE(blaster, nullptr) << "the blaster is on Aldren's skill bar";
    const int health = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH);

    lanes.Clear();
    lanes.DescribeProjectiles<Blaster>();
    ClickOn(*blaster->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    // A player's pause before the next click: the aim's touch buttons settle into their places
    // (just shown, they stand at the screen's centre until the layout has placed them).
    Tick(5);
    PointAt(ScreenOf(*warriorA), true);
    Tick(5);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    if (lanes.Of<BlasterShot>().empty() && touch && touch->IsValidateShown()) {
        Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
        ASSERT_NE(validate, nullptr);
        ClickOn(*validate);
    }
    ASSERT_TRUE(TickUntil([&] { return !lanes.Of<BlasterShot>().empty(); }, 300)) << "the blaster fires";
    BlasterShot* step = lanes.Of<BlasterShot>().front().As<BlasterShot>();
    ASSERT_NE(step, nullptr);
    const Engine::ObjectRef<Blaster> shot(step->GetVfx());
    ASSERT_TRUE(shot) << "the shot is made from its shipped template";
    ASSERT_TRUE(TickUntil([&] { return shot && shot->laser && shot->laser->IsPlaying(); }, 300)) << "the beam springs";
    const Cindral::Dungeon::Effects::VFXSustainedLaser* beam = shot->laser.Get();
    const glm::vec3 from = beam->GetGameObject()->GetTransform().Position();
    const float reach = glm::distance(from, beam->destination);
    EXPECT_NEAR(beam->GetGameObject()->GetTransform().LocalScale().z, reach / 10.14f, 1e-3f) << "stretched to its target";
    EXPECT_LT(glm::distance(beam->destination, warriorA->GetCenterPosition()), 1.5f) << "aimed at warrior A";
    Capture("battle-laser-headless.png");
    ASSERT_TRUE(shot) << "the beam still holds";

    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the shot";
    EXPECT_LT(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH), health) << "the beam burnt warrior A";
}

} // namespace
} // namespace LaserShotRoadTests
