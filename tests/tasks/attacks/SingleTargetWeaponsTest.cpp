#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "blackbox/BlackboxText.h"
#include "data/Skill.h"
#include "entities/Drudge.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/AreaRange.h"
#include "grid/DamageConstant.h"
#include "grid/IHitInfoDamage.h"
#include "support/LogCapture.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "tasks/unitturn/ITaskNodeSkillable.h"
#include "tasks/unitturn/SkillTaskTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace SingleTargetTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Prepare = Attacks::Tasks::TaskSkillAttackSingleTargetPrepare;

constexpr const char* kTendrachSound = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_TendrachCOMBAT";

// The single-target weapons by name, the two push-back variants spelled as content names them.
const std::vector<std::string>& Weapons()
{
    static const std::vector<std::string> names{
        "ScythidMelee", "ScythidRange", "ArmVice", "CrawlithMelee", "StaffOfEmbers", "KeeningBlades", "ScorvaneBlaster",
        "RevenantMelee", "LordTirzhelMelee", "Rattlebore", "TendrachCombat", "TendrachOthrin", "Paralize",
        "MoteCasterMelee", "MoteCasterRange", "GlimmartBlastPistol", "GlimmartVipristle", "SurgeAxe", "SurgeAxeOthrin",
        "SurgeSword", "IsotrelCarbine", "ThalvernMelee", "ThalvernRange", "MitesFeederMandibles", "CrushingBlow",
        "UmbrathMelee", "UmbrathRange", "RavagerNerrowCannon", "RavagerHeavyNerrowCannon", "DisableShot",
        "RaggantClaws", "FlecheteBlaster", "QuelliteRifle", "GlarePistol", "GlarePistolOthrin", "NerrowBlasterBayonet",
        "NerrowBlasterBayonetPushBack", "NerrowBlaster", "NerrowShredderBayonet", "NerrowShredderBayonetPushback",
        "NerrowShredder", "LordSethnarMelee", "LordQuthranMelee", "LordQuthranRange", "LordAshbaradMelee"};
    return names;
}

std::string ClassOf(const UnitTurn::Tasks::ITaskNodeSkillable* task)
{
    return task ? Blackbox::BlackboxText::TypeName(typeid(*task)) : std::string("(none)");
}

// What is tested: every weapon's aim and strike are in the skill-task registry under their
// exact names, made with no arguments, each on its base; the other spelling of a push-back
// variant names nothing.
// Actions: create each class by name from the registry.
// Expected: an object of that very class, an aim on the single-target aim and a strike on the
// single-target strike; null for the misspelt names.
TEST(SingleTargetWeaponClassesTest, EveryWeaponPairIsInTheRegistryOnItsBases)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const std::string& weapon : Weapons()) {
        SCOPED_TRACE(weapon);
        const std::string prepare = "TaskSkill" + weapon + "Prepare";
        const std::string execute = "TaskSkill" + weapon + "Execute";
        const auto aim = table.Create(prepare);
        const auto strike = table.Create(execute);
        ASSERT_NE(aim, nullptr);
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(ClassOf(aim.get()), prepare);
        EXPECT_EQ(ClassOf(strike.get()), execute);
        EXPECT_NE(dynamic_cast<Prepare*>(aim.get()), nullptr);
        EXPECT_NE(dynamic_cast<Execute*>(strike.get()), nullptr);
    }
    EXPECT_EQ(table.Create("TaskSkillNerrowBlasterBayonetPushbackExecute"), nullptr);
    EXPECT_EQ(table.Create("TaskSkillNerrowShredderBayonetPushBackExecute"), nullptr);
}

