/*
 * Tests buffs that sit on a whole side and act through something they hand out: an attribute
 * modifier, a per-unit buff or a task. Most tests walk a table whose rows create a buff behind a
 * std::function, reach the contract through a dynamic_cast and compare the exact class of the
 * result. They also pin down object identity: modifiers and the data-net buff are built once and
 * handed out again, while canticle buffs and tasks are new on each request. The last test takes a
 * canticle from content through a container and a save.
 */
#include "data/BuffTestSupport.h"

#include "data/AttributeDamage.h"
#include "data/AttributeDamageEnergeticUndodgeable.h"
#include "data/AttributeDamagePhysicalUndodgeable.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeRange.h"
#include "data/AttributeReceiveDamageEnergeticDecrease.h"
#include "data/AttributeReceiveDamageEnergeticIncrease.h"
#include "data/AttributeReceiveDamagePhysicalIncrease.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffDamageIncrease.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffIgnoreArmor.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerDamageEnergeticUndodgeable.h"
#include "data/BuffPlayerDamagePhysicalUndodgeable.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "data/BuffPlayerReduceDamageEnergeticTaken.h"
#include "data/BuffPlayerReduceDamagePhysicalTaken.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffPlayerUpdateHpMax.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "data/BuffPlayerUpdateRange.h"
#include "data/BuffUnitBuffPlayer.h"
#include "data/IBuffPlayerTriggerBeginTurnOwner.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerDie.h"
#include "data/IBuffTriggerLumivellEnter.h"
#include "data/IBuffTriggerLumivellExit.h"
#include "data/IBuffTriggerRemove.h"
#include "data/IBuffTriggerSpawn.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/TaskBuffPlayerAttributeModifierAdd.h"
#include "tasks/buffs/TaskBuffPlayerAttributeModifierRemove.h"
#include "tasks/buffs/TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticAdd.h"
#include "tasks/buffs/TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticRemove.h"
#include "tasks/buffs/TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalAdd.h"
#include "tasks/buffs/TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalRemove.h"
#include "tasks/buffs/TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorAdd.h"
#include "tasks/buffs/TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorRemove.h"
#include "tasks/buffs/TaskBuffPlayerHushmereEnergyArmorAdd.h"
#include "tasks/buffs/TaskBuffPlayerHushmereEnergyArmorRemove.h"
#include "tasks/buffs/TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageAdd.h"
#include "tasks/buffs/TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageRemove.h"
#include "tasks/buffs/TaskBuffPlayerIncreaseCognition.h"
#include "tasks/buffs/TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorAdd.h"
#include "tasks/buffs/TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorRemove.h"
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseEnter.h"
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseExit.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorEnergeticAdd.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorEnergeticRemove.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorPhysicalAdd.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorPhysicalRemove.h"
#include "tasks/buffs/TaskBuffPlayerUpdateHpAdd.h"
#include "tasks/buffs/TaskBuffPlayerUpdateHpRemove.h"
#include "tasks/buffs/TaskBuffUnitBuffPlayerDie.h"
#include "tasks/buffs/TaskBuffUnitBuffPlayerSpawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

