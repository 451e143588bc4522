/*
 * Follows modifiers through their life in a container: added, looked up, removed, saved and read
 * back. The rule behind all the tests is that a modifier is one shared object, standing in the
 * container's list in the order of adding and in the matching attribute in order of priority. That
 * is why so many checks compare addresses and not values. A change or removal has to reach both
 * places, and a container read from a save has to have the same sharing again.
 */
#include "AttributeTestContent.h"

#include "data/Attribute.h"
#include "data/AttributeConstraintPlasmaPowerCell.h"
#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace AttributeTests {
namespace {

using namespace Cindral::Dungeon::Data;
using Brasswick::Engine::Guid;
using TYPE = Attribute::TYPE;

// Gathers bare addresses, so comparing two results checks both the order and that the very same
// objects came back; Equals would also accept a clone. The pointers own nothing and hold only
// while the container keeps its modifiers.
template <class Walk>
std::vector<Attribute*> Collect(const Walk& walk)
{
    std::vector<Attribute*> found;
    for (const auto& modifier : walk) found.push_back(modifier.get());
    return found;
}

class AttributeModifierContainerTest : public ::testing::Test {
protected:
    // The attributes go in before any modifier, because AddModifier pushes only into attributes
    // already stored. The two locals may end with this method since the container keeps clones.
    void SetUp() override
    {
        ASSERT_TRUE(content.result.Ok()) << content.result.errors.front();
        AttributeDamage damage(10.0f);
        AttributeInitiative initiative(5.0f);
        unit.Add(damage);
        unit.Add(initiative);
    }