// What is tested: the shipped weapon skills name their own pair and carry their rule, and each
// request of the strike makes a new one.
// Actions: read the five skill assets' templates and first rules.
// Expected: the pair of each; the sword's reach 1 to 1.5 with 3-5 health behind physical armour,
// the rifle's reach up to 5; two strikes asked are two objects.
TEST_F(SingleTargetExecuteFixture, TheShippedWeaponSkillsNameTheirPairs)
{
    struct Row {
        const char* skill;
        const char* weapon;
    };
    const std::vector<Row> rows{{"Surge Sword Cut", "SurgeSword"},
                                {"Quellite Rifle Shot", "QuelliteRifle"},
                                {"Tendrach Grip", "TendrachCombat"},
                                {"Ravager Nerrow Cannon", "RavagerNerrowCannon"},
                                {"Ravager Heavy Nerrow Cannon", "RavagerHeavyNerrowCannon"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        Data::ISkill* skill = Give(*drudge, row.skill);
        ASSERT_NE(skill, nullptr);
        const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
        ASSERT_NE(tasks, nullptr);
        const auto aim = tasks->GetTaskPrepare();
        const auto first = tasks->GetTaskAttackExecute();
        const auto second = tasks->GetTaskAttackExecute();
        EXPECT_EQ(ClassOf(dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillable*>(aim.get())),
                  std::string("TaskSkill") + row.weapon + "Prepare");
        EXPECT_EQ(ClassOf(dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillable*>(first.get())),
                  std::string("TaskSkill") + row.weapon + "Execute");
        EXPECT_NE(first, second);
    }
    const auto rule = [&](const char* name) { return Give(*drudge, name)->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo(); };
    const auto sword = rule("Surge Sword Cut");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(sword->GetAreaRange(), nullptr);
    EXPECT_FLOAT_EQ(sword->GetAreaRange()->GetRange().Min(), 1.0f);
    EXPECT_FLOAT_EQ(sword->GetAreaRange()->GetRange().Max(), 1.5f);
    const auto damages = Aim(drudge, Give(*drudge, "Surge Sword Cut"), warrior)->GetDamages();
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_EQ(damages.front()->GetDamageType(), Grids::DamageConstant::DAMAGE_TYPE::HEALTH_PHYSICAL);
    EXPECT_EQ(damages.front()->GetDamage().Min(), 3);
    EXPECT_EQ(damages.front()->GetDamage().Max(), 5);
    const auto rifle = rule("Quellite Rifle Shot");
    ASSERT_NE(rifle, nullptr);
    EXPECT_FLOAT_EQ(rifle->GetAreaRange()->GetRange().Max(), 5.0f);
}

// The three outcomes a weapon override must follow, each with the rolls that make it.
enum class Outcome { HIT, DODGE, CORPSE };

const char* Name(Outcome outcome)
{
    switch (outcome) {
    case Outcome::HIT: return "hit";
    case Outcome::DODGE: return "dodge";
    case Outcome::CORPSE: return "corpse";
    }
    return "?";
}

class SingleTargetWeaponsTest : public SingleTargetExecuteFixture {
protected:
    // A fresh active unit on the cell: an enemy warrior, or a drudge of the player's.
    Entities::NodeControllable* Fresh(bool enemy, const std::string& name, int x, int z)
    {
        Entities::NodeControllable* unit = nullptr;
        if (enemy) {
            unit = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"), name,
                                                       grid->GetNode(x, z), vexil);
        } else {
            unit = units.Spawn<Entities::Drudge>(*app, drudgeDefinition, name, grid->GetNode(x, z), cindral);
        }
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }

    // Sets the target up for the outcome and gives the rolls it takes, for a hit of low-high.
    std::vector<Draw> SetUpOutcome(Entities::NodeControllable& target, Outcome outcome, int low, int high)
    {
        target.Record().isRevivable = outcome == Outcome::CORPSE;
        if (outcome == Outcome::CORPSE) Kill(target);
        if (outcome == Outcome::DODGE) Dodge(target, 100);
        StandInCalls::Clear();
        lanes.Clear();
        switch (outcome) {
        case Outcome::HIT: return {P(60), P(100), Roll(low, high, low)};
        case Outcome::DODGE: return {P(100), Coin(1)};
        case Outcome::CORPSE: return {};
        }
        return {};
    }

    int cell = 0;
};

// What is tested: both tentacle strikes open with their sound, once, whatever the outcome.
// Actions: the drudge strikes a fresh warrior with each tentacle skill: a hit, a dodge, a corpse.
// Expected: one unattached one-shot of the combat sound, the first step on the default lane.
TEST_F(SingleTargetWeaponsTest, TheTentacleStrikesOpenWithTheirSoundInEveryOutcome)
{
    for (const char* name : {"Test Tendrach Combat Grip", "Test Tendrach Othrin Grip"}) {
        Data::ISkill* grip = Give(*drudge, name);
        ASSERT_NE(grip, nullptr);
        for (Outcome outcome : {Outcome::HIT, Outcome::DODGE, Outcome::CORPSE}) {
            SCOPED_TRACE(std::string(name) + ", " + Name(outcome));
            auto* target = Fresh(true, "Target " + std::to_string(cell), 3 + cell, 5);
            ++cell;
            ASSERT_NE(target, nullptr);
            const auto draws = SetUpOutcome(*target, outcome, 3, 5);

            ASSERT_TRUE(Strike(Build(drudge, grip, target), draws));

            const auto defaultLane = lanes.Lane(LAYER::DEFAULT);
            ASSERT_FALSE(defaultLane.empty());
            EXPECT_EQ(defaultLane.front().Text(), std::string("StepFmodEventPlayOneShot ") + kTendrachSound);
            EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepFmodEventPlayOneShot"}),
                      (std::vector<std::string>{std::string("StepFmodEventPlayOneShot ") + kTendrachSound}));
            EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepFmodEventPlayOneShotAttached"}), IsEmpty());
        }
    }
}

