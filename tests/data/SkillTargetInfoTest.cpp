#include "data/BuffHolderStandIn.h"
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"

#include "data/AttributeConstraintWeaponRange.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDamageDeal.h"
#include "data/AttributeDamageMax.h"
#include "data/AttributeDamageMin.h"
#include "data/AttributeRange.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffEnhancedRepair.h"
#include "data/BuffFleshProtocol.h"
#include "data/BuffPhysicalDamage.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/ISkillInfo.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourTargetInfoValueModifierDefault.h"
#include "data/SkillInstance.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "grid/AreaRange.h"
#include "grid/AreaRangeCircle.h"
#include "support/BareSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SkillTargetTests {
namespace {

using namespace Cindral::Dungeon::Data;
using BuffTests::BuffHolder;
using Cindral::Dungeon::Entities::NodeMites;
using Cindral::Dungeon::Entities::NodeMitesData;
using DAMAGE_TYPE = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE;
using HIT_BEHAVIOURS = Cindral::Dungeon::Grids::DamageConstant::HIT_BEHAVIOURS;
using ERROR = ActionErrorConfig::ERROR;
using RangeFloat = Brasswick::Utils::ValueRangeFloat;
using RangeInt = Brasswick::Utils::ValueRangeInt;

// The shipped content with the targeting test assets loaded after it, and a scene of owners.
class SkillTargetInfoTest : public ::testing::Test {
protected:
    // The initialiser uses content, so content must stay declared before testing: members are
    // built in declaration order. The load result is stored and not checked here, which leaves
    // reporting its errors to a test of its own.
    SkillTargetInfoTest() : testing(content.registry.Load(SceneTests::ContentDir() / "testing" / "targeting")) {}

    template <class T>
    std::shared_ptr<T> Asset(const std::string& name) const
    {
        // A missing asset is recorded with EXPECT because ASSERT cannot return from a function
        // that has a result. The caller then receives null.
        auto asset = content.Named<T>(name);
        EXPECT_TRUE(asset) << "no asset named " << name;
        return asset;
    }
    // A run-time skill of the owner, in its set (enabled or not).
    std::shared_ptr<SkillInstance> Give(ISkillable& owner, const std::string& name, IEquipment* item = nullptr,
                                        bool enabled = true)
    {
        auto skill = std::make_shared<SkillInstance>(Asset<Skill>(name), false);
        // The skill is bound to its item and owner before it enters the owner's set, and it is
        // enabled after it has been added. The item may be null.
        skill->Initialize(item, &owner);
        owner.GetSkills().Add(skill);
        if (enabled) owner.GetSkills().Enable(skill);
        kept.push_back(skill);
        return skill;
    }
    static std::shared_ptr<SkillBehaviourTargetInfo> Rule(const ISkill& skill, int index)
    {
        // Null comes back both for a skill without a target behaviour and for an index with no
        // rule, so callers assert on the result before using it.
        const auto target = skill.Get<SkillBehaviourTarget>();
        return target ? target->GetInfo(index) : nullptr;
    }
    template <class T>
    static void AddModifier(BuffHolder& owner, float value, const AttributeConstraints& constraints = {})
    {
        T modifier;
        modifier.SetValue(value).SetType(Attribute::TYPE::ADD);
        // Without constraints the modifier is added unrestricted. With them, it counts for a skill
        // that the constraints admit.
        if (!constraints.empty()) modifier.AddConstraints(constraints);
        owner.attributes.AddModifier(modifier);
    }
    static void SetFlatDamage(BuffHolder& owner, float value)
    {
        // This adds the damage attribute itself, not a modifier to one, so it gives the owner the
        // flat amount that the value tests call flat.
        AttributeDamage flat;
        flat.SetValue(value);
        owner.attributes.Add(flat);
    }
    // Assets are found by their exact kind.
    template <class T>
    void Hold(BuffHolder& owner, const std::string& buff, int count)
    {
        // The same asset is added count times, and the holdings add up: two physical buffs raise a
        // value by 2. With a count of 0 the asset is not even looked up.
        for (int i = 0; i < count; ++i) owner.buffs.Add(Asset<T>(buff));
    }

