#include "tasks/LifeTaskFixture.h"

#include "entities/NodeVexilSepulchanShield.h"
#include "entities/NodeVexilSepulchanSpear.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"
#include "entities/VexilSepulchanSpear.h"
#include "entities/VexilSepulchanSpearDataBase.h"
#include "helpers/Search.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LifeTaskTests {
namespace {

using UnitTurn::Tasks::TaskINodeSkillableKill;

class LineUnitKillTest : public LifeTaskFixture {
protected:
    // The outcome of one kill of the unit by the drudge: "knocked out" (its reanimation counting
    // down), "disintegrated" (out of play) or what else the unit was left as.
    std::string Kill(Entities::NodeControllable& unit, HIT_TYPE type)
    {
        unit.GetLife()->Set(TYPE::HEALTH, 0);
        unit.SetReviveCountdown(0);
        auto hit = std::make_shared<SampleHit>(drudge, &unit, type);
        StandInCalls::Clear();
        EXPECT_TRUE(Run(std::make_shared<TaskINodeSkillableKill>(drudge, hit)));
        const bool inPlay = Cindral::Config::Search::Nodes.Contains(unit.Get());
        if (inPlay && unit.GetReviveCountdown() > 0) return "knocked out";
        if (!inPlay) return "disintegrated";
        return "countdown " + std::to_string(unit.GetReviveCountdown()) + ", still in play";
    }
    // Stands the unit up again as the revive task does: one more revival, health back.
    static void StandUp(Entities::NodeControllable& unit)
    {
        unit.Revive();
        unit.GetLife()->Set(TYPE::HEALTH, 5);
    }
};

// What is tested: the spear guard's and the shield guard's kills through the kill task.
// Actions: kill the spear guard three times by normal hits, standing it up between, then by a
// critical hit; kill the revivable shield guard, stand it up, kill it again.
// Expected: the spear guard is knocked out each time until the critical hit disintegrates it;
// the shield guard is knocked out once, then disintegrated.
TEST_F(LineUnitKillTest, TheSpearGuardFallsForGoodOnlyToACriticalHit)
{
    auto* spear = units.Spawn<Entities::VexilSepulchanSpear>(
        *app, content.Named<Entities::VexilSepulchanSpearDataBase>("VexilSepulchanSpear_Default"), "Spear",
        grid->GetNode(1, 6), vexil);
    auto* shield = units.Spawn<Entities::VexilSepulchanShield>(
        *app, content.Named<Entities::VexilSepulchanShieldDataBase>("VexilSepulchanShield_Default"), "Shield",
        grid->GetNode(3, 6), vexil);
    ASSERT_TRUE(spear && shield);

    for (int kill = 0; kill < 3; ++kill) {
        EXPECT_EQ(Kill(*spear, HIT_TYPE::HIT), "knocked out") << kill;
        StandUp(*spear);
    }
    EXPECT_EQ(Kill(*spear, HIT_TYPE::HIT_CRITICAL), "disintegrated");

    EXPECT_EQ(Kill(*shield, HIT_TYPE::HIT), "knocked out");
    StandUp(*shield);
    EXPECT_EQ(Kill(*shield, HIT_TYPE::HIT), "disintegrated");
}

} // namespace
} // namespace LifeTaskTests