// What is tested: both gun platforms' cannons are unloaded after every shot, before the final
// join of the default lane.
// Actions: a loaded ravager and a loaded heavy ravager each shoot a fresh drudge three times:
// a hit, a dodge, a corpse.
// Expected: the loaded flag off each time, one unload step on the default lane before its join
// on the attack lane.
TEST_F(SingleTargetWeaponsTest, TheCannonsUnloadAfterEveryShot)
{
    auto* ravager = units.Spawn<Entities::VexilRavager>(*app, content.Named<Entities::VexilRavagerDataBase>("VexilRavager_Default"),
                                                        "Ravager", grid->GetNode(8, 2), vexil);
    auto* heavy = units.Spawn<Entities::VexilRavagerHeavy>(
        *app, content.Named<Entities::VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default"), "Heavy", grid->GetNode(8, 4), vexil);
    ASSERT_TRUE(ravager && heavy);
    auto ravagerRecord = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(ravager->Data());
    auto heavyRecord = std::dynamic_pointer_cast<Entities::NodeVexilRavagerHeavyData>(heavy->Data());
    ASSERT_TRUE(ravagerRecord && heavyRecord);
    struct Gun {
        Entities::NodeControllable* unit;
        const char* skill;
        bool* loaded;
        const char* step;
        int low;
        int high;
    };
    const std::vector<Gun> guns{
        {ravager, "Ravager Nerrow Cannon", &ravagerRecord->isWeaponLoaded, "StepNodeVexilRavagerWeaponUnload Ravager", 4, 6},
        {heavy, "Ravager Heavy Nerrow Cannon", &heavyRecord->isWeaponLoaded, "StepNodeVexilRavagerHeavyWeaponUnload Heavy", 6, 8}};
    for (const Gun& gun : guns) {
        Data::ISkill* cannon = Give(*gun.unit, gun.skill);
        ASSERT_NE(cannon, nullptr);
        for (Outcome outcome : {Outcome::HIT, Outcome::DODGE, Outcome::CORPSE}) {
            SCOPED_TRACE(std::string(gun.skill) + ", " + Name(outcome));
            auto* target = Fresh(false, "Mark " + std::to_string(cell), 3 + cell, 6);
            ++cell;
            ASSERT_NE(target, nullptr);
            const auto draws = SetUpOutcome(*target, outcome, gun.low, gun.high);
            *gun.loaded = true;

            ASSERT_TRUE(Strike(Build(gun.unit, cannon, target), draws));

            EXPECT_FALSE(*gun.loaded);
            const auto defaultLane = lanes.Texts(LAYER::DEFAULT);
            const auto unload = std::find(defaultLane.begin(), defaultLane.end(), gun.step);
            const auto join = std::find(defaultLane.begin(), defaultLane.end(), "StepWaitLastStepLayer CHARACTER_1 DEFAULT");
            EXPECT_EQ(std::count(defaultLane.begin(), defaultLane.end(), gun.step), 1) << ::testing::PrintToString(defaultLane);
            EXPECT_TRUE(unload < join) << "unloaded before the final join";
        }
    }
}

// What is tested: a cannon skill held by a unit without that cannon is reported and unloads
// nothing, and the attack goes on.
// Actions: the drudge shoots the warrior with the gun platform's cannon skill.
// Expected: one error naming the skill and the drudge's class; the hit lands; no unload step.
TEST_F(SingleTargetWeaponsTest, ACannonSkillOnAnotherUnitIsReportedAndTheAttackGoesOn)
{
    for (const char* name : {"Ravager Nerrow Cannon", "Ravager Heavy Nerrow Cannon"}) {
        SCOPED_TRACE(name);
        Data::ISkill* cannon = Give(*drudge, name);
        ASSERT_NE(cannon, nullptr);
        const bool heavy = std::string(name).find("Heavy") != std::string::npos;
        auto* target = Fresh(true, "Target " + std::to_string(cell), 3 + cell, 5);
        ++cell;
        ASSERT_NE(target, nullptr);
        target->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
        const auto draws = SetUpOutcome(*target, Outcome::HIT, heavy ? 6 : 4, heavy ? 8 : 6);
        LogCapture log;

        ASSERT_TRUE(Strike(Build(drudge, cannon, target), draws));

        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {name, "NodeDrudge"}), 1);
        EXPECT_LT(Health(*target), 10);
        EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepNodeVexilRavagerWeaponUnload", "StepNodeVexilRavagerHeavyWeaponUnload"}), IsEmpty());
    }
}

} // namespace
} // namespace SingleTargetTests
