/*
 * Checks the effects that change what a unit carries: attributes, buffs, skills and equipment.
 * Most cases are table rows whose arm function prepares a subject and returns an effect together
 * with a reader that turns the affected state into text. The test then reads, applies and reads
 * again, comparing the texts, and checks that no step was queued. One table covers normal changes
 * with a new warrior per row, another covers subjects that are missing or incomplete. Smaller
 * tests between them follow the stored buff copy, the skill counters and the wrapping spirit
 * level.
 */
#include "GameEffectFixture.h"
#include "support/BareSkill.h"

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
        // A fatal assertion leaves only the function it stands in, so a failed base SetUp still
        // returns here. Without this check the code would go on to create a warrior in a
        // half-built fixture.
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
        // The non-fatal form is needed because the fatal assertions work only in functions that
        // return void. A missing asset is reported here, and the null pointer still goes back to
        // the caller.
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
        // The cast is unchecked and relies on the container storing a copy of the template's own
        // class, so a shield template yields a shield.
        return std::static_pointer_cast<T>(warrior->GetBuffs().Add(buff));
    }
    // The instance numbers of the warrior's copies of the template, oldest first.
    std::string HeldNumbers(const std::shared_ptr<Data::Buff>& buff)
    {
        std::ostringstream text;
        for (const auto& held : warrior->GetBuffs().GetList()) {
            // Equals matches a copy with its template whatever the instance number, so copies 0
            // and 1 both match and give "0 1". The stream position is 0 until something is
            // written, which keeps the blank away from the first number.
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
        // Sets the warrior as owner without touching its skill container, so a row can add the
        // skill itself and see the container change.
        skill->Initialize(nullptr, warrior);
        return skill;
    }
    // Returns the live record, not a copy: what a row writes through it is the state the effect
    // starts from. The skill must have a record, since the pointer is dereferenced without a
    // check.
    Data::SkillData& Counters(const std::shared_ptr<Data::SkillInstance>& skill) { return *skill->GetData(); }

    // A fresh item of the named asset, owned by the warrior.
    std::shared_ptr<Data::EquipmentInstance> Item(const std::string& name)
    {
        auto asset = content.Named<Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto item = std::make_shared<Data::EquipmentInstance>(asset, false);
        // The owner is the warrior current at the time of the call, so a row must ask for its item
        // after the loop has replaced the warrior.
        item->Initialize(warrior);
        return item;
    }

    // Static, so the rows can call it without going through their fixture argument. Each call
    // makes a separate modifier object; a row that needs the same one twice has to keep the
    // pointer.
    static std::shared_ptr<Data::AttributeDamage> Plus(float value)
    {
        auto modifier = std::make_shared<Data::AttributeDamage>();
        modifier->SetValue(value).SetType(Data::Attribute::TYPE::ADD);
        modifier->GetGuid();
        return modifier;
    }
    // Includes the modifiers held at the moment of the call: the warrior's 4 with two modifiers of
    // +2 reads 8.
    float Damage() { return warrior->GetAttributes().GetValue<Data::AttributeDamage>(); }

    std::size_t LogSize() const { return log.entries.size(); }
    // A warrior component that was never given its record: it has no containers to give.
    NodeVexilWarrior* Recordless()
    {
        auto* unit = scene->CreateGameObject("Recordless")->AddComponent<NodeVexilWarrior>();
        // Drops the record on purpose. The pointer to the unit stays valid, which lets a row tell
        // "no container" from "no subject".
        unit->Data(nullptr);
        return unit;
    }

    // Not owned. The large table replaces it before each row, so readers that go through the
    // fixture see the warrior of the row being run.
    NodeVexilWarrior* warrior = nullptr;
};

// A skill that keeps no use counters.
class CounterlessSkill : public BareSkill {};

// An effect ready to apply, and what it changes, as text.
struct Armed {
    // Shared ownership lets a reader capture the same effect and look at its results, as the rows
    // for adding a buff without a holder do.
    std::shared_ptr<GameEffect> effect;
    // Called several times around Apply, so it must only look at the state and never change it.
    std::function<std::string()> read;
};

template <class T>
std::string Text(const T& value)
{
    std::ostringstream text;
    // Flags come out as "true" or "false" instead of 1 or 0. Floats use the default format, so
    // 4.0f becomes "4" and 1.5f stays "1.5", which is how the expected texts are written.
    text << std::boolalpha << value;
    return text.str();
}

