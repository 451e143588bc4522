/*
 * Checks how skills are searched, read and counted, and which skill files are refused. Most tests
 * take a named asset, turn it into a run-time skill bound to an owner, and compare its answers
 * with figures held in the content, so a change to those assets can break expectations here. Cases
 * needing special data are written as JSON into a DefinitionFolder, loaded together, then looked
 * up by name in its registry; files must be written before Load. Effects act on a skill only when
 * Apply is called, and the tests then read the counters back from the same skill.
 */
#include "helpers/QueryStandIns.h"
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"

#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/ISkillExtensions.h"
#include "data/Skill.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourVessant.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "data/SkillSoundExtension.h"
#include "gameeffects/GameEffectISkillBattleReset.h"
#include "gameeffects/GameEffectISkillCooldownDecrement.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "gameeffects/GameEffectISkillUse.h"
#include "gameeffects/GameEffectISkillUseOpportunityAttack.h"

#include <gtest/gtest.h>

namespace SkillTests {
namespace {

using namespace QueryTests;
using TAG = Data::SkillBehaviourTag::TAG;
using DAMAGE_TYPE = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE;
namespace Effects = Cindral::Dungeon::Blackbox::GameEffects;

// Adds to the query fixture a way to make bound skills and a way to compare search results by name
// and order.
class SkillLookupsTest : public QueryFixture {
protected:
    // Makes a new run-time skill on every call, so two calls with one name give separate skills.
    // Passing false for the cache keeps behaviours from being shared between them, which lets a
    // test alter one skill's behaviour without touching another's.
    std::shared_ptr<Data::ISkill> Bound(const std::string& name, Probe& owner)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), false);
        skill->Initialize(nullptr, &owner);
        return skill;
    }
    // Keeps the order of the input, so comparing the result checks the search order as well as the
    // members. Entries are dereferenced unchecked and must not be null.
    static std::vector<std::string> Names(const Data::SkillContainer::Skills& skills)
    {
        std::vector<std::string> names;
        for (const auto& skill : skills) names.push_back(skill->GetRefSkill()->name);
        return names;
    }
};

// The container's searches: by tag over enabled skills or the whole set, the enabled skills
// having a kind from last to first, and a kind's behaviours over enabled then disabled skills,
// each from last to first.
TEST_F(SkillLookupsTest, ContainerSearchesByTagAndKindWalkTheirOwnOrders)
{
    Probe& owner = *Make("owner");
    Data::SkillContainer skills;
    const auto strike = Bound("Sample Strike", owner);
    const auto shot = Bound("Sample Shot", owner);
    const auto mend = Bound("Sample Mend", owner);
    const auto stride = Bound("Sample Stride", owner);
    // The order of this list matters: the expectations below are this order walked backwards
    // within the enabled and the disabled skills.
    for (const auto& skill : {strike, shot, mend, stride}) {
        skills.Add(skill);
        skills.Enable(skill);
    }
    // Leaves shot and mend enabled, in that order, so a walk from last to first gives Mend, then
    // Shot.
    skills.Disable(strike);
    skills.Disable(stride);

    EXPECT_EQ(skills.Get(TAG::BASE_ATTACK), nullptr) << "a disabled skill is passed over";
    // The same tag finds the disabled strike here because this search covers the whole set, not
    // just the enabled skills.
    EXPECT_EQ(skills.GetInAllSkill(TAG::BASE_ATTACK), strike);
    EXPECT_EQ(skills.GetInAllSkill(TAG::ORBDRONE_EXTRACT), nullptr);
    EXPECT_EQ(Names(skills.GetEnabledSkillsBehaviours<Data::SkillBehaviourMainBar>()),
              (std::vector<std::string>{"Sample Mend", "Sample Shot"}));
    EXPECT_TRUE(skills.GetEnabledSkillsBehaviours<Data::SkillBehaviourTacticalPointCost>().size() == 1);

    // The behaviours come back without their skills, so GetSkill maps each one to its owner.
    // Enabled shot, mend reversed gives mend, shot; disabled strike, stride reversed gives stride,
    // strike. Strike comes before stride both when added and when disabled, so this case does not
    // tell which of the two orders counts.
    const auto sounds = skills.GetSkillsBehaviour<Data::SkillBehaviourSound>();
    std::vector<Data::ISkill*> owners;
    for (const auto& sound : sounds) owners.push_back(sound->GetSkill());
    EXPECT_EQ(owners, (std::vector<Data::ISkill*>{mend.get(), shot.get(), stride.get(), strike.get()}));
}