namespace BuffTests {
namespace {

namespace Tasks = Cindral::Dungeon::Buffs::Tasks;
using TYPE = Attribute::TYPE;

// What is tested: each attribute-modifier side buff's modifier.
// Actions: ask for it, change the buff's field, ask again.
// Expected: one object of the kind, the buff's GUID, `ADD`, the field's value each time (1 for
// the undodgeable kinds); the physical damage reduction is of the energetic kind on purpose.
TEST(SideWideBuffTest, TheModifierCarriesTheBuffsGuidAndItsFieldsCurrentValue)
{
    // The rows erase the concrete type: make returns a plain Buff, and set casts it back to the
    // class that the same row created, so the make and set of a row must name the same class.
    const struct {
        const char* kind;
        std::function<std::shared_ptr<Buff>()> make;
        std::function<void(Buff&, int)> set;  // null: no field, the value is 1
        std::type_index attribute;
    } cases[] = {
        {"damage", [] { return std::make_shared<BuffPlayerUpdateDamage>(); },
         [](Buff& b, int v) { static_cast<BuffPlayerUpdateDamage&>(b).damage = v; }, typeid(AttributeDamage)},
        {"movement", [] { return std::make_shared<BuffPlayerUpdateMovement>(); },
         [](Buff& b, int v) { static_cast<BuffPlayerUpdateMovement&>(b).movement = v; },
         typeid(AttributeMovementRangeMax)},
        {"range", [] { return std::make_shared<BuffPlayerUpdateRange>(); },
         [](Buff& b, int v) { static_cast<BuffPlayerUpdateRange&>(b).range = v; }, typeid(AttributeRange)},
        {"energetic damage taken", [] { return std::make_shared<BuffPlayerReduceDamageEnergeticTaken>(); },
         [](Buff& b, int v) { static_cast<BuffPlayerReduceDamageEnergeticTaken&>(b).reduiceDamage = v; },
         typeid(AttributeReceiveDamageEnergeticDecrease)},
        {"physical damage taken", [] { return std::make_shared<BuffPlayerReduceDamagePhysicalTaken>(); },
         [](Buff& b, int v) { static_cast<BuffPlayerReduceDamagePhysicalTaken&>(b).reduiceDamage = v; },
         typeid(AttributeReceiveDamageEnergeticDecrease)},
        {"physical undodgeable", [] { return std::make_shared<BuffPlayerDamagePhysicalUndodgeable>(); }, nullptr,
         typeid(AttributeDamagePhysicalUndodgeable)},
        {"energetic undodgeable", [] { return std::make_shared<BuffPlayerDamageEnergeticUndodgeable>(); }, nullptr,
         typeid(AttributeDamageEnergeticUndodgeable)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto buff = c.make();
        // The result is dropped. The call comes before the modifier is requested, so that the buff
        // has already been asked for its GUID when the modifier's stored GUID is compared with the
        // guid field.
        buff->GetGuid();
        // A reference cast throws std::bad_cast if the kind does not implement the contract, so a
        // kind that loses the interface fails here.
        auto& side = dynamic_cast<IBuffPlayerAttributeModifier&>(*buff);
        // A row built with nullptr holds an empty std::function, which tests false; calling it
        // would throw std::bad_function_call.
        if (c.set) c.set(*buff, 2);
        const auto first = side.GetAttribute();
        ASSERT_NE(first, nullptr);
        // typeid on the dereferenced pointer gives the dynamic class, so a subclass of the
        // expected attribute would not match. The null check above has to come first, because
        // typeid of a dereferenced null pointer throws.
        EXPECT_EQ(std::type_index(typeid(*first)), c.attribute);
        EXPECT_EQ(first->GetStoredGuid(), buff->guid);
        EXPECT_EQ(first->GetType(), TYPE::ADD);
        // 2 differs from the fixed 1 of the kinds without a field, so a modifier that ignored its
        // buff's field would show up here.
        EXPECT_EQ(first->GetValue(), c.set ? 2.0f : 1.0f);
        // The second value shows that the field is read again on each request. For the damage row
        // the modifier goes from 2 to 5.
        if (c.set) c.set(*buff, 5);
        const auto second = side.GetAttribute();
        // Since the object is shared, whoever still holds the first pointer sees the new value
        // too: after this request first also reads 5 in the rows with a field.
        EXPECT_EQ(second, first) << "the same object";
        EXPECT_EQ(second->GetValue(), c.set ? 5.0f : 1.0f);
    }
    BuffPlayerUpdateRange reach;
    reach.range = 3;
    EXPECT_EQ(reach.GetRange(), 3);
}

// Builds the per-unit buff of a canticle whose value is 4.
template <class C>
std::function<std::shared_ptr<Buff>()> Canticle(int C::*value, Engine::Guid added)
{
    // The member pointer and the GUID are captured by value, because the returned function is
    // called long after the parameters of Canticle are gone.
    return [value, added] {
        // Each call makes its own canticle, which is destroyed on return; the buff it built lives
        // on through the returned shared_ptr.
        C canticle;
        canticle.*value = 4;
        canticle.buffGuidAdded = added;
        return std::shared_ptr<Buff>(canticle.GetBuff());
    };
}

// What is tested: the per-unit buff each canticle builds.
// Actions: set the canticle's value and GUID, build twice, hold both copies, remove one by the buff.
// Expected: the table's class and values, permanent, GUID `buffGuidAdded`; two distinct equal
// objects; the removal takes the oldest copy.
TEST(SideWideBuffTest, EachCanticleBuildsAFreshPermanentPerUnitBuffUnderItsAddedGuid)
{
    // One GUID serves all the rows, so the expected texts in the table can be composed from it
    // before a buff is built.
    const Engine::Guid added = Engine::Guid::New();
    // Folds the single damage modifier into one text, such as "4 ADD " followed by the GUID. A
    // different number of modifiers or another attribute class gives "?", which matches no
    // expected value. The cast to int makes 4.0f print as "4" instead of "4.000000".
    const auto damage = [](const Buff& b) {
        const auto& modifiers = b.modifiers;
        if (modifiers.size() != 1 || typeid(*modifiers[0]) != typeid(AttributeDamage)) return std::string("?");
        return std::to_string(static_cast<int>(modifiers[0]->GetValue())) +
               (modifiers[0]->GetType() == TYPE::ADD ? " ADD " : " ? ") + modifiers[0]->GetStoredGuid().ToString();
    };
    // Physical, then energetic armour broken.
    const auto breaks = [](const Buff& b) {
        // Both numbers are shown, so breaking the wrong kind of armour is caught: the chant must
        // give "4 0" and the hushmere "0 4". The 0 matters because a breaker template that leaves
        // these fields out gets 1 for each.
        const auto& breaker = dynamic_cast<const BuffArmorBreaker&>(b);
        return std::to_string(breaker.physicalDecrease) + " " + std::to_string(breaker.energyDecrease);
    };
    // Each values function casts to the buff class it expects, so a canticle that builds another
    // class throws std::bad_cast instead of giving a text. The litany row compares the type name,
    // the others the value 4.
    const struct {
        const char* kind;
        std::function<std::shared_ptr<Buff>()> build;
        std::function<std::string(const Buff&)> values;
        std::string expected;
    } cases[] = {
        {"benediction",
         Canticle(&BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::damageAdded, added),
         [](const Buff& b) { return std::to_string(dynamic_cast<const BuffEnergyDamage&>(b).damageAdded); }, "4"},
        {"cant",
         Canticle(&BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::damageAdded, added),
         [](const Buff& b) { return std::to_string(dynamic_cast<const BuffPhysicalDamage&>(b).damageAdded); }, "4"},
        {"incantation",
         Canticle(&BuffPlayerIncantationOfTheBrathmoorUpdateDamage::damageAdded, added),
         [damage](const Buff& b) {
             (void)dynamic_cast<const BuffDamageIncrease&>(b);
             // The cast above is there for its check alone: it throws unless the buff is a
             // BuffDamageIncrease. The damage value is then read from the modifier list of the
             // base class.
             return damage(b);
         },
         "4 ADD " + added.ToString()},
        {"chant",
         Canticle(&BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::armorBreak, added),
         breaks,
         "4 0"},
        {"hushmere",
         Canticle(&BuffPlayerHushmereBreakEnergyArmor::armorBreak, added),
         breaks,
         "0 4"},
        {"litany",
         Canticle(&BuffPlayerLitanyOfTheZaphrineIgnoreArmor::nbAttack, added),
         [](const Buff& b) { return std::string(dynamic_cast<const BuffIgnoreArmor&>(b).TypeName()); },
         "BuffIgnoreArmor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto first = c.build();
        // The first buff is still held while the second is built, so the two cannot share an
        // address by reuse and the pointer comparison below is reliable.
        const auto second = c.build();
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        // Distinct objects must still compare equal, because a buff built later has to match a
        // copy that a unit already holds.
        EXPECT_TRUE(first->Equals(*second));
        EXPECT_EQ(first->guid, added);
        // -1 is the turn count of a permanent buff.
        EXPECT_EQ(first->nbTurn, -1);
        EXPECT_EQ(c.values(*first), c.expected);

        BuffContainer unit;
        unit.Add(first);
        // Add returns the copy that the container holds, which is the pointer to look for after
        // the removal.
        const auto kept = unit.Add(second);
        // The removal is given the buff that was added, not the held copy, so it has to match by
        // equality. Both held copies match it, and only one may go.
        unit.Remove(first);
        // One entry left also shows that the second Add did not replace the first copy; in that
        // case the removal would have emptied the list.
        ASSERT_EQ(unit.GetList().size(), 1u);
        EXPECT_EQ(unit.GetList()[0], kept) << "the oldest copy went";
    }
}

// What is tested: the data-net damage buff's generated buff.
// Actions: ask for it, change `nbDamage`, ask again; clone the side buff and ask the copy.
// Expected: one permanent BuffDamageIncrease under the buff's GUID with both received-damage
// increases; the same object later; the copy keeps `nbDamage` only and builds its own.
TEST(SideWideBuffTest, TheDataNetBuffGeneratesOneBuffOnceAndItsCopyBuildsItsOwn)
{
    BuffPlayerLumivellDamageIncrease lumivell;
    // The value has to be set before the first request, since the generated buff takes its
    // modifier values at that moment.
    lumivell.nbDamage = 2;
    // Asked for before the buff is generated, because the generated buff and both of its modifiers
    // are compared with this GUID below.
    lumivell.GetGuid();
    const auto generated = lumivell.GetGeneratedBuffs();
    ASSERT_EQ(generated.size(), 1u);
    // A reference into the local list generated, which stays unchanged to the end of the test, so
    // buff can still be compared with the later results.
    const auto& buff = generated[0];
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->guid, lumivell.guid);
    EXPECT_EQ(buff->nbTurn, -1);
    // The order is fixed as well: the energetic increase is at index 0 and the physical one at
    // index 1. The value checks further down read index 0.
    ASSERT_EQ(buff->modifiers.size(), 2u);
    EXPECT_EQ(std::type_index(typeid(*buff->modifiers[0])), std::type_index(typeid(AttributeReceiveDamageEnergeticIncrease)));
    EXPECT_EQ(std::type_index(typeid(*buff->modifiers[1])), std::type_index(typeid(AttributeReceiveDamagePhysicalIncrease)));
    for (const auto& modifier : buff->modifiers) {
        EXPECT_EQ(modifier->GetStoredGuid(), lumivell.guid);
        EXPECT_EQ(modifier->GetValue(), 2.0f);
        EXPECT_EQ(modifier->GetType(), TYPE::ADD);
    }

    // Unlike the attribute modifiers of the first test, the generated buff does not follow its
    // field: nbDamage is now 7, yet the modifier must still read 2.
    lumivell.nbDamage = 7;
    const auto later = lumivell.GetGeneratedBuffs();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], buff);
    EXPECT_EQ(later[0]->modifiers[0]->GetValue(), 2.0f) << "built once, with the first value";