// The skills' names without the unit's ("Warrior Slash" is "Slash").
std::string Names(const Data::SkillContainer::Skills& skills)
{
    std::string text;
    for (const auto& skill : skills) {
        const std::string& name = skill->GetRefSkill()->name;
        // For "Warrior Slash" the last blank is at 7, so the text from 8 on is "Slash". A name
        // without a blank is kept whole: rfind gives npos, and adding 1 wraps it to 0.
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
    // The expected values are texts, so one loop can compare numbers, flags and lists alike.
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
             // The same effect object is applied twice and adds its modifier both times: 4 + 2 =
             // 6, then 6 + 2 = 8. It doesn't recognise a modifier it has added before.
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddModifiers>(t.warrior, Modifiers{Plus(2)}),
                          [&t] { return Text(t.Damage()); }};
         },
         "4", "6", "8"},
        {"remove modifiers, the first equal entry each",
         [](CarriedStateEffectsTest& t) {
             const auto plus = Plus(2);
             // The same modifier is held twice, which raises the damage to 4 + 2 + 2 = 8. Each
             // Apply takes one entry away, giving 6 and then 4; removing all equal entries at once
             // would already give 4 after the first.
             t.warrior->GetAttributes().AddModifiers(Modifiers{plus, plus});
             return Armed{std::make_shared<Effects::GameEffectIAttributableRemoveModifiers>(t.warrior, Modifiers{plus}),
                          [&t] { return Text(t.Damage()); }};
         },
         "8", "6", "4"},
        {"add attribute pushes the held modifiers into the object given",
         [](CarriedStateEffectsTest& t) {
             t.warrior->GetAttributes().AddModifiers(Modifiers{Plus(2)});
             // The reader watches this object, not the warrior, because the modifiers travel from
             // the warrior into it. It starts with no modifiers and value 1; the held +2 is pushed
             // in once per Apply, giving 1 + 2 = 3 and then 5.
             auto given = std::make_shared<Data::AttributeDamage>(1.0f);
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddAttribute>(t.warrior, given),
                          [given] { return Text(given->GetModifiers().size()) + " " + Text(given->GetValue()); }};
         },
         "0 1", "1 3", "2 5"},
        // Buffs.
        {"add a buff: a copy per add",
         [](CarriedStateEffectsTest& t) {
             // The reader looks the template up again on each call, which works because the copies
             // are matched with Equals and not by pointer.
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableAdd>(t.warrior, t.Fervour()),
                          [&t] { return t.HeldNumbers(t.Fervour()); }};
         },
         "", "0", "0 1"},
        {"add a singleton: the new copy replaces the held one",
         [](CarriedStateEffectsTest& t) {
             // The number shows the replacement: after the second Apply there is one shield,
             // numbered 1. Numbering goes on although copy 0 is gone, so a kept first copy would
             // still read "0".
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableAdd>(t.warrior,
                                                                                 t.Shield()),
                          [&t] { return t.HeldNumbers(t.Shield()); }};
         },
         "", "0", "1"},
        {"remove without a number: the oldest copy",
         [](CarriedStateEffectsTest& t) {
             // The two held copies get the numbers 0 and 1. With no number given, the effect takes
             // copy 0 first and copy 1 on the second Apply, which leaves an empty text.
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
             // Copy 1 goes on the first Apply. The second finds no copy of that number, leaves
             // copy 0 alone and doesn't throw.
             return Armed{
                 std::make_shared<Effects::GameEffectINodeBuffableRemove>(t.warrior, t.Fervour(), 1),
                 [&t] { return t.HeldNumbers(t.Fervour()); }};
         },
         "0 1", "0", "0"},
        {"end of turn: one turn less, unclamped, the buff still held",
         [](CarriedStateEffectsTest& t) {
             auto held = t.Held(t.Shield());
             // The text is the turns left followed by the instance number. Turns run 1, 0, -1
             // while copy 0 stays in the list, so a buff that has run out is not taken away by
             // this effect.
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableEndTurn>(t.warrior, held),
                          [&t, held] { return Text(held->nbTurn) + " " + t.HeldNumbers(t.Shield()); }};
         },
         "1 0", "0 0", "-1 0"},
        {"use: one use less, unclamped",
         [](CarriedStateEffectsTest& t) {
             auto held = t.Held(t.Fervour());
             // Sets a known start, so that the second Apply passes 0 and shows that the count
             // isn't clamped: 1, 0, -1.
             held->nbUse = 1;
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableUse>(t.warrior, held),
                          [held] { return Text(held->nbUse); }};
         },
         "1", "0", "-1"},
        {"shield amount",
         [](CarriedStateEffectsTest& t) {
             auto shield = t.Held(t.Shield());
             // The amount is set, not added: the template's 4 becomes 7, and a second Apply leaves
             // it at 7.
             return Armed{std::make_shared<Effects::GameEffectBuffShieldSetAmount>(shield, 7),
                          [shield] { return Text(shield->shieldAmount); }};
         },
         "4", "7", "7"},
        {"shield amount below 0 stores 0",
         [](CarriedStateEffectsTest& t) {
             auto shield = t.Held(t.Shield());
             // Unlike the turns and uses of a buff, the amount has a floor: -4 is stored as 0.
             return Armed{std::make_shared<Effects::GameEffectBuffShieldSetAmount>(shield, -4),
                          [shield] { return Text(shield->shieldAmount); }};
         },
         "4", "0", "0"},
        // The skill container: the warrior's skills, then what the row adds (enabled ones read
        // last to first).
        {"add skill: a held one is not added again",
         [](CarriedStateEffectsTest& t) {
             // This skill is not in the container yet. The same object is added twice, and the
             // second add leaves the set as it was.
             auto cleave = t.Skill("Warrior Cleave");
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableAdd>(t.warrior, cleave),
                          [&t] { return Names(t.warrior->GetSkills().GetAllSkills()); }};
         },
         "Slash Sweep Stride", "Slash Sweep Stride Cleave", "Slash Sweep Stride Cleave"},
        {"add a null skill",
         [](CarriedStateEffectsTest& t) {
             // A null skill is passed over without an error, whereas a null unit is refused in the
             // table of missing subjects.
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableAdd>(t.warrior, nullptr),
                          [&t] { return Names(t.warrior->GetSkills().GetAllSkills()); }};
         },
         "Slash Sweep Stride", "Slash Sweep Stride", "Slash Sweep Stride"},
        {"enable twice lists twice, out of the disabled list once",
         [](CarriedStateEffectsTest& t) {
             auto& skills = t.warrior->GetSkills();
             auto sweep = skills.GetAllSkills()[1];
             // The first call moves the skill from the enabled to the disabled list; the second
             // has nothing left to take out but still appends. This gives the start "Stride Slash
             // / Sweep Sweep". Each Apply then adds one enabled entry and removes one disabled
             // entry, even when the skill is enabled already.
             skills.Disable(sweep);
             skills.Disable(sweep);
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableEnable>(t.warrior, sweep), [&skills] {
                              return Names(skills.GetEnabledSkills()) + " / " + Names(skills.GetDisabledSkills());
                          }};
         },
         "Stride Slash / Sweep Sweep", "Sweep Stride Slash / Sweep", "Sweep Sweep Stride Slash / "},
        {"disable: into the disabled list, out of the enabled list once",
         [](CarriedStateEffectsTest& t) {
             auto& skills = t.warrior->GetSkills();
             auto slash = skills.GetAllSkills()[0];
             // The skill is enabled already, so this call lists it a second time. The first Apply
             // removes the older of the two entries, which is the last one read, and the second
             // Apply removes the other. The disabled list grows by one entry each time.
             skills.Enable(slash);
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableDisable>(t.warrior, slash), [&skills] {
                              return Names(skills.GetEnabledSkills()) + " / " + Names(skills.GetDisabledSkills());
                          }};
         },
         "Slash Stride Sweep Slash / ", "Slash Stride Sweep / Slash", "Stride Sweep / Slash Slash"},
        {"remove skill: out of the set and once out of each list",
         [](CarriedStateEffectsTest& t) {
             auto& skills = t.warrior->GetSkills();
             auto sweep = skills.GetAllSkills()[1];
             // Leaves the skill in the set, with no enabled entry and two disabled ones: the extra
             // enable is used up by the two disables that follow. The second Apply still clears a
             // disabled entry although the skill has left the set, so the lists are handled even
             // for a skill that isn't in the set.
             skills.Enable(sweep);
             skills.Disable(sweep);
             skills.Disable(sweep);
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableRemove>(t.warrior, sweep), [&skills] {
                              return Names(skills.GetAllSkills()) + " / " + Names(skills.GetEnabledSkills()) + " / " +
                                     Names(skills.GetDisabledSkills());
                          }};
         },
         "Slash Sweep Stride / Stride Slash / Sweep Sweep", "Slash Stride / Stride Slash / Sweep",
         "Slash Stride / Stride Slash / "},
        // Skill counters.
        {"opportunity attack",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Slash");
             // Sets the flag instead of toggling it, so a second Apply leaves it true.
             return Armed{std::make_shared<Effects::GameEffectISkillUseOpportunityAttack>(skill),
                          [skill] { return Text(skill->GetData()->hasOpportunityAttack); }};
         },
         "false", "true", "true"},
        {"turn reset: uses in turn, use amount and opportunity flag; the rest kept",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Cleave");
             Data::SkillData& data = t.Counters(skill);
             // Overwrites the whole record in place, in the field order that the reader below
             // prints. The values are chosen so that a wrongly cleared field shows up: 1.5, 2 and
             // true are reset, while the fight uses 3, the total 9, the points 1 and the cooldown
             // 2 have to survive.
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
             // Both counters start above 0, so the text shows that the fight's uses are cleared
             // while the total of 8 is kept.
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
             // Starts one step above the floor: the first Apply reaches 0 and the second stays
             // there, unlike the turns of a buff, which go below 0.
             t.Counters(skill).cooldown = 1;
             return Armed{std::make_shared<Effects::GameEffectISkillCooldownDecrement>(skill),
                          [skill] { return Text(skill->GetData()->cooldown); }};
         },
         "1", "0", "0"},
        {"cooldown reset",
         [](CarriedStateEffectsTest& t) {
             auto skill = t.Skill("Warrior Cleave");
             // Starts at 2, so a mere decrement would leave 1 after the first Apply and fail the
             // row.
             t.Counters(skill).cooldown = 2;
             return Armed{std::make_shared<Effects::GameEffectISkillCooldownReset>(skill),
                          [skill] { return Text(skill->GetData()->cooldown); }};
         },
         "2", "0", "0"},
        // Equipment.
        {"item use adds its uses",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             // The uses add up without a cap in this range: 0, 3, 6.
             return Armed{std::make_shared<Effects::GameEffectIEquipmentUse>(item, 3),
                          [item] { return Text(item->GetDefaultData().nbUseInTurn); }};
         },
         "0", "3", "6"},
        {"item use reset",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             // Gives the reset something to clear, since a fresh item starts at 0.
             item->GetDefaultData().nbUseInTurn = 2;
             return Armed{std::make_shared<Effects::GameEffectIEquipmentResetNbUseInTurn>(item),
                          [item] { return Text(item->GetDefaultData().nbUseInTurn); }};
         },
         "2", "0", "0"},
        {"break",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Breaching Charge");
             // The last argument is the state to store. Breaking a broken item again leaves it
             // broken.
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourBreakableBreak>(
                              item, item->Get<Data::EquipmentBehaviourBreakable>(), true),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken); }};
         },
         "false", "true", "true"},
        {"mend",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Breaching Charge");
             // The item is broken through its record first, so the same effect with the flag false
             // can be seen to undo it.
             item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken = true;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourBreakableBreak>(
                              item, item->Get<Data::EquipmentBehaviourBreakable>(), false),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken); }};
         },
         "true", "false", "false"},
        {"consumable use of 2 on a stock of 1 stops at 0",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             // 1 - 2 would be -1; the stock stops at 0, and the use is not refused for lack of
             // items.
             item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock = 1;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), 2),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "1", "0", "0"},
        {"consumable use of -5 on a stock of 2 restocks up to the capacity of 4",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             // A negative use adds to the stock: 2 + 5 = 7, cut to the capacity of 4. The second
             // Apply starts from 4 and stays there.
             item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock = 2;
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), -5),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "2", "4", "4"},
        {"consumable use of 1 on a full stock of 4",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             // A fresh satchel starts full, so nothing is preset here, and two uses of 1 leave 2.
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), 1),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourConsumableData>()->itemsInStock); }};
         },
         "4", "3", "2"},
        {"consumable whose capacity is below 0 clamps to 0",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             // The upper limit now lies under the floor. Restocking gives 2 + 5 = 7, and cutting
             // that to the capacity alone would store -3; the expected 0 shows that the floor wins
             // when the limits cross.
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
             // Two steps from a fresh item stay inside the capacity of 3; the wrap has a test of
             // its own.
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourVessantUse>(
                              item, item->Get<Data::EquipmentBehaviourVessant>()),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel); }};
         },
         "0", "1", "2"},
        {"weapon spirit reset",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             // Set to the capacity of 3, where one more use would also give 0. The second Apply
             // tells the two apart: a use would go on to 1, a reset stays at 0.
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
        // Arming comes after the replacement, because the row captures or changes the warrior it
        // finds at this moment.
        const Armed armed = row.arm(*this);
        // Checking the start as well catches a changed content asset here, before it can look like
        // a fault of the effect.
        EXPECT_EQ(armed.read(), row.before);
        armed.effect->Apply();
        EXPECT_EQ(armed.read(), row.once);
        armed.effect->Apply();
        EXPECT_EQ(armed.read(), row.twice);
        EXPECT_TRUE(NothingQueued());
    }
}