// The extensions read the skill's kinds and first targeting values: the damage type only for
// attacks, the aggro rule only for ranged attacks not exempt from it.
TEST_F(SkillLookupsTest, ExtensionsReadTargetValuesDamageTypeAndAggroRule)
{
    Probe& owner = *Make("owner");
    const auto shot = Bound("Sample Shot", owner);
    // Must stop the test on null, because the next line dereferences the result.
    ASSERT_NE(Data::ISkillExtensions::GetFirstTargetValue(*shot), nullptr);
    EXPECT_EQ(Data::ISkillExtensions::GetFirstTargetValue(*shot)->value.max, 5);
    ASSERT_NE(Data::ISkillExtensions::GetSecondTargetValue(*shot), nullptr);
    EXPECT_EQ(Data::ISkillExtensions::GetSecondTargetValue(*shot)->value.max, 2);
    // Sample Shot has two targeting rules, at indexes 0 and 1, so index 2 is the first one past
    // the end and answers null.
    EXPECT_EQ(Data::ISkillExtensions::GetTargetValue(*shot, 2), nullptr) << "outside the rules";
    const auto stride = Bound("Sample Stride", owner);
    EXPECT_EQ(Data::ISkillExtensions::GetFirstTargetValue(*stride), nullptr) << "no target behaviour";

    struct Row {
        const char* skill;
        DAMAGE_TYPE damage;
        bool aggro;
    };
    // Shot and Strike share a damage type but differ on aggro, so the rule cannot be derived from
    // the damage type alone. Mend and Stride cover skills that are not attacks.
    const std::vector<Row> rows{
        {"Sample Shot", DAMAGE_TYPE{40}, true},
        {"Sample Strike", DAMAGE_TYPE{40}, false},
        {"Sample Mend", DAMAGE_TYPE::NONE, false},
        {"Sample Stride", DAMAGE_TYPE::NONE, false},
    };
    for (const Row& row : rows) {
        const auto skill = Bound(row.skill, owner);
        EXPECT_EQ(Data::ISkillExtensions::GetDamageType(*skill), row.damage) << row.skill;
        EXPECT_EQ(Data::ISkillExtensions::UseAggroMeleeRule(*skill), row.aggro) << row.skill;
    }
    // A ranged attack exempt from the rule.
    auto exempt = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>("Sample Shot"), false);
    exempt->Initialize(nullptr, &owner);
    // The accessor gives read-only access, hence the cast. The tag is added to this instance's own
    // type behaviour; with a cached skill the change could reach others made from the same asset,
    // and the check on shot below would fail.
    const_cast<Data::SkillBehaviourType*>(exempt->GetBehaviourType())->types.push_back(
        Data::SkillBehaviourType::TYPE::IGNORE_MELEE_RULE);
    EXPECT_FALSE(Data::ISkillExtensions::UseAggroMeleeRule(*exempt));
    EXPECT_TRUE(Data::ISkillExtensions::UseAggroMeleeRule(*shot)) << "the change stays on that skill's copy";
}

// Sounds of an asset: its selection and use events, none without a sound behaviour.
TEST_F(SkillLookupsTest, AssetSoundsAreTheSoundBehavioursOrNone)
{
    // Comparing with an optional keeps "no sound" (nullopt) distinct from an empty event name.
    EXPECT_EQ(Data::SkillSoundExtension::GetSelectionSound(Asset<Data::Skill>("Sample Shot")),
              std::optional<std::string>("event:/SFX/UI_Skill_Select_Range"));
    EXPECT_EQ(Data::SkillSoundExtension::GetUseSound(Asset<Data::Skill>("Sample Shot")),
              std::optional<std::string>("event:/SFX/M_Blaster_Shot"));
    EXPECT_EQ(Data::SkillSoundExtension::GetSelectionSound(Asset<Data::Skill>("Sample Vigil")), std::nullopt);
    // A null asset is accepted input and answers like a skill without sounds.
    EXPECT_EQ(Data::SkillSoundExtension::GetUseSound(nullptr), std::nullopt);
}

