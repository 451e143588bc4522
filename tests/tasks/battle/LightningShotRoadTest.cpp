#include "WeaponStageRoadFixture.h"

#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "platform/scene/GameObject.h"
#include "tasks/attacks/TaskSkillZephelRiflePrepare.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXLightningArc.h"
#include "vfx/VFXZephelRifleContainer.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace LightningShotRoadTests {
namespace {

using Cindral::Dungeon::Attacks::Tasks::TaskSkillZephelRiflePrepare;
using Cindral::Dungeon::Effects::VFXZephelRifleContainer;

// Aldren beside the room's west cognition pylon, which he collects from when his control comes
// (the rifle's shot costs a point), the drudge behind him; the two warriors six cells east, whose
// first turn's walk toward him leaves them in his rifle's reach. Aldren wears his model: its
// animations fire his weapons.
class LightningShotRoadTest : public WeaponStageRoadFixture {};

// What is tested: the Zephel rifle's bolt as the player fires it at Aldren's control.
// Actions: at Aldren's control a click on Zephel Rifle in his skill bar; once the aim shows, a
// click on warrior A and one on the validate button; photographed at the bolt.
// Expected: the rifle's shot charges at Aldren's muzzle, then its bolt springs stretched from the
// muzzle to the warrior and its hit plays there; battle-lightning-headless.png written; the turn
// goes on.
TEST_F(LightningShotRoadTest, AldrenFiresTheZephelRifleAtAWarrior)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Cindral::Dungeon::UI::IBtnEquipment* button = BarButton("Zephel Rifle");
    ASSERT_NE(button, nullptr) << "Aldren carries the Zephel rifle";
    ClickOn(*button->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<TaskSkillZephelRiflePrepare>(false) != nullptr; }, 120));
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const int health = warriorA->GetLife()->Get(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH);
    PointAt(ScreenOf(*warriorA), true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    auto* touch = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown()) << "the click aimed the rifle at warrior A";
    Brasswick::Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    ClickOn(*validate);

    VFXZephelRifleContainer* shot = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        for (auto* found : Brasswick::Engine::GameObject::FindObjectsOfType<VFXZephelRifleContainer>()) {
            if (found->GetArc() && found->GetArc()->IsPlaying()) shot = found;
        }
        return shot != nullptr;
    }, 900)) << "the rifle's bolt springs";
    const glm::vec3 muzzle = shot->GetGameObject()->GetTransform().Position();
    const glm::vec3 target = shot->GetHitExplosion()->GetGameObject()->GetTransform().Position();
    EXPECT_LT(glm::distance(glm::vec2(target.x, target.z), glm::vec2(warriorA->GetPosition().x, warriorA->GetPosition().z)), 0.5f)
        << "the hit on the warrior";
    EXPECT_NEAR(shot->GetArc()->GetGameObject()->GetTransform().LocalScale().z,
                glm::distance(muzzle, target) / Cindral::Dungeon::Effects::VFXLightningArc::kLength, 1e-3f)
        << "the bolt reaches from the muzzle to the warrior";
    Capture("battle-lightning-headless.png");
    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the shot";
    EXPECT_LT(warriorA->GetLife()->Get(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH), health) << "the warrior is hit";
}

} // namespace
} // namespace LightningShotRoadTests