// What is tested: the stored buff an add hands back, and the warning of every end-of-turn tick.
// Actions: read an add effect before and after Apply, for a plain buff, a shield held twice
// and a null buff; tick a held buff twice.
// Expected: null before Apply and for a null buff, else the container's copy (never the
// template); one warning per tick naming the buff's class and instance number.
TEST_F(CarriedStateEffectsTest, AnAddHandsBackTheStoredCopyAndEachTickIsLogged)
{
    auto& buffs = warrior->GetBuffs();
    // The shield first: adding a kind a holder keeps one of also evicts the plain buffs held.
    for (const std::shared_ptr<Data::Buff>& buff : {std::shared_ptr<Data::Buff>(Shield()), Fervour()}) {
        SCOPED_TRACE(buff->buffName.empty() ? "shield" : buff->buffName);
        // Both effects exist before either is applied, so the null check below really sees the
        // state from before Apply.
        Effects::GameEffectINodeBuffableAdd first(warrior, buff);
        Effects::GameEffectINodeBuffableAdd second(warrior, buff);
        EXPECT_EQ(first.generatedBuff, nullptr);
        first.Apply();
        second.Apply();
        // Fatal, because the lines below dereference both results.
        ASSERT_NE(first.generatedBuff, nullptr);
        ASSERT_NE(second.generatedBuff, nullptr);
        EXPECT_NE(first.generatedBuff, buff) << "a copy, not the template";
        EXPECT_TRUE(first.generatedBuff->Equals(*buff));
        // New copies go to the end of the list, which the fixed positions used further down rely
        // on.
        EXPECT_EQ(buffs.GetList().back(), second.generatedBuff);
        // The numbers run on across the kinds of buff: the shields get 0 and 1, then the plain
        // copies get 2 and 3.
        EXPECT_EQ(second.generatedBuff->instanceNumber, first.generatedBuff->instanceNumber + 1);
    }
    const auto& held = buffs.GetList();
    ASSERT_EQ(held.size(), 3u) << "one shield, two plain copies";
    EXPECT_EQ(held[0]->instanceNumber, 1) << "the second shield replaced the first";

    // A null buff with a valid holder is passed over without an exception; a missing holder is
    // refused instead.
    Effects::GameEffectINodeBuffableAdd none(warrior, nullptr);
    none.Apply();
    EXPECT_EQ(none.generatedBuff, nullptr);
    EXPECT_EQ(buffs.GetList().size(), 3u);

    // The game's configuration switches the log off while the battle loads.
    Brasswick::Engine::Log::SetEnabled(true);
    // Drops what was logged up to here, so the list below holds the warnings of the three ticks
    // and nothing older.
    log.entries.clear();
    // Position 1 is the older plain copy, numbered 2, and position 0 is the remaining shield,
    // numbered 1. These are the numbers expected in the messages.
    Effects::GameEffectINodeBuffableEndTurn tick(warrior, held[1]);
    Effects::GameEffectINodeBuffableEndTurn shieldTick(warrior, held[0]);
    tick.Apply();
    tick.Apply();
    shieldTick.Apply();
    std::vector<std::string> warnings;
    for (const auto& entry : log.entries) {
        // Filters by type, so other kinds of log entry can't disturb the comparison.
        if (entry.type == Brasswick::Engine::LogType::Warning) warnings.push_back(entry.message);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"Decrease turn buff Buff 2", "Decrease turn buff Buff 2",
                                                  "Decrease turn buff BuffShield 1"}));
    // Two ticks took it to 0, so this copy began with 2 turns.
    EXPECT_EQ(held[1]->nbTurn, 0);
    EXPECT_EQ(buffs.GetList().size(), 3u) << "a tick removes nothing";
    EXPECT_TRUE(NothingQueued());
}