    // A unit's attributes: damage 10 and initiative 5.
    AttributeModifierContainer unit;
    AttributeTestContent content;
};

// A modifier goes only to attributes of exactly its own class. The plain ADD 100 therefore shows
// up under Attribute alone: damage reads 10 x 2 + 3 = 23 and not 123.
TEST_F(AttributeModifierContainerTest, AddModifierStoresACloneAndPushesItIntoTheAttributesOfItsClass)
{
    // Damage ADD 3 LOW, initiative ADD 2, damage MULTIPLY 2 LOWEST, dodge ADD 10.
    const Modifiers blessing = content.Of("Warden's Blessing");
    unit.AddModifiers(blessing);
    unit.AddModifiers(content.Of("Lucky Charm"));  // a plain attribute's ADD 100

    const auto& held = unit.GetModifierList();
    ASSERT_EQ(held.size(), 5u);
    for (std::size_t i = 0; i < blessing.size(); ++i) {
        EXPECT_NE(held[i].get(), blessing[i].get()) << i;
        // A clone keeps the GUID of its template, which is what lets RemoveModifier find the held
        // copy later from the content's own object.
        EXPECT_TRUE(held[i]->Equals(*blessing[i])) << i;
    }
    const auto damage = unit.Has<AttributeDamage>();
    ASSERT_EQ(damage->GetModifiers().size(), 2u);
    EXPECT_EQ(damage->GetModifiers()[0].get(), held[2].get()) << "the same object, sorted by priority";
    EXPECT_EQ(damage->GetModifiers()[1].get(), held[0].get());
    ASSERT_EQ(unit.Has<AttributeInitiative>()->GetModifiers().size(), 1u);
    EXPECT_EQ(unit.Has<AttributeInitiative>()->GetModifiers()[0].get(), held[1].get());

    EXPECT_FLOAT_EQ(unit.GetValue<AttributeDamage>(), 23.0f);
    EXPECT_FLOAT_EQ(unit.GetValue<AttributeInitiative>(), 7.0f);
    EXPECT_FLOAT_EQ(unit.GetValue<AttributeDodge>(), 10.0f) << "a kind not held reads its modifiers on 0";
    EXPECT_FLOAT_EQ(unit.GetValue<Attribute>(), 100.0f);
    EXPECT_EQ(unit.GetAll().size(), 2u) << "adding modifiers adds no attribute";

    // The held copy is not the template: changing it leaves content alone.
    held[0]->SetValue(50.0f);
    EXPECT_EQ(blessing[0]->GetRawValue(), 3.0f);
    // 10 x 2 + 50: the attribute sees the change made through the list because both hold the same
    // object.
    EXPECT_FLOAT_EQ(unit.GetValue<AttributeDamage>(), 70.0f);
}

// Adding the same template twice gives two entries that both count, and each removal takes away
// one. Starting from 35, one drill less gives 30, and without Honed Edge and the second drill the
// bare 10 is left.
TEST_F(AttributeModifierContainerTest, RemoveModifierTakesTheFirstEqualEntryOutOfTheListAndEveryAttribute)
{
    const auto drill = content.First("Battle Drill");  // damage ADD 5
    unit.AddModifier(*drill);
    unit.AddModifier(*drill);
    unit.AddModifiers(content.Of("Honed Edge"));
    const auto damage = unit.Has<AttributeDamage>();
    ASSERT_EQ(unit.GetModifierList().size(), 4u);
    ASSERT_EQ(damage->GetModifiers().size(), 4u);
    // Kept to show which of the two equal drills remains; the list still holds it after the
    // removal, so the pointer stays good.
    Attribute* second = unit.GetModifierList()[1].get();
    EXPECT_FLOAT_EQ(unit.GetValue<AttributeDamage>(), 35.0f) << "10 x 2 + 5 + 5 + 5";

    // Any clone of the template is GUID-equal to the held copies.
    unit.RemoveModifier(*drill->Clone());
    ASSERT_EQ(unit.GetModifierList().size(), 3u);
    EXPECT_EQ(unit.GetModifierList()[0].get(), second) << "the oldest equal entry went";
    EXPECT_EQ(damage->GetModifiers().size(), 3u);
    EXPECT_FLOAT_EQ(unit.GetValue<AttributeDamage>(), 30.0f);

    unit.RemoveModifiers(content.Of("Honed Edge"));
    unit.RemoveModifier(*drill);
    EXPECT_TRUE(unit.GetModifierList().empty());
    EXPECT_TRUE(damage->GetModifiers().empty());
    EXPECT_EQ(unit.GetValue<AttributeDamage>(), 10.0f);
    unit.RemoveModifier(*drill);  // nothing left to remove
    EXPECT_TRUE(unit.GetModifierList().empty());
}

// The lookups differ in order and in what they match. GetModifier goes by GUID and gives the
// newest, while RemoveModifier takes the oldest equal entry. GetModifiers wants the exact class
// and walks oldest first; HasModifier also accepts derived classes, so asking for Attribute gives
// the drill at 0 and not the blank at 6.
TEST_F(AttributeModifierContainerTest, ModifierLookupsGoByGuidAndByKind)
{
    const auto drill = content.First("Battle Drill");
    unit.AddModifier(*drill);                          // 0: damage ADD 5
    unit.AddModifiers(content.Of("Warden's Blessing")); // 1..4: damage, initiative, damage, dodge
    unit.AddModifier(*drill);                          // 5: damage ADD 5 again
    Attribute blank;                                   // 6: no GUID at all
    blank.SetType(TYPE::ADD).SetValue(1.0f);
    unit.AddModifier(blank);
    const auto& held = unit.GetModifierList();
    ASSERT_EQ(held.size(), 7u);
    // The empty GUID lookup below proves something only if the stored clone was not given a GUID
    // of its own.
    ASSERT_TRUE(held[6]->GetStoredGuid().IsEmpty());

    EXPECT_EQ(unit.GetModifier(drill->GetStoredGuid()).get(), held[5].get()) << "the most recent first";
    EXPECT_EQ(unit.GetModifier(Guid()), nullptr) << "the empty GUID finds nothing, not even the blank";
    EXPECT_EQ(unit.GetModifier(Guid::New()), nullptr);

    const std::vector<Attribute*> newestFirst{held[6].get(), held[5].get(), held[4].get(), held[3].get(),
                                              held[2].get(), held[1].get(), held[0].get()};
    EXPECT_EQ(Collect(unit.GetAllModifiers()), newestFirst);
    // The order is that of adding, not of priority: the LOWEST multiplier at 3 comes after the two
    // ADD modifiers.
    const std::vector<Attribute*> damageOldestFirst{held[0].get(), held[1].get(), held[3].get(), held[5].get()};
    EXPECT_EQ(Collect(unit.GetModifiers<AttributeDamage>()), damageOldestFirst);
    EXPECT_EQ(Collect(unit.GetModifiers<Attribute>()), std::vector<Attribute*>{held[6].get()}) << "exact class";
    EXPECT_TRUE(Collect(unit.GetModifiers<AttributeInitiative>()).size() == 1);

    EXPECT_EQ(unit.HasModifier<AttributeDodge>().get(), held[4].get());
    EXPECT_EQ(unit.HasModifier<AttributeDamage>().get(), held[0].get()) << "the oldest";
    EXPECT_EQ(unit.HasModifier<Attribute>().get(), held[0].get()) << "subclasses count";
    AttributeModifierContainer empty;
    EXPECT_EQ(empty.HasModifier<Attribute>(), nullptr);
    EXPECT_TRUE(Collect(empty.GetAllModifiers()).empty());
}

// Newest first is what makes removal during the walk work: taking out an entry moves only those
// behind it, which were already visited. The count of 6, four from the blessing and two from Honed
// Edge, shows that none was skipped.
TEST_F(AttributeModifierContainerTest, RemovingEachModifierWhileWalkingNewestFirstEmptiesTheContainer)
{
    unit.AddModifiers(content.Of("Warden's Blessing"));
    unit.AddModifiers(content.Of("Honed Edge"));
    int seen = 0;
    for (const auto& modifier : unit.GetAllModifiers()) {
        unit.RemoveModifier(*modifier);
        ++seen;
    }
    EXPECT_EQ(seen, 6);
    EXPECT_TRUE(unit.GetModifierList().empty());
    EXPECT_TRUE(unit.Has<AttributeDamage>()->GetModifiers().empty());
}

// Compares a container with its read copy in value, in structure and in later behaviour. Equal
// values alone would not be enough, as a copy with separate objects in the list and in the
// attributes would give the same 40 and only go wrong once a modifier was removed.
TEST_F(AttributeModifierContainerTest, ASavedContainerReadsBackWithSharedModifiersConstraintsAndClamps)
{
    unit.AddModifiers(content.Of("Warden's Blessing"));
    unit.AddModifiers(content.Of("Charged Blade"));   // melee and power cell, 0 to 8
    unit.AddModifiers(content.Of("Tempered Blade"));  // its own MULTIPLY 5, at most 12
    const AttributeConstraints* meleeAndCell = Offered("melee+cell");
    const float before = unit.GetValue<AttributeDamage>(meleeAndCell);
    ASSERT_FLOAT_EQ(before, 40.0f) << "10 x 2 + 3 + 5 + 12";

    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Brasswick::Engine::SerializedData written;
    const auto wrote = serializer.Serialize(unit, written);
    ASSERT_TRUE(wrote.ok) << wrote.error;
    AttributeModifierContainer back;
    const auto read = serializer.Deserialize(written.json, written.references, back);
    ASSERT_TRUE(read.ok) << read.error;

    const auto& held = back.GetModifierList();
    ASSERT_EQ(held.size(), 6u);
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(held[i]->Equals(*unit.GetModifierList()[i])) << i;
    const auto damage = back.Has<AttributeDamage>();
    ASSERT_NE(damage, nullptr);
    ASSERT_EQ(damage->GetModifiers().size(), 4u);
    // Looks each of the attribute's modifiers up in the list by GUID and wants the same address,
    // so a second object read from the save with an equal GUID would fail.
    for (const auto& pushed : damage->GetModifiers()) {
        EXPECT_EQ(back.GetModifier(pushed->GetStoredGuid()).get(), pushed.get())
            << "one object in the list and in the attribute";
    }
    EXPECT_EQ(back.Has<AttributeInitiative>()->GetModifiers()[0].get(), held[1].get());

    const auto blade = back.GetModifier(content.First("Charged Blade")->GetStoredGuid());
    ASSERT_NE(blade, nullptr);
    ASSERT_EQ(blade->GetConstraints()->size(), 2u);
    // typeid on the object itself gives its real class, so this fails if a constraint came back as
    // its base class. The order of the two is checked as well.
    EXPECT_EQ(typeid(*(*blade->GetConstraints())[0]), typeid(AttributeConstraintWeaponMelee));
    EXPECT_EQ(typeid(*(*blade->GetConstraints())[1]), typeid(AttributeConstraintPlasmaPowerCell));
    EXPECT_EQ(blade->GetClampMin(), 0.0f);
    EXPECT_EQ(blade->GetClampMax(), 8.0f);
    const auto tempered = back.GetModifier(content.First("Tempered Blade")->GetStoredGuid());
    ASSERT_NE(tempered, nullptr);
    EXPECT_EQ(tempered->GetClampMax(), 12.0f);
    EXPECT_EQ(tempered->GetModifiers().size(), 1u);

    EXPECT_FLOAT_EQ(back.GetValue<AttributeDamage>(meleeAndCell), before);
    // 35: with no constraints offered, the 5 from Charged Blade drops out and 10 x 2 + 3 + 12
    // remains.
    EXPECT_FLOAT_EQ(back.GetValue<AttributeDamage>(), before - 5.0f) << "the constrained one needs its input";
    EXPECT_FLOAT_EQ(back.GetValue<AttributeInitiative>(), 7.0f);

    // The read copy goes on like the original: removing a modifier reaches the attribute.
    back.RemoveModifiers(content.Of("Charged Blade"));
    EXPECT_EQ(damage->GetModifiers().size(), 3u);
    // The same 35 as without the input, though melee and cell are offered again: this time the
    // modifier itself is gone from the attribute.
    EXPECT_FLOAT_EQ(back.GetValue<AttributeDamage>(meleeAndCell), before - 5.0f);
}

} // namespace
} // namespace AttributeTests
