#include "GameEffectFixture.h"

#include "data/AttributeDamage.h"
#include "data/AttributeModifierContainer.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffShield.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "gameeffects/GameEffectBuffShieldSetAmount.h"
#include "gameeffects/GameEffectEquipmentBehaviourBreakableBreak.h"
#include "gameeffects/GameEffectEquipmentBehaviourConsumableUse.h"
#include "gameeffects/GameEffectEquipmentBehaviourVessantReset.h"
#include "gameeffects/GameEffectEquipmentBehaviourVessantUse.h"
#include "gameeffects/GameEffectIAttributableAddAttribute.h"
#include "gameeffects/GameEffectIAttributableAddModifiers.h"
#include "gameeffects/GameEffectIAttributableRemoveModifiers.h"
#include "gameeffects/GameEffectIEquipmentResetNbUseInTurn.h"
#include "gameeffects/GameEffectIEquipmentUse.h"
#include "gameeffects/GameEffectINodeBuffableAdd.h"
#include "gameeffects/GameEffectINodeBuffableEndTurn.h"
#include "gameeffects/GameEffectINodeBuffableRemove.h"
#include "gameeffects/GameEffectINodeBuffableUse.h"
#include "gameeffects/GameEffectINodeSkillableAdd.h"
#include "gameeffects/GameEffectINodeSkillableDisable.h"
#include "gameeffects/GameEffectINodeSkillableEnable.h"
#include "gameeffects/GameEffectINodeSkillableRemove.h"
#include "gameeffects/GameEffectISkillBattleReset.h"
#include "gameeffects/GameEffectISkillCooldownDecrement.h"
#include "gameeffects/GameEffectISkillCooldownReset.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "gameeffects/GameEffectISkillUse.h"
#include "gameeffects/GameEffectISkillUseOpportunityAttack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace Data = Cindral::Dungeon::Data;
namespace Effects = Cindral::Dungeon::Blackbox::GameEffects;
using Cindral::Dungeon::Entities::NodeVexilWarrior;
using Effects::GameEffect;
using Effects::GameEffectError;

using Modifiers = std::vector<std::shared_ptr<Data::Attribute>>;

class CarriedStateEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        warrior = Warrior("Warrior", 3, 3);
        ASSERT_NE(warrior, nullptr);
    }

public:
    // For the rows of the tables, which build their cases through the fixture.
    // The content templates: a plain buff, and a shield (a kind a holder keeps one of).
    std::shared_ptr<Data::Buff> Fervour()
    {
        auto buff = content.Named<Data::Buff>("Buff_Fervour");
        EXPECT_NE(buff, nullptr);
        return buff;
    }
    std::shared_ptr<Data::BuffShield> Shield()
    {
        auto buff = content.Named<Data::BuffShield>("BuffShield_PrismShield");
        EXPECT_NE(buff, nullptr);
        return buff;
    }
    // A held copy of the template on the warrior.
    template <class T>
    std::shared_ptr<T> Held(const std::shared_ptr<T>& buff)
    {
        return std::static_pointer_cast<T>(warrior->GetBuffs().Add(buff));
    }
    // The instance numbers of the warrior's copies of the template, oldest first.
    std::string HeldNumbers(const std::shared_ptr<Data::Buff>& buff)
    {
        std::ostringstream text;
        for (const auto& held : warrior->GetBuffs().GetList()) {
            if (held->Equals(*buff)) text << (text.tellp() > 0 ? " " : "") << held->instanceNumber;
        }
        return text.str();
    }

    // A run-time skill of the named asset, owned by the warrior but not in its container.
    std::shared_ptr<Data::SkillInstance> Skill(const std::string& name)
    {
        auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, warrior);
        return skill;
    }
    Data::SkillData& Counters(const std::shared_ptr<Data::SkillInstance>& skill) { return *skill->GetData(); }

    // A fresh item of the named asset, owned by the warrior.
    std::shared_ptr<Data::EquipmentInstance> Item(const std::string& name)
    {
        auto asset = content.Named<Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto item = std::make_shared<Data::EquipmentInstance>(asset, false);
        item->Initialize(warrior);
        return item;
    }

    static std::shared_ptr<Data::AttributeDamage> Plus(float value)
    {
        auto modifier = std::make_shared<Data::AttributeDamage>();
        modifier->SetValue(value).SetType(Data::Attribute::TYPE::ADD);
        modifier->GetGuid();
        return modifier;
    }
    float Damage() { return warrior->GetAttributes().GetValue<Data::AttributeDamage>(); }

    NodeVexilWarrior* warrior = nullptr;
};

