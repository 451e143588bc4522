// The actions that raise, lower or set a life pool's maximum and that destroy armour: the pools
// they leave and the life bars they show, read after the change.

#include "actions/LifeActionFixture.h"
#include "support/LogCapture.h"

#include "actions/ActionINodeDestroyableArmorDestroy.h"
#include "actions/ActionINodeDestroyableArmorEnergeticMaxAdd.h"
#include "actions/ActionINodeDestroyableArmorEnergeticMaxRemove.h"
#include "actions/ActionINodeDestroyableArmorEnergeticMaxSet.h"
#include "actions/ActionINodeDestroyableArmorPhysicalMaxAdd.h"
#include "actions/ActionINodeDestroyableArmorPhysicalMaxRemove.h"
#include "actions/ActionINodeDestroyableArmorPhysicalMaxSet.h"
#include "actions/ActionINodeDestroyableHpMaxAdd.h"
#include "actions/ActionINodeDestroyableHpMaxRemove.h"
#include "entities/NodeVexilWarrior.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace BattleActionTests {
namespace {

using namespace Actions;
using Brasswick::Engine::LogType;

using LifeMaxActionTest = LifeActionFixture;

// One pool's value and maximum.
struct Pool {
    int value;
    int max;
    bool operator==(const Pool&) const = default;
};
using Pools = std::map<TYPE, Pool>;

void SetPools(Entities::EntityLife& life, const Pools& pools)
{
    for (const auto& [type, pool] : pools) {
        life.SetMax(type, pool.max);
        life.Set(type, pool.value);
    }
}

Pools ReadPools(const Entities::EntityLife& life, const Pools& like)
{
    Pools read;
    for (const auto& [type, pool] : like) read[type] = {life.Get(type), life.GetMax(type)};
    return read;
}

// What is tested: each maximum action and the armour destruction on a unit of either side.
// Actions: set the pools of the row, add the row's action on the character lane.
// Expected: the pools of the row; the life bar set to the values after the change, then the
// character panel refreshed only for the player's commander.
TEST_F(LifeMaxActionTest, EachMaximumActionLeavesItsPoolsAndShowsTheBarsAfterIt)
{
    using Make = std::function<std::shared_ptr<Blackbox::Actions::Action>(Entities::INodeDestroyable*)>;
    struct Row {
        const char* what;
        Make make;
        Pools before;
        Pools after;
    };
    const std::vector<Row> rows{
        {"health maximum removed below the value", [](auto* u) { return std::make_shared<ActionINodeDestroyableHpMaxRemove>(u, 5); },
         {{TYPE::HEALTH, {8, 10}}}, {{TYPE::HEALTH, {5, 5}}}},
        {"health maximum removed above the value", [](auto* u) { return std::make_shared<ActionINodeDestroyableHpMaxRemove>(u, 5); },
         {{TYPE::HEALTH, {3, 10}}}, {{TYPE::HEALTH, {3, 5}}}},
        {"health maximum added", [](auto* u) { return std::make_shared<ActionINodeDestroyableHpMaxAdd>(u, 3); },
         {{TYPE::HEALTH, {4, 10}}}, {{TYPE::HEALTH, {7, 13}}}},
        {"physical maximum set", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorPhysicalMaxSet>(u, 4); },
         {{TYPE::ARMOR_PHYSICAL, {1, 2}}}, {{TYPE::ARMOR_PHYSICAL, {4, 4}}}},
        {"physical maximum set lower", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorPhysicalMaxSet>(u, 1); },
         {{TYPE::ARMOR_PHYSICAL, {3, 3}}}, {{TYPE::ARMOR_PHYSICAL, {1, 1}}}},
        {"physical maximum added", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorPhysicalMaxAdd>(u, 1); },
         {{TYPE::ARMOR_PHYSICAL, {1, 2}}}, {{TYPE::ARMOR_PHYSICAL, {2, 3}}}},
        {"physical maximum removed", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorPhysicalMaxRemove>(u, 2); },
         {{TYPE::ARMOR_PHYSICAL, {1, 3}}}, {{TYPE::ARMOR_PHYSICAL, {1, 1}}}},
        {"energetic maximum set", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorEnergeticMaxSet>(u, 3); },
         {{TYPE::ARMOR_ENERGETIC, {0, 1}}}, {{TYPE::ARMOR_ENERGETIC, {3, 3}}}},
        {"energetic maximum added", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorEnergeticMaxAdd>(u, 2); },
         {{TYPE::ARMOR_ENERGETIC, {0, 1}}}, {{TYPE::ARMOR_ENERGETIC, {2, 3}}}},
        {"energetic maximum removed", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorEnergeticMaxRemove>(u, 1); },
         {{TYPE::ARMOR_ENERGETIC, {2, 2}}}, {{TYPE::ARMOR_ENERGETIC, {1, 1}}}},
        // The value falls first, then the maximum: 1 physical point taken by 2 leaves 0 of 1.
        {"armour destroyed", [](auto* u) { return std::make_shared<ActionINodeDestroyableArmorDestroy>(u, 1, 2); },
         {{TYPE::ARMOR_ENERGETIC, {2, 3}}, {TYPE::ARMOR_PHYSICAL, {1, 3}}, {TYPE::HEALTH, {6, 10}}},
         {{TYPE::ARMOR_ENERGETIC, {1, 2}}, {TYPE::ARMOR_PHYSICAL, {0, 1}}, {TYPE::HEALTH, {6, 10}}}},
    };
    for (Entities::INodeDestroyable* unit : {static_cast<Entities::INodeDestroyable*>(commander),
                                             static_cast<Entities::INodeDestroyable*>(warrior)}) {
        const bool player = unit == commander;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (player ? ", commander" : ", warrior"));
            Entities::EntityLife& life = *unit->GetLife();
            SetPools(life, row.before);
            ASSERT_EQ(ReadPools(life, row.before), row.before);
            Fresh();
            Add(row.make(unit));

            EXPECT_EQ(ReadPools(life, row.after), row.after);
            std::vector<std::string> expected{"StepHUDINodeDestroyableHealthSet " + Cindral::Config::NodeName::Of(unit) + " " + FullText(life)};
            if (player) expected.push_back("StepUICharactersRefresh Aldren");
            EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), expected);
        }
    }
}

