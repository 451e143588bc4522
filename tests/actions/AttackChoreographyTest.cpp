// The staging every attack shares: the factory that picks the attack of a skill use, the lanes
// its steps go to, the framing and facing, the default swing, the generic shots, the hands of
// the commanders' weapons and the relay that tells the targets when the blow lands.

#include "actions/AttackFixture.h"

#include "actions/ActionINodeAttackDefault.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace AttackTests {
namespace {

using Cindral::Dungeon::Actions::ActionINodeAttackDefault;

using AttackChoreographyTest = AttackFixture;

// A skill without an attack template swings once per target on the task's lane, and tells the
// targets nothing.
TEST_F(AttackChoreographyTest, SkillWithoutTemplateSwingsOncePerTarget)
{
    const auto targets = Targets(commander, {warrior, drudge});
    auto attack = BuildAs<ActionINodeAttackDefault>(*commander, targets, Skill("Sample Strike", *commander));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->GetNode(), commander);
    EXPECT_EQ(attack->GetTargets(), targets) << "the factory's list itself";
    attack->DefaultAttack(*targets, std::nullopt, Landed(commander, warrior));
    lanes.Record();
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepINodeAnimateState", "StepNodeTriggerEvent"}),
              (std::vector<std::string>{"StepINodeAnimateState Aldren Attack_Melee",
                                        "StepINodeAnimateState Aldren Attack_Melee"}));
}

} // namespace
} // namespace AttackTests