    GameContent content;
    Brasswick::Engine::ContentLoadResult testing;
    BuffTests::BuffHolderScene scene;
    // Declared last and therefore destroyed first, so these references to the skills are dropped
    // while the scene with their owners still exists.
    std::vector<std::shared_ptr<ISkill>> kept;
};

TEST_F(SkillTargetInfoTest, TheTestContentLoads)
{
    // front() on an empty list would be undefined, but the message is evaluated on failure, which
    // here means there is at least one error.
    EXPECT_TRUE(testing.errors.empty()) << testing.errors.front();
}

// What is tested: a rule's reach through its range modifier, read from the rule and its area.
// Actions: owners with range modifiers of their own read a lance's rules.
// Expected: the stored range raised to 0, the distance kind stretched by admitted modifiers.
TEST_F(SkillTargetInfoTest, RangesFollowTheModifierAndTheOwnersAdmittedRangeModifiers)
{
    const AttributeConstraints weapon{std::make_shared<AttributeConstraintWeaponRange>()};
    const struct {
        const char* what;
        int rule;
        // An empty optional means that the owner gets no modifier at all, which is a different
        // case from adding 0.
        std::optional<float> add;
        bool constrained;
        // The stored pair holds the plain fields, the second pair what Min() and Max() return.
        // They differ when the fields are out of order: a reach of 1 to 4 with ADD -10 has its
        // maximum stopped at 0, so the fields are (1, 0) while Min() is 0 and Max() is 1.
        float storedMin, storedMax, min, max;
    } cases[] = {
        {"no modifier: (-1, 3) reads from 0", 1, std::nullopt, false, 0, 3, 0, 3},
        {"no modifier ignores the owner's range", 1, 2.0f, false, 0, 3, 0, 3},
        {"distance without owner modifiers", 0, std::nullopt, false, 1, 4, 1, 4},
        {"distance, ADD 2", 0, 2.0f, false, 1, 6, 1, 6},
        {"distance, ADD -10: max stored at 0, read back to front", 0, -10.0f, false, 1, 0, 0, 1},
        {"distance, a modifier the skill's constraints do not admit", 0, 2.0f, true, 1, 4, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases depend on an owner without modifiers from an earlier round: the third expects
        // a maximum of 4 although the second added 2.
        BuffHolder* owner = scene.Holder("Owner");
        if (c.add) AddModifier<AttributeRange>(*owner, *c.add, c.constrained ? weapon : AttributeConstraints{});
        const auto skill = Give(*owner, "Test Lance");
        const auto rule = Rule(*skill, c.rule);
        ASSERT_NE(rule, nullptr);
        ASSERT_NE(rule->GetAreaRange(), nullptr);
        const RangeFloat read = rule->GetAreaRange()->GetRange();
        EXPECT_FLOAT_EQ(read.min, c.storedMin);
        EXPECT_FLOAT_EQ(read.max, c.storedMax);
        EXPECT_FLOAT_EQ(read.Min(), c.min);
        EXPECT_FLOAT_EQ(read.Max(), c.max);
        // The raw range is handed straight to the rule. Its maximum must equal the one read
        // through the area, which shows that the area does not do a calculation of its own.
        const RangeFloat direct = rule->GetRange(rule->GetAreaRange()->GetRawRange());
        EXPECT_FLOAT_EQ(direct.max, c.storedMax) << "the area reads through the rule";
    }
}

// What is tested: the modified values of damage, repair and swarm feeding.
// Actions: owners with flat damage, damage modifiers, damage buffs, weapon spirits, repair kits
// or a swarm's member count read one value of a skill.
// Expected: each value's kind adds exactly what belongs to its type, in the documented order.
TEST_F(SkillTargetInfoTest, ValuesFoldTheOwnersAttributesAndBuffsByKindAndType)
{
    const struct {
        const char* what;
        const char* skill;
        int value;  // index in the first rule
        std::optional<float> flat;
        int physical, energy, flesh;
        const char* item;
        bool minMaxDeal;
        // Three states: no value means no kit, false a kit in the set but not enabled, true an
        // enabled one. Both kits lift the repair from 3 to 5, so being in the set is what counts.
        std::optional<bool> kitEnabled;  // a repair kit among the owner's skills, enabled or not
        bool heldRepair;
        // A number here makes the owner a swarm, and the columns for flat damage, buffs, modifiers
        // and kits are then not applied.
        std::optional<int> mites;
        int min, max;
    } cases[] = {
        {"health-physical: flat 1 and two physical buffs", "Test Lance", 0, 1.0f, 2, 0, 0, nullptr, false, std::nullopt, false, std::nullopt, 5, 7},
        {"physical: the buffs do not count", "Test Lance", 1, 1.0f, 2, 0, 0, nullptr, false, std::nullopt, false, std::nullopt, 3, 5},
        {"forced minimum on the skill", "Test Crush", 0, 1.0f, 2, 0, 0, nullptr, false, std::nullopt, false, std::nullopt, 5, 5},
        {"(5, 6) with flat -3: min read after max fell", "Test Lance", 2, -3.0f, 0, 0, 0, nullptr, false, std::nullopt, false, std::nullopt, 0, 3},
        {"health-energetic takes the energy buff", "Test Lance", 2, std::nullopt, 2, 1, 0, nullptr, false, std::nullopt, false, std::nullopt, 7, 8},
        {"health-physical ignores the energy buff", "Test Lance", 0, std::nullopt, 0, 1, 0, nullptr, false, std::nullopt, false, std::nullopt, 2, 4},
        {"flesh protocol with an angry spirit", "Test Lance", 0, std::nullopt, 0, 0, 2, "Test Raging Lance", false, std::nullopt, false, std::nullopt, 8, 10},
        {"flesh protocol with a calm spirit", "Test Lance", 0, std::nullopt, 0, 0, 2, "Test Calm Lance", false, std::nullopt, false, std::nullopt, 2, 4},
        {"flesh protocol without an item", "Test Lance", 0, std::nullopt, 0, 0, 2, nullptr, false, std::nullopt, false, std::nullopt, 2, 4},
        {"min, max and dealt modifiers", "Test Lance", 1, std::nullopt, 0, 0, 0, nullptr, true, std::nullopt, false, std::nullopt, 4, 7},
        {"no modifier: the raw range in order", "Test Lance", 3, 5.0f, 2, 0, 0, nullptr, false, std::nullopt, false, std::nullopt, 1, 4},
        {"repair with a disabled kit", "Sample Mend", 0, 1.0f, 0, 0, 0, nullptr, false, false, false, std::nullopt, 5, 5},
        {"repair with an enabled kit", "Sample Mend", 0, std::nullopt, 0, 0, 0, nullptr, false, true, false, std::nullopt, 5, 5},
        {"repair: a held enhancement does not count", "Sample Mend", 0, std::nullopt, 0, 0, 0, nullptr, false, std::nullopt, true, std::nullopt, 3, 3},
        {"feeding, a swarm of 5", "Test Feed", 0, std::nullopt, 0, 0, 0, nullptr, false, std::nullopt, false, 5, 2, 3},
        {"feeding, a swarm of 1", "Test Feed", 0, std::nullopt, 0, 0, 0, nullptr, false, std::nullopt, false, 1, 0, 1},
        {"feeding, any other owner", "Test Feed", 0, std::nullopt, 0, 0, 0, nullptr, false, std::nullopt, false, std::nullopt, 1, 2},
    };
    // Example for the order of folding: (5, 6) with flat -3 first lowers the maximum to 3. The
    // minimum then starts from the smaller of 5 and 3 and ends at 0, giving (0, 3); folding the
    // minimum first would give 2. In the case with separate modifiers, (2, 4) becomes 2 + 1 + 1 =
    // 4 and 4 + 2 + 1 = 7, as the dealt modifier applies to both ends.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ISkillable* owner = nullptr;
        if (c.mites) {
            // The swarm component itself is the owner passed to the skill, not the holder whose
            // game object carries it. Its member count comes from the record, so the record is set
            // and checked before a value is read.
            auto* swarm = scene.Holder("Swarm")->GetGameObject()->AddComponent<NodeMites>();
            auto record = std::make_shared<NodeMitesData>();
            record->currentNumber = *c.mites;
            swarm->Data(record);
            ASSERT_EQ(swarm->GetMitesCount(), *c.mites);
            owner = swarm;
        } else {
            BuffHolder* holder = scene.Holder("Owner");
            if (c.flat) SetFlatDamage(*holder, *c.flat);
            Hold<BuffPhysicalDamage>(*holder, "Test Physical Damage", c.physical);
            Hold<BuffEnergyDamage>(*holder, "Test Energy Damage", c.energy);
            Hold<BuffFleshProtocol>(*holder, "Test Flesh Protocol", c.flesh);
            Hold<BuffEnhancedRepair>(*holder, "Test Enhanced Repair", c.heldRepair ? 1 : 0);
            if (c.minMaxDeal) {
                AddModifier<AttributeDamageMin>(*holder, 1.0f);
                AddModifier<AttributeDamageMax>(*holder, 2.0f);
                AddModifier<AttributeDamageDeal>(*holder, 1.0f);
            }
            if (c.kitEnabled) Give(*holder, "Test Repair Kit", nullptr, *c.kitEnabled);
            owner = holder;
        }
        // Declared outside the branch because the skill receives a raw pointer: the item has to
        // outlive the reads at the end of this round.
        std::shared_ptr<EquipmentInstance> item;
        if (c.item) {
            item = std::make_shared<EquipmentInstance>(Asset<Equipment>(c.item), false);
            item->Initialize(owner);
        }
        const auto skill = Give(*owner, c.skill, item.get());
        const auto rule = Rule(*skill, 0);
        ASSERT_NE(rule, nullptr);
        // The index comes from the case table, so it is checked against the rule's list before it
        // is used. The ASSERT ends the whole test, including the remaining cases.
        ASSERT_LT(static_cast<std::size_t>(c.value), rule->values.size());
        const auto& value = rule->values[static_cast<std::size_t>(c.value)];
        const RangeInt read = value->GetValue();
        EXPECT_EQ(read.min, c.min);
        EXPECT_EQ(read.max, c.max);
        // The same value is fetched a second time through GetValues() and asked for its damage, so
        // that the number shown for a skill and the number a hit deals cannot drift apart.
        const RangeInt dealt = rule->GetValues()[static_cast<std::size_t>(c.value)]->GetDamage();
        EXPECT_EQ(dealt.min, c.min) << "a hit deals the modified value";
        EXPECT_EQ(dealt.max, c.max);
    }
}

// What is tested: binding a run-time skill's rules, and what a rule and its values answer.
// Actions: a lance is given to an owner; its rules, values and modifiers are inspected.
// Expected: the copies are bound to the skill, modifiers take their value's type, a value
// without a modifier gets the default one on first use, hit behaviours need a list.
TEST_F(SkillTargetInfoTest, InitializeBindsEveryRuleAndValueOfTheSkillsOwnCopy)
{
    BuffHolder* owner = scene.Holder("Owner");
    const auto skill = Give(*owner, "Test Lance");
    const auto asset = Asset<Skill>("Test Lance");
    const auto first = Rule(*skill, 0);
    const auto second = Rule(*skill, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(skill->Get<SkillBehaviourTarget>()->GetDefaultInfo(), first);
    // The lance has two rules, so 2 is the first index past the end. Both it and a negative index
    // must give null, not an error.
    EXPECT_EQ(Rule(*skill, 2), nullptr);
    EXPECT_EQ(Rule(*skill, -1), nullptr);
    EXPECT_NE(first, asset->Get<SkillBehaviourTarget>()->GetDefaultInfo()) << "the skill holds its own copy";
    // The asset is shared by the skills made from it. If binding wrote to the asset's own rule, a
    // second skill would take over the rules of the first.
    EXPECT_EQ(asset->Get<SkillBehaviourTarget>()->GetDefaultInfo()->GetSkill(), nullptr) << "the asset stays unbound";

    for (const auto& rule : {first, second}) {
        EXPECT_EQ(rule->GetSkill(), skill.get());
        EXPECT_EQ(SkillBehaviourTargetInfo::SkillOf(rule.get()), skill.get());
        EXPECT_EQ(rule->Get(), rule.get());
    }
    ASSERT_EQ(first->values.size(), 4u);
    for (const auto& value : first->values) {
        EXPECT_EQ(value->GetSkill(), skill.get());
        EXPECT_EQ(value->GetBehaviourTargetInfo(), first.get());
        // A value may have no modifier yet, as the fourth one here, and then there is no type to
        // compare.
        if (value->valueModifier) {
            EXPECT_EQ(value->valueModifier->valueType, value->type);
        }
    }
    EXPECT_EQ(first->values[2]->GetRawValue().max, 6);
    EXPECT_EQ(first->values[2]->GetDamageType(), DAMAGE_TYPE::HEALTH_ENERGETIC);

    const auto& bare = first->values[3];
    EXPECT_EQ(bare->valueModifier, nullptr);
    // Called for its side effect, so the result is dropped: the read creates the missing modifier.
    // The null check has to come before it, and bare is a reference into the rule's list, so the
    // change is visible through it.
    bare->GetValue();
    ASSERT_NE(std::dynamic_pointer_cast<SkillBehaviourTargetInfoValueModifierDefault>(bare->valueModifier), nullptr)
        << "the default modifier is made on first use and kept";
    EXPECT_EQ(bare->valueModifier->valueType, DAMAGE_TYPE::PHYSICAL);

    // A missing list is an empty optional, and every behaviour asked about is then answered with
    // false. The second rule has a list, which shows that a behaviour not in it is refused as
    // well.
    EXPECT_FALSE(first->hitBehaviours.has_value());
    for (HIT_BEHAVIOURS behaviour : {HIT_BEHAVIOURS::IGNORE_DODGE, HIT_BEHAVIOURS::NO_CRITICAL}) {
        EXPECT_FALSE(first->ContainsHitBehaviours(behaviour)) << "no list";
    }
    EXPECT_TRUE(second->ContainsHitBehaviours(HIT_BEHAVIOURS::NO_CRITICAL));
    EXPECT_FALSE(second->ContainsHitBehaviours(HIT_BEHAVIOURS::IGNORE_DODGE));
    EXPECT_TRUE(second->values.empty());
    EXPECT_FALSE(second->IsValueHidden());

    // Another area takes over; it reads raw until a rule binds it.
    auto area = std::make_shared<Cindral::Dungeon::Grids::AreaRangeCircle>();
    // The negative minimum makes the binding visible: an unbound area returns -2 as stored, a
    // bound one goes through the rule, which raises it to 0.
    area->SetRange(RangeFloat{-2.0f, 2.0f});
    second->SetAreaRange(area);
    EXPECT_EQ(second->GetAreaRange(), area.get());
    EXPECT_FLOAT_EQ(second->GetAreaRange()->GetRange().min, -2.0f);
    // Replacing the area does not bind it, so the rule is initialised again with the target
    // behaviour it belongs to. A rule must therefore accept being initialised more than once.
    second->Initialize(*skill->Get<SkillBehaviourTarget>());
    EXPECT_FLOAT_EQ(second->GetAreaRange()->GetRange().min, 0.0f);
}

// What is tested: results are computed on every call, never kept.
// Actions: a range and a damage value are read, the owner's modifiers change, both are read
// again. Expected: the second reads show the change.
TEST_F(SkillTargetInfoTest, RangesAndValuesAreFreshOnEveryCall)
{
    BuffHolder* owner = scene.Holder("Owner");
    const auto skill = Give(*owner, "Test Lance");
    const auto rule = Rule(*skill, 0);
    ASSERT_NE(rule, nullptr);
    // These first reads matter: a result kept from them would still be 4 after the owner changes.
    // The same rule object is used throughout, so nothing is refreshed by building a new skill.
    EXPECT_FLOAT_EQ(rule->GetAreaRange()->GetRange().Max(), 4.0f);
    EXPECT_EQ(rule->values[0]->GetValue().Max(), 4);

    AddModifier<AttributeRange>(*owner, 3.0f);
    SetFlatDamage(*owner, 2.0f);
    Hold<BuffPhysicalDamage>(*owner, "Test Physical Damage", 1);
    // The reach is 4 + 3 = 7. The value (2, 4) gains 2 flat and 1 from the buff, which gives (5,
    // 7).
    EXPECT_FLOAT_EQ(rule->GetAreaRange()->GetRange().Max(), 7.0f);
    EXPECT_EQ(rule->values[0]->GetValue().Min(), 5);
    EXPECT_EQ(rule->values[0]->GetValue().Max(), 7);
}

// The use checks a rule hands its targets to: a code of the test's for every target.
class RefusingChecks : public ISkillInfo {
public:
    void SetSkill(ISkill*) override {}
    ERROR CanExecute(bool) const override { return ERROR::NONE; }
    ERROR CanUse(bool) const override { return ERROR::NONE; }
    // The other two checks return NONE, so a refusal seen by the test can have come from this
    // method alone.
    ERROR CanTarget(Cindral::Dungeon::Entities::INode*) const override { return ERROR::WRONG_DISTANCE; }
};

class RefusingSkill : public BareSkill {
public:
    // The checks are a member of the skill, so the pointer is valid for as long as the skill
    // lives. This override is the difference from the bare skill, which the test uses as one
    // without checks.
    const ISkillInfo* GetInfo() const override { return &checks; }
    RefusingChecks checks;
};

TEST_F(SkillTargetInfoTest, CanTargetAsksTheSkillsChecksAndAllowsWithoutThem)
{
    BuffHolder* target = scene.Holder("Target");
    SkillBehaviourTargetInfo rule;
    EXPECT_EQ(rule.CanTarget(target), ERROR::NONE) << "no skill";
    BareSkill unchecked;
    rule.SetSkill(&unchecked);
    EXPECT_EQ(rule.CanTarget(target), ERROR::NONE) << "a skill without checks";
    {
        // The inner block ends this skill's life while the rule is still bound to it. The rule
        // must notice that: it reports no skill and allows the target again, and it does not fall
        // back to the earlier skill, which is still alive.
        RefusingSkill refusing;
        rule.SetSkill(&refusing);
        EXPECT_EQ(rule.CanTarget(target), ERROR::WRONG_DISTANCE);
    }
    EXPECT_EQ(rule.GetSkill(), nullptr) << "a skill that is gone is not reached";
    EXPECT_EQ(rule.CanTarget(target), ERROR::NONE);
}

// What is tested: broken targeting content is refused with the file and the field named.
// Actions: skills with a rule lacking its area, unknown or misplaced modifier kinds are loaded.
// Expected: one error per broken file naming it and the field; a complete rule loads.
TEST_F(SkillTargetInfoTest, BrokenRulesAreRefusedNamingFileAndField)
{
    DefinitionFolder folder;
    // The good area is reused in the files that test a modifier, so the modifier kind is the one
    // thing wrong in them.
    const std::string area = R"("areaRange": {"$type": "AreaRangeCircle", "range": {"min": 0, "max": 2}})";
    auto target = [](const std::string& rule) {
        return R"("target": {"$type": "SkillBehaviourTarget", "targetInfos": [{"$type": "SkillBehaviourTargetInfo", )" +
               rule + "}]}";
    };
    // Builds a list with one value whose modifier kind is the argument. The closing text ends the
    // kind's string, the modifier, the value and the list, in that order.
    auto value = [](const std::string& modifier) {
        return R"("values": [{"$type": "SkillBehaviourTargetInfoValue", "value": {"min": 1, "max": 2}, "type": 25, "valueModifier": {"$type": ")" +
               modifier + R"("}}])";
    };
    // The control case: the same building blocks with an accepted kind must load, otherwise the
    // refusals below could come from a mistake in the shared text.
    folder.WriteSkill("complete", target(area + ", " + value("SkillBehaviourTargetInfoValueModifierDamage")));
    folder.WriteSkill("no-area", target(R"("targetRelations": [2])"));
    folder.WriteSkill("unknown-range-kind",
                      target(area + R"(, "rangeModifier": {"$type": "SkillBehaviourTargetInfoModifierRangeFar"})"));
    folder.WriteSkill("unknown-value-kind", target(area + ", " + value("SkillBehaviourTargetInfoValueModifierHeal")));
    // This kind is one for ranges, placed where a value modifier belongs. Knowing the kind is not
    // enough; it must also fit the field.
    folder.WriteSkill("misplaced-value-kind", target(area + ", " + value("SkillBehaviourTargetInfoModifierRangeDistance")));
    folder.Load();

    EXPECT_FALSE(folder.ErrorNames("complete.json"));
    EXPECT_NE(folder.registry.FindByName<Skill>("complete"), nullptr);
    const struct {
        const char* file;
        const char* field;
    } refused[] = {
        {"no-area.json", "areaRange"},
        {"unknown-range-kind.json", "rangeModifier"},
        {"unknown-value-kind.json", "valueModifier"},
        {"misplaced-value-kind.json", "valueModifier"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.file);
        // File and field are passed together for each refused skill. The failure message falls
        // back to a fixed text when there are no errors, because front() needs a non-empty list.
        EXPECT_TRUE(AnyErrorNames(folder.result, {r.file, r.field}))
            << (folder.result.errors.empty() ? std::string("no error") : folder.result.errors.front());
    }
}

} // namespace
} // namespace SkillTargetTests