// What is tested: a life action on a unit without life, or on no unit.
// Actions: each maximum action and the armour destruction on a bare warrior node and on null.
// Expected: one error naming the action and the unit each; no step queued.
TEST_F(LifeMaxActionTest, AUnitWithoutLifeIsNamedInAnErrorAndNothingIsShown)
{
    auto* bare = Lifeless();
    for (Entities::INodeDestroyable* unit : {static_cast<Entities::INodeDestroyable*>(bare), static_cast<Entities::INodeDestroyable*>(nullptr)}) {
        const std::string name = unit ? "Lifeless" : "(none)";
        SCOPED_TRACE(name);
        const std::vector<std::pair<std::string, std::shared_ptr<Blackbox::Actions::Action>>> actions{
            {"ActionINodeDestroyableHpMaxAdd", std::make_shared<ActionINodeDestroyableHpMaxAdd>(unit, 1)},
            {"ActionINodeDestroyableHpMaxRemove", std::make_shared<ActionINodeDestroyableHpMaxRemove>(unit, 1)},
            {"ActionINodeDestroyableArmorEnergeticMaxAdd", std::make_shared<ActionINodeDestroyableArmorEnergeticMaxAdd>(unit, 1)},
            {"ActionINodeDestroyableArmorEnergeticMaxRemove", std::make_shared<ActionINodeDestroyableArmorEnergeticMaxRemove>(unit, 1)},
            {"ActionINodeDestroyableArmorEnergeticMaxSet", std::make_shared<ActionINodeDestroyableArmorEnergeticMaxSet>(unit, 1)},
            {"ActionINodeDestroyableArmorPhysicalMaxAdd", std::make_shared<ActionINodeDestroyableArmorPhysicalMaxAdd>(unit, 1)},
            {"ActionINodeDestroyableArmorPhysicalMaxRemove", std::make_shared<ActionINodeDestroyableArmorPhysicalMaxRemove>(unit, 1)},
            {"ActionINodeDestroyableArmorPhysicalMaxSet", std::make_shared<ActionINodeDestroyableArmorPhysicalMaxSet>(unit, 1)},
            {"ActionINodeDestroyableArmorDestroy", std::make_shared<ActionINodeDestroyableArmorDestroy>(unit, 1, 1)},
        };
        for (const auto& [kind, action] : actions) {
            SCOPED_TRACE(kind);
            LogCapture log;
            Fresh();
            Add(action);
            EXPECT_EQ(log.Count(LogType::Error, {kind + ": " + name + " has no life"}), 1);
            EXPECT_TRUE(lanes.All().empty());
        }
    }
}

} // namespace
} // namespace BattleActionTests