// Counters through the skill effects on a real skill (2 uses a turn, a cooldown of 2):
// use it twice, reset the turn, decrement past 0, reset the battle.
// The first use starts no cooldown, the second sets 2; the resets clear their own counters and
// the total is never reset.
TEST_F(SkillLookupsTest, CountersMoveThroughTheSkillEffects)
{
    Probe& owner = *Make("owner");
    const auto strike = Bound("Sample Strike", owner);
    // Must be a reference: the effects change the skill's live counters, and a copy would keep the
    // starting values.
    const Data::SkillData& data = *strike->GetData();
    // The steps below rely on this limit; with another value the second use would not be the one
    // that exhausts the turn.
    ASSERT_EQ(strike->GetLimitUseInTurn(), 2);

    Effects::GameEffectISkillUse(strike, 1.0f, 1, 1).Apply();
    EXPECT_EQ(data.cooldown, 0) << "one use left";
    // Sets the opportunity flag without counting as a use: after it and two ordinary uses,
    // nbUseInFight is 2, not 3.
    Effects::GameEffectISkillUseOpportunityAttack(strike).Apply();
    // Takes the last use of the turn, so the remaining count falls to 0 and the cooldown starts.
    Effects::GameEffectISkillUse(strike, 1.0f, 2, 2).Apply();
    EXPECT_EQ(data.cooldown, 2);
    EXPECT_EQ(data.nbUseInFight, 2);
    EXPECT_EQ(strike->GetRemainingUseInTurn(), 0);
    EXPECT_TRUE(data.hasOpportunityAttack);

    Effects::GameEffectISkillTurnReset(strike).Apply();
    EXPECT_EQ(data.nbUseInTurn, 0);
    EXPECT_EQ(data.nbUse, 0.0f);
    EXPECT_FALSE(data.hasOpportunityAttack);
    EXPECT_EQ(data.nbUseInFight, 2) << "kept until the battle reset";
    // One step more than the cooldown of 2 needs: 2, 1, 0, and the third must leave 0 rather than
    // reach -1.
    for (int turn = 0; turn < 3; ++turn) Effects::GameEffectISkillCooldownDecrement(strike).Apply();
    EXPECT_EQ(data.cooldown, 0) << "stops at 0";
    Effects::GameEffectISkillBattleReset(strike).Apply();
    EXPECT_EQ(data.nbUseInFight, 0);
    EXPECT_EQ(data.nbUseTotal, 2) << "never reset";
}

// A custom damage reads the first value of the rule at its index; a rule lookup outside the
// rules, a skill without targeting and a rule without values answer none (and NONE).
TEST_F(SkillLookupsTest, CustomDamageReadsItsRuleAndAnswersNoneOutsideIt)
{
    Probe& owner = *Make("owner");
    const auto shot = Bound("Sample Shot", owner);
    // The skill carries two behaviours of this kind, so the whole list is scanned. The indexes
    // into damages below follow the order in which GetBehaviours returns them.
    const auto customs = shot->GetBehaviours();
    std::vector<std::shared_ptr<Data::SkillBehaviourCustomGetDamageToDeal>> damages;
    for (const auto& behaviour : customs) {
        if (auto damage = std::dynamic_pointer_cast<Data::SkillBehaviourCustomGetDamageToDeal>(behaviour)) {
            damages.push_back(damage);
        }
    }
    ASSERT_EQ(damages.size(), 2u);
    ASSERT_TRUE(damages[0]->GetDamageToDeal());
    // The same 2 that GetSecondTargetValue reports for this skill; the other behaviour gives 5,
    // the first rule's maximum.
    EXPECT_EQ(damages[0]->GetDamageToDeal()->Max(), 2) << "index 1: the second rule";
    EXPECT_EQ(damages[0]->GetDamageTypeToDeal(), DAMAGE_TYPE::HEALTH);
    ASSERT_TRUE(damages[1]->GetDamageToDeal());
    EXPECT_EQ(damages[1]->GetDamageToDeal()->Max(), 5);

    DefinitionFolder folder;
    folder.WriteSkill("no-target", R"("customs": [{"$type": "SkillBehaviourCustomGetDamageToDeal"}])");
    // Holds a single rule, at index 0, while indexTargetInfo is 1, one past the end.
    folder.WriteSkill("past-rules", R"("target": {"$type": "SkillBehaviourTarget", "targetInfos": [
        {"$type": "SkillBehaviourTargetInfo", "targetRelations": [2], "areaRange": {"$type": "AreaRangeCircle"},
         "values": [{"$type": "SkillBehaviourTargetInfoValue", "value": {"min": 1, "max": 1}, "type": 0}]}]},
        "customs": [{"$type": "SkillBehaviourCustomGetDamageToDeal", "indexTargetInfo": 1}])");
    // The rule exists but has no values, so the lookup succeeds and there is still no first value
    // to read.
    folder.WriteSkill("valueless", R"("target": {"$type": "SkillBehaviourTarget", "targetInfos": [
        {"$type": "SkillBehaviourTargetInfo", "targetRelations": [2], "areaRange": {"$type": "AreaRangeCircle"}}]},
        "customs": [{"$type": "SkillBehaviourCustomGetDamageToDeal"}])");
    // Has no custom damage behaviour, so it stays out of the loop below and serves only the
    // GetDefaultInfo check.
    folder.WriteSkill("ruleless", R"("target": {"$type": "SkillBehaviourTarget"})");
    folder.Load();
    for (const char* name : {"no-target", "past-rules", "valueless"}) {
        SCOPED_TRACE(name);
        const auto asset = folder.registry.FindByName<Data::Skill>(name);
        ASSERT_NE(asset, nullptr);
        Data::SkillInstance skill(asset, false);
        skill.Initialize(nullptr, &owner);
        const auto damage = skill.Get<Data::SkillBehaviourCustomGetDamageToDeal>();
        ASSERT_NE(damage, nullptr);
        EXPECT_FALSE(damage->GetDamageToDeal());
        EXPECT_EQ(damage->GetDamageTypeToDeal(), DAMAGE_TYPE::NONE);
    }
    const auto ruleless = folder.registry.FindByName<Data::Skill>("ruleless");
    ASSERT_NE(ruleless, nullptr);
    const auto target = ruleless->Get<Data::SkillBehaviourTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetDefaultInfo(), nullptr);
    const auto shotTarget = shot->Get<Data::SkillBehaviourTarget>();
    // The nearest indexes on either side of the valid range 0 to 1.
    for (int index : {-1, 2}) EXPECT_EQ(shotTarget->GetInfo(index), nullptr) << index;
    EXPECT_EQ(shotTarget->GetInfo(1), shotTarget->targetInfos[1]);
}