// What is tested: a skill use stores the caller's counters, counts the fight's use and starts the
// cooldown only once the turn's uses are spent.
// Actions: apply uses to a cleave (2 uses a turn, cooldown 2) and a slash (no cooldown) with
// the uses of the turn the row gives, the cooldown at 1 beforehand.
// Expected: the three counters as given, one more fight use per Apply, and the row's cooldown.
TEST_F(CarriedStateEffectsTest, ASkillUseStoresItsCountersAndStartsTheCooldownWhenNoUseIsLeft)
{
    const struct {
        const char* skill;
        // The cleave has two uses a turn, so 1 leaves one, 2 leaves none and 5 leaves -3. The last
        // case shows that the test is "none or fewer" and not an exact 0.
        int nbUseInTurn;
        int cooldownAfter;
    } rows[] = {
        {"Warrior Cleave", 1, 1},   // one use left: the cooldown is kept
        {"Warrior Cleave", 2, 2},   // none left
        {"Warrior Cleave", 5, 2},   // fewer than none
        {"Warrior Slash", 100, 1},  // no cooldown behaviour
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.skill) + " " + std::to_string(row.nbUseInTurn));
        auto skill = Skill(row.skill);
        Data::SkillData& data = Counters(skill);
        // A cooldown of 1 tells the outcomes apart: 1 means untouched, 2 means restarted at the
        // cleave's own length, and 0 would mean cleared.
        data.cooldown = 1;
        // The fight's uses are not passed to the effect, so a start of 4 shows that it counts them
        // itself: 5 after the first Apply, 6 after the second.
        data.nbUseInFight = 4;
        // The arguments after the skill are the use amount, the uses in this turn and the total
        // uses. They are new values to store, not amounts to add.
        Effects::GameEffectISkillUse use(skill, 0.5f, row.nbUseInTurn, 11);
        use.Apply();
        // 0.5 has an exact binary form, so comparing the floats for equality is reliable here.
        EXPECT_EQ(data.nbUse, 0.5f);
        EXPECT_EQ(data.nbUseInTurn, row.nbUseInTurn);
        EXPECT_EQ(data.nbUseTotal, 11);
        EXPECT_EQ(data.nbUseInFight, 5);
        EXPECT_EQ(data.cooldown, row.cooldownAfter);
        // The three given counters would simply be stored again; the fight's count is the one that
        // grows, so applying an effect twice by mistake counts a use too many.
        use.Apply();
        EXPECT_EQ(data.nbUseInFight, 6) << "every Apply counts";
        EXPECT_TRUE(NothingQueued());
    }
}

