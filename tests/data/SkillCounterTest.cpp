#include "EquipmentTestSupport.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "gameeffects/GameEffectISkillUse.h"
#include "gameeffects/GameEffectISkillUseOpportunityAttack.h"
#include "actions/ActionINodeControllableBattleReset.h"
#include "actions/ActionINodeControllableSkillCooldownDecrement.h"
#include "actions/ActionINodeControllableSkillCooldownReset.h"
#include "actions/ActionINodeControllableTurnReset.h"

#include <memory>
#include <string>

namespace EquipmentTests {
namespace {

namespace Effects = Cindral::Dungeon::Blackbox::GameEffects;

// A unit with the sample strike (two uses a turn, a cooldown of 2) enabled and the sample shot
// in its set but never enabled.
class SkillCounterTest : public EquipmentFixture {
protected:
    SkillCounterTest()
    {
        for (const auto& skill : {strike, shot}) {
            skill->Initialize(nullptr, &unit);
            unit.GetSkills().Add(skill);
        }
        unit.GetSkills().Enable(strike);
    }
    // One ordinary use, as the use task applies it.
    static void Use(const std::shared_ptr<ISkill>& skill)
    {
        const SkillData& data = *skill->GetData();
        Effects::GameEffectISkillUse(skill, 1.0f, data.nbUseInTurn + 1, data.nbUseTotal + 1).Apply();
    }
    // The unit's skill actions of its battle and turn events, as those events add them.
    template <class... A> void Do()
    {
        (A(&unit).ManageGameEffects(), ...);
    }
    void BattleStartOrEnd()
    {
        Do<Cindral::Dungeon::Actions::ActionINodeControllableSkillCooldownReset,
           Cindral::Dungeon::Actions::ActionINodeControllableTurnReset,
           Cindral::Dungeon::Actions::ActionINodeControllableBattleReset>();
    }
    void TurnBegin()
    {
        Do<Cindral::Dungeon::Actions::ActionINodeControllableSkillCooldownDecrement,
           Cindral::Dungeon::Actions::ActionINodeControllableTurnReset>();
    }
    std::string Counters(const std::shared_ptr<ISkill>& skill) const
    {
        const SkillData& data = *skill->GetData();
        return "turn " + std::to_string(data.nbUseInTurn) + " use " + std::to_string(static_cast<int>(data.nbUse)) +
               " fight " + std::to_string(data.nbUseInFight) + " total " + std::to_string(data.nbUseTotal) +
               " cooldown " + std::to_string(data.cooldown) + (data.hasOpportunityAttack ? " opportunity" : "");
    }

    BuffableUnit unit;
    const std::shared_ptr<ISkill> strike =
        std::make_shared<SkillInstance>(Asset<Cindral::Dungeon::Data::Skill>("Sample Strike"), false);
    const std::shared_ptr<ISkill> shot =
        std::make_shared<SkillInstance>(Asset<Cindral::Dungeon::Data::Skill>("Sample Shot"), false);
};

// What is tested: a skill's counters through a battle, changed by the use effect and the unit's
// battle and turn actions.
// Actions: two uses of the strike and an opportunity attack; three turn beginnings; two more
// uses and the battle's end; the battle's start after uses of the never-enabled shot.
// Expected: the cooldown starts only once no use is left, counts down to 0 and no further;
// turns clear the turn's counters, the battle's end and start clear the battle's too, whether
// the skill is enabled or not; the total is never cleared.
TEST_F(SkillCounterTest, UsesStartTheCooldownAndTheUnitsTurnsAndBattlesClearTheirCounters)
{
    ASSERT_EQ(strike->GetLimitUseInTurn(), 2);
    Use(strike);
    EXPECT_EQ(Counters(strike), "turn 1 use 1 fight 1 total 1 cooldown 0") << "one use left: no cooldown";
    Use(strike);
    Effects::GameEffectISkillUseOpportunityAttack(strike).Apply();
    EXPECT_EQ(Counters(strike), "turn 2 use 1 fight 2 total 2 cooldown 2 opportunity");
    EXPECT_EQ(strike->GetRemainingUseInTurn(), 0);
    Use(strike);
    EXPECT_EQ(strike->GetRemainingUseInTurn(), -1) << "a use past the limit is counted";
    EXPECT_EQ(strike->GetCooldown(), 2);

    TurnBegin();
    EXPECT_EQ(Counters(strike), "turn 0 use 0 fight 3 total 3 cooldown 1");
    TurnBegin();
    TurnBegin();
    EXPECT_EQ(Counters(strike), "turn 0 use 0 fight 3 total 3 cooldown 0") << "the count-down stops at 0";

    Use(strike);
    Use(strike);
    Effects::GameEffectISkillUseOpportunityAttack(strike).Apply();
    BattleStartOrEnd();
    EXPECT_EQ(Counters(strike), "turn 0 use 0 fight 0 total 5 cooldown 0");

    Use(shot);
    Use(shot);
    EXPECT_EQ(Counters(shot), "turn 2 use 1 fight 2 total 2 cooldown 0") << "no cooldown behaviour";
    Use(strike);
    Use(strike);
    ASSERT_EQ(strike->GetCooldown(), 2);
    BattleStartOrEnd();
    EXPECT_EQ(Counters(shot), "turn 0 use 0 fight 0 total 2 cooldown 0") << "every skill of the set";
    EXPECT_EQ(Counters(strike), "turn 0 use 0 fight 0 total 7 cooldown 0");
}

// Rebinding a skill to another owner changes the owner and its grid view only; the skill answers
// its task behaviour and cooldown through its contract.
TEST_F(SkillCounterTest, ANewOwnerChangesOnlyTheOwner)
{
    ISkill& skill = *strike;
    Use(strike);
    Use(strike);
    const auto behaviours = skill.GetBehaviours();
    RecordOwner record;
    skill.UpdateSkillable(&record);
    EXPECT_EQ(skill.GetSkillable(), &record);
    EXPECT_EQ(skill.GetNodeSkillable(), nullptr) << "a record is no grid entity";
    EXPECT_EQ(skill.GetBehaviours(), behaviours) << "the same copies";
    EXPECT_EQ(skill.GetCooldown(), 2);
    EXPECT_EQ(skill.GetData()->nbUseTotal, 2);
    skill.UpdateSkillable(&unit);
    EXPECT_EQ(skill.GetNodeSkillable(), static_cast<Entities::INodeSkillable*>(&unit));

    EXPECT_NE(skill.GetBehaviourTask(), nullptr);
    const auto vigil = std::make_shared<SkillInstance>(Asset<Cindral::Dungeon::Data::Skill>("Sample Vigil"), false);
    EXPECT_EQ(vigil->GetBehaviourTask(), nullptr) << "a passive has no task";
}

} // namespace
} // namespace EquipmentTests