    // The clone is taken after the change, so it carries 7 while the original's generated buff
    // still stands at 2. That difference tells a newly built buff from a shared one.
    const auto copy = lumivell.CloneAs<BuffPlayerLumivellDamageIncrease>();
    EXPECT_EQ(copy->nbDamage, 7);
    // The cached buff must not travel with the clone; otherwise both side buffs would hand out the
    // same object, with the old value 2.
    EXPECT_EQ(copy->buff, nullptr);
    const auto own = copy->GetGeneratedBuffs();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_NE(own[0], buff);
    // The copy builds its buff on its own first request, from its current nbDamage of 7.
    EXPECT_EQ(own[0]->modifiers[0]->GetValue(), 7.0f);
}

// Turns a contract into a plain function: Ask<IBuffTriggerAdd>, for example, has the signature of
// Ask_t, so a table row can store which contract to question.
template <class Contract>
std::shared_ptr<Tasks::ITaskBuff> Ask(Buff& buff)
{
    // This casts across from Buff to an interface that the concrete class also implements. It
    // throws std::bad_cast if the kind lacks that contract.
    return dynamic_cast<Contract&>(buff).GetTask();
}

// What is tested: the tasks the side-wide kinds hand out.
// Actions: ask each contract of each kind twice.
// Expected: a new object of the named task class at each call.
TEST(SideWideBuffTest, EachContractHandsOutANewTaskOfItsClassPerCall)
{
    using Ask_t = std::shared_ptr<Tasks::ITaskBuff> (*)(Buff&);
    // A row pairs one kind with one contract, so a kind that reacts to two events takes two rows.
    // The damage and undodgeable rows expect the general attribute-modifier tasks, which are not
    // tied to a single attribute.
    const struct {
        const char* kind;
        std::function<std::shared_ptr<Buff>()> make;
        Ask_t ask;
        std::type_index task;
    } cases[] = {
        {"damage add", [] { return std::make_shared<BuffPlayerUpdateDamage>(); }, Ask<IBuffTriggerAdd>,
         typeid(Tasks::TaskBuffPlayerAttributeModifierAdd)},
        {"undodgeable remove", [] { return std::make_shared<BuffPlayerDamagePhysicalUndodgeable>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerAttributeModifierRemove)},
        {"benediction add", [] { return std::make_shared<BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticAdd)},
        {"benediction remove", [] { return std::make_shared<BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticRemove)},
        {"cant add", [] { return std::make_shared<BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalAdd)},
        {"cant remove", [] { return std::make_shared<BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalRemove)},
        {"incantation add", [] { return std::make_shared<BuffPlayerIncantationOfTheBrathmoorUpdateDamage>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageAdd)},
        {"incantation remove", [] { return std::make_shared<BuffPlayerIncantationOfTheBrathmoorUpdateDamage>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageRemove)},
        {"chant add", [] { return std::make_shared<BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorAdd)},
        {"chant remove", [] { return std::make_shared<BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorRemove)},
        {"hushmere add", [] { return std::make_shared<BuffPlayerHushmereBreakEnergyArmor>(); }, Ask<IBuffTriggerAdd>,
         typeid(Tasks::TaskBuffPlayerHushmereEnergyArmorAdd)},
        {"hushmere remove", [] { return std::make_shared<BuffPlayerHushmereBreakEnergyArmor>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerHushmereEnergyArmorRemove)},
        {"litany add", [] { return std::make_shared<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorAdd)},
        {"litany remove", [] { return std::make_shared<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorRemove)},
        {"health add", [] { return std::make_shared<BuffPlayerUpdateHpMax>(); }, Ask<IBuffTriggerAdd>,
         typeid(Tasks::TaskBuffPlayerUpdateHpAdd)},
        {"health remove", [] { return std::make_shared<BuffPlayerUpdateHpMax>(); }, Ask<IBuffTriggerRemove>,
         typeid(Tasks::TaskBuffPlayerUpdateHpRemove)},
        {"energetic armour add", [] { return std::make_shared<BuffPlayerUpdateArmorEnergeticMax>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerUpdateArmorEnergeticAdd)},
        {"energetic armour remove", [] { return std::make_shared<BuffPlayerUpdateArmorEnergeticMax>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerUpdateArmorEnergeticRemove)},
        {"physical armour add", [] { return std::make_shared<BuffPlayerUpdateArmorPhysicalMax>(); },
         Ask<IBuffTriggerAdd>, typeid(Tasks::TaskBuffPlayerUpdateArmorPhysicalAdd)},
        {"physical armour remove", [] { return std::make_shared<BuffPlayerUpdateArmorPhysicalMax>(); },
         Ask<IBuffTriggerRemove>, typeid(Tasks::TaskBuffPlayerUpdateArmorPhysicalRemove)},
        {"data net enter", [] { return std::make_shared<BuffPlayerLumivellDamageIncrease>(); },
         Ask<IBuffTriggerLumivellEnter>, typeid(Tasks::TaskBuffPlayerLumivellDamageIncreaseEnter)},
        {"data net exit", [] { return std::make_shared<BuffPlayerLumivellDamageIncrease>(); },
         Ask<IBuffTriggerLumivellExit>, typeid(Tasks::TaskBuffPlayerLumivellDamageIncreaseExit)},
        {"lent on spawn", [] { return std::make_shared<BuffUnitBuffPlayer>(); }, Ask<IBuffTriggerSpawn>,
         typeid(Tasks::TaskBuffUnitBuffPlayerSpawn)},
        {"taken back on death", [] { return std::make_shared<BuffUnitBuffPlayer>(); }, Ask<IBuffTriggerDie>,
         typeid(Tasks::TaskBuffUnitBuffPlayerDie)},
        {"cognition at the owner's turn", [] { return std::make_shared<BuffPlayerCognitionPerTurn>(); },
         Ask<IBuffPlayerTriggerBeginTurnOwner>, typeid(Tasks::TaskBuffPlayerIncreaseCognition)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both requests go to the same buff, so a task cached inside the buff would come back
        // twice and fail the inequality below.
        const auto buff = c.make();
        const auto first = c.ask(*buff);
        const auto second = c.ask(*buff);
        // Guards the typeid below, which would throw on a null task.
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        // Compares the exact class, so an add task handed out for a remove contract is caught
        // although both are returned as ITaskBuff.
        EXPECT_EQ(std::type_index(typeid(*first)), c.task);
    }
    // The table above checks only the class of a task; this part checks that a value reaches one.
    BuffPlayerCognitionPerTurn flow;
    flow.cognitionPerTurn = 3;
    // Ask returns the base type, so the cast is needed to read the points. It gives null for
    // another task class, which the assertion catches before the read.
    const auto task = std::dynamic_pointer_cast<Tasks::TaskBuffPlayerIncreaseCognition>(Ask<IBuffPlayerTriggerBeginTurnOwner>(flow));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetPointToAdd(), 3) << "made with the value of that moment";
}

// What is tested: a canticle template from content, and the side's copy through a save.
// Actions: load the shipped litany, hold a copy on a side's container, save and read it back.
// Expected: its values as authored, the same after the round trip; its unit buff uses the added GUID.
TEST(SideWideBuffTest, AShippedCanticleLoadsAndItsHeldCopySurvivesASave)
{
    // With no folder given, BuffContent loads the shipped templates, so the values below are tied
    // to the authored litany and change along with it.
    const BuffContent content;
    const auto litany = content.registry.FindByName<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>("BuffPlayer_LitanyOfTheZaphrine");
    ASSERT_NE(litany, nullptr);
    EXPECT_EQ(litany->nbAttack, 2);
    EXPECT_EQ(litany->decreaseBehaviour, Buff::DECREASE_BEHAVIOUR::BASE_ATTACK);
    EXPECT_EQ(litany->buffGuidAdded.ToString(), "4ef685be-d10e-4f55-9bb3-85554fbc2964");
    // The unit buff carries the added GUID, not the litany's own, so copies lent to units can be
    // found and removed by that GUID.
    EXPECT_EQ(litany->GetBuff()->guid, litany->buffGuidAdded);

    // The container keeps its own copy of the template, so what is saved below has been through a
    // copy as well as the round trip.
    BuffContainer side;
    side.Add(litany);
    const Engine::Serializer& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(side, saved).ok);
    BuffContainer loaded;
    // Reading needs both outputs of the save, the JSON text and the references, and fills an empty
    // container.
    const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    // at(0) throws if nothing was read back, and the cast gives null if the buff returned as
    // another class, so the concrete type has to survive the save too.
    const auto back = std::dynamic_pointer_cast<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(loaded.GetList().at(0));
    ASSERT_NE(back, nullptr);
    // The comparison is with the template from content, not with the copy held by the side. The
    // two fields are checked on their own afterwards, so the result does not depend on what Equals
    // looks at.
    EXPECT_TRUE(back->Equals(*litany));
    EXPECT_EQ(back->nbAttack, 2);
    EXPECT_EQ(back->buffGuidAdded, litany->buffGuidAdded);
}

} // namespace
} // namespace BuffTests