// What is tested: the weapon spirit's level wraps past its capacity.
// Actions: apply one spirit use to the glaive (capacity 3) five times.
// Expected: the level runs 1, 2, 3, 0, 1.
TEST_F(CarriedStateEffectsTest, TheWeaponSpiritWrapsPastItsCapacity)
{
    auto item = Item("Ember Glaive");
    Effects::GameEffectEquipmentBehaviourVessantUse use(item, item->Get<Data::EquipmentBehaviourVessant>());
    std::vector<int> levels;
    for (int i = 0; i < 5; ++i) {
        use.Apply();
        // Read after each step, because the end value of 1 alone would look the same as after a
        // single use.
        levels.push_back(item->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel);
    }
    // The capacity itself is a level that can be reached: 3 comes before the wrap to 0, so the
    // cycle has four levels and not three.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 0, 1}));
}

// What is tested: an effect without its subject, or without what it reaches through it, refuses
// to apply and changes nothing; adding modifiers passes over such a subject.
// Actions: construct each effect with a null or incomplete subject, read, apply, read again.
// Expected: construction never throws; Apply throws a GameEffectError "<effect>: <what> is
// missing" (adding modifiers throws nothing); the value read is unchanged; nothing is queued.
TEST_F(CarriedStateEffectsTest, AMissingSubjectOrRecordIsRefusedAndChangesNothing)
{
    using Arm = std::function<Armed(CarriedStateEffectsTest&)>;
    // For rows whose subject has no state to look at. It returns the same empty text before and
    // after, so such a row checks the error and the empty queue.
    const auto nothing = [] { return std::string(); };
    const struct {
        const char* what;
        Arm arm;
        const char* error;  // empty: Apply passes over it
    } rows[] = {
        {"add attribute, no subject",
         [&](CarriedStateEffectsTest&) {
             // The attribute given is valid, so the missing subject is the one thing that can be
             // refused here.
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddAttribute>(
                              nullptr, std::make_shared<Data::AttributeDamage>(1.0f)),
                          nothing};
         },
         "GameEffectIAttributableAddAttribute: attributable is missing"},
        {"add attribute, no container",
         [&](CarriedStateEffectsTest& t) {
             // The unit itself exists but has no record, which has to give a different message
             // from a null subject.
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddAttribute>(
                              t.Recordless(), std::make_shared<Data::AttributeDamage>(1.0f)),
                          nothing};
         },
         "GameEffectIAttributableAddAttribute: attribute container is missing"},
        {"add attribute, no attribute",
         [](CarriedStateEffectsTest& t) {
             // With a real warrior the damage can be read too, which shows that the refusal left
             // its attributes alone.
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddAttribute>(t.warrior, nullptr),
                          [&t] { return Text(t.Damage()); }};
         },
         "GameEffectIAttributableAddAttribute: attribute is missing"},
        {"add modifiers, no subject",
         [&](CarriedStateEffectsTest&) {
             // Adding is lenient where removing is strict: the same null subject gives no
             // exception here but a GameEffectError in the removal rows below.
             return Armed{std::make_shared<Effects::GameEffectIAttributableAddModifiers>(nullptr, Modifiers{Plus(2)}),
                          nothing};
         },
         ""},
        {"add modifiers, no container",
         [&](CarriedStateEffectsTest& t) {
             return Armed{
                 std::make_shared<Effects::GameEffectIAttributableAddModifiers>(t.Recordless(), Modifiers{Plus(2)}),
                 nothing};
         },
         ""},
        {"remove modifiers, no container",
         [&](CarriedStateEffectsTest& t) {
             return Armed{
                 std::make_shared<Effects::GameEffectIAttributableRemoveModifiers>(t.Recordless(), Modifiers{Plus(2)}),
                 nothing};
         },
         "GameEffectIAttributableRemoveModifiers: attribute container is missing"},
        {"remove modifiers, no subject",
         [&](CarriedStateEffectsTest&) {
             return Armed{
                 std::make_shared<Effects::GameEffectIAttributableRemoveModifiers>(nullptr, Modifiers{Plus(2)}),
                 nothing};
         },
         "GameEffectIAttributableRemoveModifiers: attributable is missing"},
        {"add buff, no holder",
         [](CarriedStateEffectsTest& t) {
             auto add = std::make_shared<Effects::GameEffectINodeBuffableAdd>(nullptr, t.Fervour());
             // The reader holds the effect itself and reports whether a stored copy was handed
             // back. It must say "false" before and after the refused Apply.
             return Armed{add, [add] { return Text(add->generatedBuff != nullptr); }};
         },
         "GameEffectINodeBuffableAdd: buffable node is missing"},
        {"add buff, no container",
         [](CarriedStateEffectsTest& t) {
             auto add = std::make_shared<Effects::GameEffectINodeBuffableAdd>(t.Recordless(), t.Fervour());
             return Armed{add, [add] { return Text(add->generatedBuff != nullptr); }};
         },
         "GameEffectINodeBuffableAdd: buff container is missing"},
        {"remove buff, no container",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableRemove>(t.Recordless(), t.Fervour(), 0),
                          [] { return std::string(); }};
         },
         "GameEffectINodeBuffableRemove: buff container is missing"},
        {"end of turn, no container",
         [](CarriedStateEffectsTest& t) {
             auto held = t.Held(t.Fervour());
             // The buff is a real one, held by the warrior, while the holder given has no
             // container. Reading the turns together with the log size shows that the check comes
             // first: neither the decrement nor its warning may happen before the refusal.
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableEndTurn>(t.Recordless(), held),
                          [&t, held] { return Text(held->nbTurn) + " " + Text(t.LogSize()); }};
         },
         "GameEffectINodeBuffableEndTurn: buff container is missing"},
        {"end of turn, no buff",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableEndTurn>(t.warrior, nullptr),
                          [&t] { return Text(t.LogSize()); }};
         },
         "GameEffectINodeBuffableEndTurn: buff is missing"},
        {"buff use, no holder",
         [](CarriedStateEffectsTest& t) {
             auto held = t.Held(t.Fervour());
             // The buff could be changed without a holder, since the effect has its pointer; the
             // unchanged use count shows that the holder is checked before that.
             return Armed{std::make_shared<Effects::GameEffectINodeBuffableUse>(nullptr, held),
                          [held] { return Text(held->nbUse); }};
         },
         "GameEffectINodeBuffableUse: buffable node is missing"},
        {"shield amount, no shield",
         [&](CarriedStateEffectsTest&) {
             return Armed{std::make_shared<Effects::GameEffectBuffShieldSetAmount>(nullptr, 3), nothing};
         },
         "GameEffectBuffShieldSetAmount: shield is missing"},
        {"add skill, no unit",
         [](CarriedStateEffectsTest& t) {
             return Armed{std::make_shared<Effects::GameEffectINodeSkillableAdd>(nullptr, t.Skill("Warrior Cleave")),
                          [] { return std::string(); }};
         },
         "GameEffectINodeSkillableAdd: skillable node is missing"},
        {"enable skill, no container",
         [](CarriedStateEffectsTest& t) {
             return Armed{
                 std::make_shared<Effects::GameEffectINodeSkillableEnable>(t.Recordless(), t.Skill("Warrior Cleave")),
                 [] { return std::string(); }};
         },
         "GameEffectINodeSkillableEnable: skill container is missing"},
        {"skill use, no skill",
         [&](CarriedStateEffectsTest&) {
             return Armed{std::make_shared<Effects::GameEffectISkillUse>(nullptr, 1.0f, 1, 1), nothing};
         },
         "GameEffectISkillUse: skill is missing"},
        {"cooldown decrement, no counters",
         [&](CarriedStateEffectsTest&) {
             // The skill exists but has no counters, so the message has to name the data and not
             // the skill.
             return Armed{std::make_shared<Effects::GameEffectISkillCooldownDecrement>(
                              std::make_shared<CounterlessSkill>()),
                          nothing};
         },
         "GameEffectISkillCooldownDecrement: skill data is missing"},
        {"item use, no item",
         [&](CarriedStateEffectsTest&) {
             return Armed{std::make_shared<Effects::GameEffectIEquipmentUse>(nullptr, 2), nothing};
         },
         "GameEffectIEquipmentUse: equipment is missing"},
        {"break, an item without that record",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             // Both the record and the behaviour are missing here. The expected message names the
             // record, so that is the check reported first.
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourBreakableBreak>(item, nullptr, true),
                          [] { return std::string(); }};
         },
         "GameEffectEquipmentBehaviourBreakableBreak: EquipmentBehaviourBreakableData is missing"},
        {"consumable use, its record removed",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Stim Satchel");
             // The behaviour stays on the item and its record goes, so the two no longer match.
             // The reader counts the records left, which would show it if the effect created a new
             // one instead of refusing.
             item->RemoveBehaviourData<Data::EquipmentBehaviourConsumableData>();
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourConsumableUse>(
                              item, item->Get<Data::EquipmentBehaviourConsumable>(), 1),
                          [item] { return Text(item->GetDefaultData().behavioursData.size()); }};
         },
         "GameEffectEquipmentBehaviourConsumableUse: EquipmentBehaviourConsumableData is missing"},
        {"spirit use, no behaviour",
         [](CarriedStateEffectsTest& t) {
             auto item = t.Item("Ember Glaive");
             // The glaive does have a spirit record; the missing behaviour alone must stop the
             // use, and the level stays as it was.
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourVessantUse>(item, nullptr),
                          [item] { return Text(item->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel); }};
         },
         "GameEffectEquipmentBehaviourVessantUse: behaviour is missing"},
        {"spirit reset, no item",
         [&](CarriedStateEffectsTest&) {
             // Item and behaviour are both null, and the item is the one reported.
             return Armed{std::make_shared<Effects::GameEffectEquipmentBehaviourVessantReset>(nullptr, nullptr),
                          nothing};
         },
         "GameEffectEquipmentBehaviourVessantReset: equipment is missing"},
    };
    // The game's configuration switches the log off while the battle loads; a refused tick must
    // not have written its warning.
    Brasswick::Engine::Log::SetEnabled(true);
    // The rows share the warrior from SetUp, so buffs held by earlier rows stay on it. This is why
    // the texts before and after are compared with each other and not with fixed values.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Declared outside the assertion, because the macro runs its statement in a block of its
        // own and a variable declared there would be gone afterwards.
        Armed armed;
        ASSERT_NO_THROW(armed = row.arm(*this));
        const std::string before = armed.read();
        // Tests the first character: an empty text ends at once, which reads as false and selects
        // the branch that expects no exception.
        if (*row.error) {
            try {
                armed.effect->Apply();
                // Reached only when Apply returned normally. An exception of another type is not
                // caught here, so the test framework reports it and ends the test.
                ADD_FAILURE() << "applied";
            } catch (const GameEffectError& error) {
                // Compares the whole message, so a refusal for the wrong reason fails as well.
                EXPECT_EQ(std::string(error.what()), row.error);
            }
        } else {
            EXPECT_NO_THROW(armed.effect->Apply());
        }
        EXPECT_EQ(armed.read(), before);
        // Checked after the exception too: a refused effect must not leave a step waiting in a
        // lane.
        EXPECT_TRUE(NothingQueued());
    }
}

} // namespace
