#include "WeaponStageRoadFixture.h"

#include "actions/ActionINodeSkillableInit.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "hub/SLOT.h"
#include "entities/Forgewright.h"
#include "entities/EntityLife.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/attacks/TaskSkillTalvicFlamerPrepare.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXProjectileContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ConeAndLineRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using Flamer = Cindral::Dungeon::Attacks::Tasks::TaskSkillTalvicFlamerPrepare;
using Line = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackLineThroughtTargetsPrepare;
using Flame = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Cindral::Dungeon::Effects::VFXProjectileContainer>;

// Aldren beside the room's west cognition pylon, which he collects from when his control
// comes, the drudge behind him; the two warriors six cells east, so that their first turn's
// four-cell walk toward him stops short of holding him in melee, both in the flamer's reach.
// Aldren wears his model and carries the workshop's Talvic flamer and Pyrelance, as the hub
// equips them.
class ConeAndLineRoadTest : public WeaponStageRoadFixture {
protected:
    void SetUp() override
    {
        WeaponStageRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        // The two items in his hands, and the skills they carry in his set, as the battle's
        // set-up of a unit's gear leaves them.
        using SLOT = Cindral::Hub::SLOT;
        for (const auto& [name, hand] : {std::pair{"Talvic Flamer", SLOT::WEAPON_LEFT}, std::pair{"Pyrelance", SLOT::WEAPON_RIGHT}}) {
            const auto asset = content.Named<Cindral::Dungeon::Data::Equipment>(name);
            ASSERT_NE(asset, nullptr) << name;
            auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(asset, false);
            item->GetInfo().Slot(hand);
            item->Initialize(aldren);
            aldren->GetEquipments().Add(item);
        }
        ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(std::make_shared<Cindral::Dungeon::Actions::ActionINodeSkillableInit>(aldren))));
        app->Tick();
    }

    static std::set<std::string> Names(const std::vector<std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableInfo>>& found)
    {
        std::set<std::string> names;
        for (const auto& info : found) names.insert(info->GetTarget()->Get()->GetGameObject()->Name());
        return names;
    }
    std::set<std::string> PreviewsShown() const
    {
        std::set<std::string> over;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            over.insert(entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()->GetNodeName());
        }
        return over;
    }
    std::string Where(const E::INode* unit) const
    {
        const auto* cell = unit ? unit->GetGridNode() : nullptr;
        if (!cell) return "nowhere";
        const glm::vec3 at = cell->Position();
        return "(" + std::to_string(std::lround(at.x - 15.5f)) + ", " + std::to_string(std::lround(at.z - 25.5f)) + ")";
    }
    int Cognition() const { return DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint; }
};

// What is tested: the Pyrelance's line and the Talvic flamer's cone and sweep as the player
// plays them at Aldren's first control, with the workshop's items in his hands, by the pointer
// alone.
// Actions: the warriors' first turn; at Aldren's control a click on the Pyrelance in his skill
//   bar, a click on warrior A (photographed), a click on the Pyrelance again to put it down; a
//   click on the flamer, a click between the warriors (photographed), a click on Confirm, the
//   flame photographed mid-sweep.
// Expected: the pylon beside Aldren gave the squad its cognition; the line runs from Aldren
//   through warrior A with A's preview; battle-line-aim-headless.png written; the cone holds
//   both warriors, each with its preview, its decal shown; battle-cone-aim-headless.png
//   written; the flame starts without waiting out its weapon's animation (Aldren's model raises
//   the event his flamer waits for) and burns the warriors; battle-cone-sweep-headless.png
//   written; the turn goes on.
TEST_F(ConeAndLineRoadTest, AldrenAimsThePyrelanceThenSweepsBothWarriorsWithTheFlamer)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    ASSERT_GE(Cognition(), 2) << "the pylon beside Aldren fills the squad's cognition";
    const std::string cells = "Aldren " + Where(aldren) + ", warrior A " + Where(warriorA) + ", warrior B " + Where(warriorB);

    Cindral::Dungeon::UI::IBtnEquipment* lance = BarButton("Pyrelance");
    Cindral::Dungeon::UI::IBtnEquipment* flamer = BarButton("Talvic Flamer");
    ASSERT_TRUE(lance && flamer) << "the items' weapons are on Aldren's skill bar";

    lanes.Clear();
    ClickOn(*lance->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Line>(false) != nullptr; }, 120)) << "the line aim; " << cells;
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    PointAt(ScreenOf(*warriorA), true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto line = BlackboxManager::GetSubTask<Line>(false);
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->GetTargetInfos().empty()) << "the click aimed the line at warrior A; " << cells;
    EXPECT_EQ(line->GetTargetInfos().front()->GetTarget(), static_cast<E::INodeDestroyable*>(warriorA));
    EXPECT_EQ(PreviewsShown().count("Warrior A"), 1u);
    Capture("battle-line-aim-headless.png");
    ClickOn(*lance->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Line>(false) == nullptr; }, 120)) << "the lance put down";
    ASSERT_TRUE(UntilControlOf(aldren));

    lanes.Clear();
    ClickOn(*flamer->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Flamer>(false) != nullptr; }, 120)) << "the cone aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    PointAt((ScreenOf(*warriorA) + ScreenOf(*warriorB)) * 0.5f, true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto cone = BlackboxManager::GetSubTask<Flamer>(false);
    ASSERT_NE(cone, nullptr);
    ASSERT_NE(cone->GetSearch(), nullptr);
    EXPECT_EQ(Names(cone->GetSearch()->GetTargets()), (std::set<std::string>{"Warrior A", "Warrior B"})) << cells;
    ASSERT_NE(cone->GetConeShape(), nullptr);
    EXPECT_TRUE(cone->GetConeShape()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PreviewsShown(), (std::set<std::string>{"Warrior A", "Warrior B"}));
    Capture("battle-cone-aim-headless.png");

    const int health = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown());
    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    lanes.Clear();
    lanes.DescribeProjectiles<Cindral::Dungeon::Effects::VFXProjectileContainer>();
    ClickOn(*validate);
    // The turn to the first edge, the weapon's raise and the half-second pause: well under the
    // ten seconds a wait for an animation event that never comes would give up after.
    ASSERT_TRUE(TickUntil([&] { return !lanes.Of<Flame>().empty(); }, 150)) << "the flame";
    Tick(40);
    ASSERT_FALSE(lanes.Of<Flame>().front().step->IsCompleted()) << "still sweeping";
    Capture("battle-cone-sweep-headless.png");
    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the sweep";
    EXPECT_LT(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH), health)
        << "the flame burnt the warriors";
}

} // namespace
} // namespace ConeAndLineRoadTests
