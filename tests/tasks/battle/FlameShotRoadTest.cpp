#include "WeaponStageRoadFixture.h"

#include "actions/ActionINodeSkillableInit.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "hub/SLOT.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXProjectileContainer.h"
#include "vfx/VFXTalvicFlammerContainer.h"
#include "vfx/VFXTalvicFlammerFlammer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace FlameShotRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using Flamer = Cindral::Dungeon::Effects::VFXTalvicFlammerContainer;
using Sweep = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Cindral::Dungeon::Effects::VFXProjectileContainer>;

// Aldren beside the room's west cognition pylon, which he collects from when his control comes,
// the drudge behind him; the two warriors six cells east, whose first turn's walk toward him
// brings them inside the flamer's cone. Aldren wears his model, whose animations fire his
// weapons, and carries the workshop's Talvic flamer in his left hand, as the hub equips it.
class FlameShotRoadTest : public WeaponStageRoadFixture {
protected:
    void SetUp() override
    {
        WeaponStageRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        // The item in his hand, and the skill it carries in his set, as the battle's set-up of a
        // unit's gear leaves them.
        const auto asset = content.Named<Cindral::Dungeon::Data::Equipment>("Talvic Flamer");
        ASSERT_NE(asset, nullptr);
        auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(asset, false);
        item->GetInfo().Slot(Cindral::Hub::SLOT::WEAPON_LEFT);
        item->Initialize(aldren);
        aldren->GetEquipments().Add(item);
        ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(std::make_shared<Cindral::Dungeon::Actions::ActionINodeSkillableInit>(aldren))));
        app->Tick();
    }
};

// What is tested: the Talvic flamer's jet as the player sweeps it at Aldren's control, by the
// pointer alone.
// Actions: the warriors' first turn; at Aldren's control a click on the Talvic Flamer in his
//   skill bar, a click on warrior A, a click on Confirm; the jet photographed mid-sweep.
// Expected: the sweep plays the flamer's shipped jet from Aldren's muzzle: burning, its far cone
//   shown at the cone's reach, stretched to it, bent while Aldren turns (battle-flamer-headless.png
//   written); when the sweep ends the jet dies away and leaves; the warriors are burnt; the turn
//   goes on.
TEST_F(FlameShotRoadTest, AldrenSweepsTheWarriorsWithTheTalvicFlamer)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Cindral::Dungeon::UI::IBtnEquipment* button = BarButton("Talvic Flamer");
    ASSERT_NE(button, nullptr) << "the flamer is on Aldren's skill bar";
    const int health = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH);

    lanes.Clear();
    lanes.DescribeProjectiles<Cindral::Dungeon::Effects::VFXProjectileContainer>();
    ClickOn(*button->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    PointAt(ScreenOf(*warriorA), true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown()) << "the cone waits for its confirmation";
    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    ClickOn(*validate);
    ASSERT_TRUE(TickUntil([&] { return !lanes.Of<Sweep>().empty(); }, 300)) << "the flame";
    Sweep* step = lanes.Of<Sweep>().front().As<Sweep>();
    ASSERT_NE(step, nullptr);
    const Engine::ObjectRef<Flamer> flame(dynamic_cast<Flamer*>(step->GetVfx()));
    ASSERT_TRUE(flame) << "the sweep plays the flamer's shipped jet";
    ASSERT_TRUE(TickUntil([&] { return flame && flame->IsBurning(); }, 300)) << "the jet burns";
    // Mid-sweep, while Aldren turns: the jet bends with him.
    float bend = 0.0f;
    for (int frame = 0; frame < 40 && flame && flame->IsBurning(); ++frame) {
        Tick();
        bend = std::max(bend, std::abs(flame->flammer->velocityY));
    }
    ASSERT_TRUE(flame && flame->IsBurning()) << "still sweeping";
    const Cindral::Dungeon::Effects::VFXTalvicFlammerFlammer& jet = *flame->flammer;
    const glm::vec3 from = jet.GetGameObject()->GetTransform().Position();
    EXPECT_NEAR(jet.GetGameObject()->GetTransform().LocalScale().z, glm::distance(from, jet.destination) / 7.45f, 1e-3f)
        << "stretched to the cone's reach";
    ASSERT_TRUE(jet.rescaleConePivot);
    EXPECT_TRUE(jet.rescaleConePivot->ActiveSelf()) << "the far cone is shown";
    EXPECT_GT(bend, 0.0f) << "the jet bends while Aldren turns";
    EXPECT_FALSE(step->IsCompleted()) << "the flame never completes by itself";
    Capture("battle-flamer-headless.png");

    ASSERT_TRUE(TickUntil([&] { return !flame; }, 600)) << "the jet dies away after the sweep and leaves";
    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the sweep";
    EXPECT_LT(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH), health)
        << "the flame burnt the warriors";
}

} // namespace
} // namespace FlameShotRoadTests
