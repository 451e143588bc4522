// The repair action: the healed pools, the repair event and what the player sees of it.

#include "actions/LifeActionFixture.h"
#include "support/LogCapture.h"

#include "actions/ActionINodeDestroyableRepairCindra.h"
#include "entities/NodeVexilWarrior.h"

#include <gtest/gtest.h>

namespace BattleActionTests {
namespace {

using namespace Actions;

using RepairActionTest = LifeActionFixture;

// What is tested: a repair on the commander and on an enemy, by heal type and draw.
// Actions: damage the unit's pools, repair it with the row's clamped heal (the raw points are
// larger: the clamped ones count), the row's draws queued.
// Expected: each pool healed by its clamped points; the event once with the unit and the heal;
// the total on the heal type's line for 2 s, the bars after the heal, and the commander's
// remark as line 2 only on draw 0; an enemy draws nothing.
TEST_F(RepairActionTest, ARepairHealsTheClampedPointsAndShowsTheTotal)
{
    struct Row {
        const char* what;
        bool onCommander;
        DAMAGE_TYPE type;
        int health;
        int physical;
        std::vector<QueuedRandom::Want> draws;
        std::string text;
        bool remark;
    };
    const std::vector<Row> rows{
        {"commander, health heal, remark", true, DAMAGE_TYPE::HEALTH, 2, 1, {{2, 0}, {1, 0}}, "health: +3 repaired", true},
        {"commander, physical heal, no remark", true, DAMAGE_TYPE::HEALTH_PHYSICAL, 0, 2, {{2, 1}}, "physical: +2 repaired", false},
        {"enemy, energetic heal", false, DAMAGE_TYPE::HEALTH_ENERGETIC, 1, 0, {}, "energetic: +1 repaired", false},
        {"enemy, nothing healed", false, DAMAGE_TYPE::NONE, 0, 0, {}, "1: +0 repaired (1, 1, 1, 1)", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Entities::INodeDestroyable* unit = row.onCommander ? static_cast<Entities::INodeDestroyable*>(commander) : warrior;
        Entities::EntityLife& life = *unit->GetLife();
        life.SetMax(TYPE::HEALTH, 10);
        life.Set(TYPE::HEALTH, 4);
        life.SetMax(TYPE::ARMOR_PHYSICAL, 3);
        life.Set(TYPE::ARMOR_PHYSICAL, 0);
        auto heal = std::make_shared<BattleHit>(drudge, unit);
        heal->damageType = row.type;
        heal->values.Set(TYPE::HEALTH, 9);
        heal->values.Set(TYPE::ARMOR_PHYSICAL, 9);
        if (row.health) heal->clamped.Set(TYPE::HEALTH, row.health);
        if (row.physical) heal->clamped.Set(TYPE::ARMOR_PHYSICAL, row.physical);

        std::vector<std::pair<Entities::INodeDestroyable*, const Grids::IHitInfo*>> raised;
        const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*, const Grids::IHitInfo*> listen(
            [&raised](Entities::INodeDestroyable* healed, const Grids::IHitInfo* info) { raised.emplace_back(healed, info); });
        ActionINodeDestroyableRepairCindra::OnRepair.Add(listen);
        Fresh();
        {
            QueuedRandom draws{};
            for (const auto& want : row.draws) draws.Push(want.bound, want.answer);
            Add(std::make_shared<ActionINodeDestroyableRepairCindra>(unit, heal));
        }
        ActionINodeDestroyableRepairCindra::OnRepair.Remove(listen);

        EXPECT_EQ(life.Get(TYPE::HEALTH), 4 + row.health);
        EXPECT_EQ(life.Get(TYPE::ARMOR_PHYSICAL), row.physical);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].first, unit);
        EXPECT_EQ(raised[0].second, heal.get());
        const std::string name = Cindral::Config::NodeName::Of(unit);
        std::vector<std::string> expected{"StepHUDINodeTextInfoShow " + name + " 2 | " + row.text,
                                          "StepHUDINodeDestroyableHealthSet " + name + " " + FullText(life)};
        if (row.onCommander) expected.push_back("StepUICharactersRefresh Aldren");
        if (row.remark) expected.push_back("StepHUDINodeTextInfoShow Aldren 2 | 2: Patched up. Back in the fight. (0.5, 0.5, 0.5, 1)");
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), expected);
    }
}

// What is tested: a repair of a unit without life.
// Actions: repair a bare warrior node, with a subscriber.
// Expected: one error naming the unit; no event, no step.
TEST_F(RepairActionTest, ARepairOfAUnitWithoutLifeChangesAndShowsNothing)
{
    auto* bare = Lifeless();
    int raised = 0;
    const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*, const Grids::IHitInfo*> listen(
        [&raised](Entities::INodeDestroyable*, const Grids::IHitInfo*) { ++raised; });
    ActionINodeDestroyableRepairCindra::OnRepair.Add(listen);
    auto heal = std::make_shared<BattleHit>(drudge, bare);
    heal->Points(TYPE::HEALTH, 2);
    LogCapture log;
    Add(std::make_shared<ActionINodeDestroyableRepairCindra>(bare, heal));
    ActionINodeDestroyableRepairCindra::OnRepair.Remove(listen);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ActionINodeDestroyableRepairCindra: Lifeless has no life"}), 1);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(lanes.All().empty());
}

} // namespace
} // namespace BattleActionTests