// An effect ready to apply, and what it changes, as text.
struct Armed {
    std::shared_ptr<GameEffect> effect;
    std::function<std::string()> read;
};

template <class T>
std::string Text(const T& value)
{
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
}

// The skills' names without the unit's ("Warrior Slash" is "Slash").
std::string Names(const Data::SkillContainer::Skills& skills)
{
    std::string text;
    for (const auto& skill : skills) {
        const std::string& name = skill->GetSkill()->name;
        text += (text.empty() ? "" : " ") + name.substr(name.rfind(' ') + 1);
    }
    return text;
}

// What is tested: every effect on what a unit carries makes its row's change once per Apply.
// Actions: arm each effect on the content warrior, its skills, buffs or items; apply it twice.
// Expected: the value read before, after one and after two applies is the row's; no lane holds
// a step afterwards.
TEST_F(CarriedStateEffectsTest, EachEffectChangesOncePerApplyAndQueuesNothing)
{
    using Arm = std::function<Armed(CarriedStateEffectsTest&)>;
    const struct {
        const char* what;
        Arm arm;
        const char* before;
        const char* once;
        const char* twice;
    } rows[] = {
        // Attributes: the warrior's damage is 4.
        {"add modifiers",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddModifiers>(t.warrior, Modifiers{Plus(2)}),
                          [&t] { return Text(t.Damage()); }};
         },
         "4", "6", "8"},
        {"remove modifiers, the first equal entry each",
         [](CarriedStateEffectsTest& t) {
             const auto plus = Plus(2);
             t.warrior->GetAttributes().AddModifiers(Modifiers{plus, plus});
             return Armed{std::make_shared<Effects::GameEffectIAttributableRemoveModifiers>(t.warrior, Modifiers{plus}),
                          [&t] { return Text(t.Damage()); }};
         },
         "8", "6", "4"},
        {"add attribute pushes the held modifiers into the object given",
         [](CarriedStateEffectsTest& t) {
             t.warrior->GetAttributes().AddModifiers(Modifiers{Plus(2)});
             auto given = std::make_shared<Data::AttributeDamage>(1.0f);
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddAttribute>(t.warrior, given),
                          [given] { return Text(given->GetModifiers().size()) + " " + Text(given->GetValue()); }};
         },
         "0 1", "1 3", "2 5"},
        // Buffs.
        {"add a buff: a copy per add",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableAdd>(t.warrior, t.Fervour()),
                          [&t] { return t.HeldNumbers(t.Fervour()); }};
         },
         "", "0", "0 1"},
        {"add a singleton: the new copy replaces the held one",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableAdd>(t.warrior,
                                                                                 t.Shield()),
                          [&t] { return t.HeldNumbers(t.Shield()); }};
         },
         "", "0", "1"},
        {"remove without a number: the oldest copy",
         [](CarriedStateEffectsTest& t) {
             t.Held(t.Fervour());
             t.Held(t.Fervour());
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableRemove>(t.warrior, t.Fervour(),
                                                                                    std::nullopt),
                          [&t] { return t.HeldNumbers(t.Fervour()); }};
         },
         "0 1", "1", ""},
        {"remove with a number: that copy only",
         [](CarriedStateEffectsTest& t) {
             t.Held(t.Fervour());
             t.Held(t.Fervour());
             return Armed{
                 std::make_shared<Effects::GameEffectINodeBuffableRemove>(t.warrior, t.Fervour(), 1),
                 [&t] { return t.HeldNumbers(t.Fervour()); }};
         },
         "0 1", "0", "0"},
        {"end of turn: one turn less, unclamped, the buff still held",
         [](CarriedStateEffectsTest& t) {
             auto held = t.Held(t.Shield());
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableEndTurn>(t.warrior, held),
                          [&t, held] { return Text(held->nbTurn) + " " + t.HeldNumbers(t.Shield()); }};
         },
         "1 0", "0 0", "-1 0"},
        {"use: one use less, unclamped",
         [](CarriedStateEffectsTest& t) {
             auto held = t.Held(t.Fervour());
             held->nbUse = 1;
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableUse>(t.warrior, held),
                          [held] { return Text(held->nbUse); }};
         },
         "1", "0", "-1"},
        {"shield amount",
         [](CarriedStateEffectsTest& t) {
             auto shield = t.Held(t.Shield());
             return Armed{std::make_shared<Effects::GameEffectBuffShieldSetAmount>(shield, 7),
                          [shield] { return Text(shield->shieldAmount); }};
         },
         "4", "7", "7"},
        {"shield amount below 0 stores 0",
         [](CarriedStateEffectsTest& t) {
             auto shield = t.Held(t.Shield());
             return Armed{std::make_shared<Effects::GameEffectBuffShieldSetAmount>(shield, -4),
                          [shield] { return Text(shield->shieldAmount); }};
         },
         "4", "0", "0"},
        // The skill container: the warrior's skills, then what the row adds.
        {"add skill: a held one is not added again",
         [](CarriedStateEffectsTest& t) {
             auto cleave = t.Skill("Warrior Cleave");
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableAdd>(t.warrior, cleave),
                          [&t] { return Names(t.warrior->GetSkills().GetAllSkills()); }};
         },
         "Slash Sweep Stride", "Slash Sweep Stride Cleave", "Slash Sweep Stride Cleave"},
        {"add a null skill",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableAdd>(t.warrior, nullptr),
                          [&t] { return Names(t.warrior->GetSkills().GetAllSkills()); }};
         },
         "Slash Sweep Stride", "Slash Sweep Stride", "Slash Sweep Stride"},
        {"enable twice lists twice, out of the disabled list once",
         [](CarriedStateEffectsTest& t) {
             auto& skills = t.warrior->GetSkills();
             auto sweep = skills.GetAllSkills()[1];
             skills.Disable(sweep);
             skills.Disable(sweep);
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableEnable>(t.warrior, sweep), [&skills] {
                              return Names(skills.GetEnabledSkills()) + " / " + Names(skills.GetDisabledSkills());
                          }};
         },
         "Slash Stride / Sweep Sweep", "Slash Stride Sweep / Sweep", "Slash Stride Sweep Sweep / "},
        {"disable: into the disabled list, out of the enabled list once",
         [](CarriedStateEffectsTest& t) {
             auto& skills = t.warrior->GetSkills();
             auto slash = skills.GetAllSkills()[0];
             skills.Enable(slash);
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableDisable>(t.warrior, slash), [&skills] {
                              return Names(skills.GetEnabledSkills()) + " / " + Names(skills.GetDisabledSkills());
                          }};
         },
         "Slash Sweep Stride Slash / ", "Sweep Stride Slash / Slash", "Sweep Stride / Slash Slash"},
        {"remove skill: out of the set and once out of each list",
         [](CarriedStateEffectsTest& t) {
             auto& skills = t.warrior->GetSkills();
             auto sweep = skills.GetAllSkills()[1];
             skills.Enable(sweep);
             skills.Disable(sweep);
             skills.Disable(sweep);
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableRemove>(t.warrior, sweep), [&skills] {
                              return Names(skills.GetAllSkills()) + " / " + Names(skills.GetEnabledSkills()) + " / " +
                                     Names(skills.GetDisabledSkills());
                          }};
         },
         "Slash Sweep Stride / Slash Stride / Sweep Sweep", "Slash Stride / Slash Stride / Sweep",
         "Slash Stride / Slash Stride / "},
        // Skill counters.
        {"opportunity attack",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Slash");
             return Armed{std::make_shared<Effects::GameEffectISkillUseOpportunityAttack>(skill),
                          [skill] { return Text(skill->GetData()->hasOpportunityAttack); }};
         },
         "false", "true", "true"},
        {"turn reset: uses in turn, use amount and opportunity flag; the rest kept",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Cleave");
             Data::SkillData& data = t.Counters(skill);
             data = {1.5f, 2, 3, 9, 1, 2, true};
             return Armed{std::make_shared<Effects::GameEffectISkillTurnReset>(skill), [skill] {
                              const Data::SkillData& d = *skill->GetData();
                              return Text(d.nbUse) + " " + Text(d.nbUseInTurn) + " " + Text(d.nbUseInFight) + " " +
                                     Text(d.nbUseTotal) + " " + Text(d.nbCognitionPointSpent) + " " +
                                     Text(d.cooldown) + " " + Text(d.hasOpportunityAttack);
                          }};
         },
         "1.5 2 3 9 1 2 true", "0 0 3 9 1 2 false", "0 0 3 9 1 2 false"},
        {"battle reset",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Slash");
             t.Counters(skill).nbUseInFight = 3;
             t.Counters(skill).nbUseTotal = 8;
             return Armed{std::make_shared<Effects::GameEffectISkillBattleReset>(skill), [skill] {
                              return Text(skill->GetData()->nbUseInFight) + " " + Text(skill->GetData()->nbUseTotal);
                          }};
         },
         "3 8", "0 8", "0 8"},
        {"cooldown decrement stops at 0",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Cleave");
             t.Counters(skill).cooldown = 1;
             return Armed{std::make_shared<Effects::GameEffectISkillCooldownDecrement>(skill),
                          [skill] { return Text(skill->GetData()->cooldown); }};
         },
         "1", "0", "0"},
        {"cooldown reset",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Cleave");
             t.Counters(skill).cooldown = 2;
             return Armed{std::make_shared<Effects::GameEffectISkillCooldownReset>(skill),
                          [skill] { return Text(skill->GetData()->cooldown); }};
         },
         "2", "0", "0"},
        // Equipment.
        {"item use adds its uses",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             return Armed{std::make_shared<Effects::GameEffectIEquipmentUse>(item, 3),
                          [item] { return Text(item->GetDefaultData().nbUseInTurn); }};
         },
         "0", "3", "6"},
        {"item use reset",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             item->GetDefaultData().nbUseInTurn = 2;
             return Armed{std::make_shared<Effects::GameEffectIEquipmentResetNbUseInTurn>(item),
                          [item] { return Text(item->GetDefaultData().nbUseInTurn); }};
         },
         "2", "0", "0"},
        {"break",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Breaching Charge");
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourBreakableBreak>(
                              item, item->Get<Data::EquipmentBehaviourBreakable>(), true),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken); }};
         },
         "false", "true", "true"},
        {"mend",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Breaching Charge");
             item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken = true;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourBreakableBreak>(
                              item, item->Get<Data::EquipmentBehaviourBreakable>(), false),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken); }};
         },
         "true", "false", "false"},
        {"consumable use of 2 on a stock of 1 stops at 0",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock = 1;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), 2),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "1", "0", "0"},
        {"consumable use of -5 on a stock of 2 restocks up to the capacity of 4",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock = 2;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), -5),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "2", "4", "4"},
        {"consumable use of 1 on a full stock of 4",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), 1),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "4", "3", "2"},
        {"consumable whose capacity is below 0 clamps to 0",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             item->Get<Data::EquipmentBehaviourConsumable>()->maxCapacity = -3;
             item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock = 2;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), -5),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "2", "0", "0"},
        {"weapon spirit use",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourVessantUse>(
                              item, item->Get<Data::EquipmentBehaviourVessant>()),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel); }};
         },
         "0", "1", "2"},
        {"weapon spirit reset",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             item->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel = 3;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourVessantReset>(
                              item, item->Get<Data::EquipmentBehaviourVessant>()),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel); }};
         },
         "3", "0", "0"},
    };
    int index = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A warrior of its own per row, on a cell of its own.
        ++index;
        warrior = Warrior("Warrior " + std::to_string(index), index % 30, 5 + index / 30 * 2);
        ASSERT_NE(warrior, nullptr);
        const Armed armed = row.arm(*this);
        EXPECT_EQ(armed.read(), row.before);
        armed.effect->Apply();
        EXPECT_EQ(armed.read(), row.once);
        armed.effect->Apply();
        EXPECT_EQ(armed.read(), row.twice);
        EXPECT_TRUE(NothingQueued());
    }
}

} // namespace