// A weapon-spirit pair naming a skill the content does not hold is refused, naming the file,
// the field and the GUID; a pair whose forms both exist loads.
TEST_F(SkillLookupsTest, AWeaponSpiritPairNamingAMissingSkillIsRefused)
{
    DefinitionFolder folder;
    // The folder numbers its files' GUIDs from 1.
    folder.WriteSkill("calm", R"("counter": {"$type": "SkillBehaviourCounter"})");
    // Holds only while "calm" is the first file written to this folder; a file written before it
    // would take number 1.
    const std::string calm = "00000000-0000-4000-8000-000000000001";
    // Well formed but matching no file here, so the reference fails because its target is missing,
    // not because of its format.
    const std::string absent = "0d4f3c2e-4a7b-4c1e-9f8a-2b6d5e7c9a10";
    // Each raw string ends at the first parenthesis followed by a quote, so the quote just before
    // that is part of the JSON and encloses the GUID. Both forms name the same skill, which is
    // enough since the pair only needs existing targets.
    folder.WriteSkill("paired", R"("vessant": {"$type": "SkillBehaviourVessant", "baseSkill": ")" + calm +
                                        R"(", "vessantSkill": ")" + calm +
                                        R"(", "vessantDescriptions": [{"$type": "SkillI2LocItem", "term": "Skill/Fury"}]})");
    // Only one of the two references is broken in this file and in the next, so each error can be
    // tied to its own field.
    folder.WriteSkill("lost-angry", R"("vessant": {"$type": "SkillBehaviourVessant", "baseSkill": ")" + calm +
                                            R"(", "vessantSkill": ")" + absent + R"("})");
    folder.WriteSkill("lost-calm", R"("vessant": {"$type": "SkillBehaviourVessant", "baseSkill": ")" + absent +
                                           R"(", "vessantSkill": ")" + calm + R"("})");
    folder.Load();
    ASSERT_NE(folder.registry.FindByName<Data::Skill>("paired"), nullptr);
    // Comparing pointers shows that the GUID was resolved to the registry's own object, not to a
    // copy.
    EXPECT_EQ(folder.registry.FindByName<Data::Skill>("paired")->Get<Data::SkillBehaviourVessant>()->GetVessantSkill(),
              folder.registry.FindByName<Data::Skill>("calm"));
    EXPECT_EQ(folder.registry.FindByName<Data::Skill>("paired")->Get<Data::SkillBehaviourVessant>()->GetDescription().size(), 1u);
    EXPECT_EQ(folder.registry.FindByName<Data::Skill>("lost-angry"), nullptr);
    EXPECT_EQ(folder.registry.FindByName<Data::Skill>("lost-calm"), nullptr);
    EXPECT_TRUE(AnyErrorNames(folder.result, {"lost-angry.json", "vessantSkill", absent}));
    EXPECT_TRUE(AnyErrorNames(folder.result, {"lost-calm.json", "baseSkill", absent}));
}

} // namespace
} // namespace SkillTests
