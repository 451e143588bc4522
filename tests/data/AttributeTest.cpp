/*
 * Checks how an attribute turns a base value and a list of modifiers into a reading, and how
 * constraints, clamps, cloning and whole-number conversion affect it. Modifier lists come from
 * buff templates loaded by the fixture; the tests clone those templates before holding or changing
 * them. GetValue folds the held modifiers on reading and leaves the base alone, while
 * ApplyModifiers folds a passed list into the base. Expected numbers mostly start from a damage
 * base of 10, so a wrong order or a clamp at the wrong moment gives a different result.
 */
#include "AttributeTestContent.h"
#include "support/LogCapture.h"

#include "data/Attribute.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeConstraintPlasmaPowerCell.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"
#include "data/IAttributeConstraint.h"
#include "entities/EntityLife.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace AttributeTests {
namespace {

using namespace Cindral::Dungeon::Data;
using Brasswick::Engine::Guid;
using Brasswick::Engine::LogType;
using TYPE = Attribute::TYPE;
using PRIORITY = Attribute::PRIORITY;

// GoogleTest builds a new fixture for each test, so the content is loaded afresh and a template
// changed in one test can't reach the next.
class AttributeTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on content that did not load. The
    // message is evaluated only on failure, so front() isn't called after a successful load.
    void SetUp() override { ASSERT_TRUE(content.result.Ok()) << content.result.errors.front(); }

    // A damage attribute of `base` holding clones of the named buff's modifiers, as a holder
    // would (templates never change).
    AttributeDamage DamageWith(std::string_view buff, float base = 10.0f)
    {
        AttributeDamage damage(base);
        // A clone keeps its template's GUID, so a test can later remove the held copy by naming
        // the template.
        for (const auto& modifier : content.Of(buff)) damage.AddModifier(modifier->Clone());
        return damage;
    }

    AttributeTestContent content;
};

TEST_F(AttributeTest, ValueConstructorsSetTheBaseAndClampItAtOnce)
{
    struct Case {
        const char* name;
        // A factory rather than a ready object, because each row builds a different class; the
        // shared pointer to the base still refers to the full derived object.
        std::function<std::shared_ptr<Attribute>()> make;
        float reads;
        // An empty optional means that the attribute must report no bound on that side.
        std::optional<float> clampMin, clampMax;
    };
    // Rows on both sides of a bound show which end acts: a critical of 150 comes down to 100, a
    // dodge of -5 goes up to 0. The last two rows use default constructors, which set no clamps
    // even for a kind whose value constructor does.
    const Case cases[] = {
        {"health maximum of 0", [] { return std::make_shared<AttributeHPMax>(0.0f); }, 1.0f, 1.0f, std::nullopt},
        {"health maximum of -4", [] { return std::make_shared<AttributeHPMax>(-4.0f); }, 1.0f, 1.0f, std::nullopt},
        {"damage of -3", [] { return std::make_shared<AttributeDamage>(-3.0f); }, 0.0f, 0.0f, std::nullopt},
        {"critical of 150", [] { return std::make_shared<AttributeCritical>(150.0f); }, 100.0f, 0.0f, 100.0f},
        {"dodge of -5", [] { return std::make_shared<AttributeDodge>(-5.0f); }, 0.0f, 0.0f, 100.0f},
        {"initiative has no clamp", [] { return std::make_shared<AttributeInitiative>(-7.0f); }, -7.0f, std::nullopt,
         std::nullopt},
        {"physical armour has no clamp", [] { return std::make_shared<AttributeArmorPhysicalMax>(-2.0f); }, -2.0f,
         std::nullopt, std::nullopt},
        {"plain attribute", [] { return std::make_shared<Attribute>(); }, 0.0f, std::nullopt, std::nullopt},
        {"plain kind", [] { return std::make_shared<AttributeDamage>(); }, 0.0f, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Attribute> attribute = c.make();
        // The raw value has to be clamped already: a health maximum of 0 is stored as 1, not
        // merely read as 1.
        EXPECT_EQ(attribute->GetRawValue(), c.reads);
        EXPECT_EQ(attribute->GetValue(), c.reads);
        EXPECT_EQ(attribute->GetType(), TYPE::SET);
        EXPECT_EQ(attribute->GetPriority(), PRIORITY::LOWEST);
        EXPECT_EQ(attribute->GetClampMin(), c.clampMin);
        EXPECT_EQ(attribute->GetClampMax(), c.clampMax);
        EXPECT_TRUE(attribute->GetModifiers().empty());
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(attribute->GetConstraints(), nullptr) << "the constructor makes the list";
        EXPECT_TRUE(attribute->GetConstraints()->empty());
    }
}

// Modifiers run from LOWEST to HIGHEST, so a later SET discards what came before it. Each one is
// first read with its own modifiers and clamps, and the attribute's own clamps act once on the
// final result.
TEST_F(AttributeTest, ModifiersFoldInPriorityOrderThenTheAttributeClamps)
{
    struct Case {
        const char* buff;
        bool percentThroughSetType;  // the loaded ADD_PERCENT modifiers get their type again by SetType
        float reads;                 // on an AttributeDamage of 10 (never below 0)
    };
    // Tempered Blade traced: the modifier reads 4 x 5 = 20, its maximum cuts that to 12, and 10 +
    // 12 = 22. Battle Fury reads 10 + 250 % = 35 as loaded, but 10 + 100 % = 20 once SetType has
    // put the clamps on.
    const Case cases[] = {
        {"Honed Edge", false, 25.0f},      // ADD 5 LOW after MULTIPLY 2 LOWEST, though listed first
        {"Steady Grip", false, 5.0f},      // SET 3 HIGH, then ADD 2 HIGHEST
        {"Shaken Grip", false, 3.0f},      // ADD 2 LOW is lost under SET 3 HIGH
        {"Rallying Cry", false, 42.0f},    // equal priorities in the order given: (10 + 4) x 3
        {"Dulled Edge", false, 2.5f},      // DIVIDE 4
        {"Tempered Blade", false, 22.0f},  // ADD 4 whose own MULTIPLY 5 is clamped to 12
        {"Reckless Strike", false, 0.0f},  // 10 - 15 + 3 = -2, clamped after the walk (not 3)
        {"Wavering Focus", true, 10.0f},   // -20 % clamped to 0 %
        {"Battle Fury", true, 20.0f},      // +250 % clamped to +100 %
        {"Wavering Focus", false, 8.0f},   // a type read from content sets no clamps
        {"Battle Fury", false, 35.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buff) + (c.percentThroughSetType ? " through SetType" : ""));
        AttributeDamage damage(10.0f);
        for (const auto& modifier : content.Of(c.buff)) {
            std::shared_ptr<Attribute> held = modifier->Clone();
            if (c.percentThroughSetType) {
                // The loaded type must already be ADD_PERCENT, so that the clamps are the only
                // thing the SetType call below changes.
                ASSERT_EQ(held->GetType(), TYPE::ADD_PERCENT);
                held->SetType(TYPE::ADD_PERCENT);
            }
            // The held clone is changed before it is added, and the template keeps its unclamped
            // value for the later rows that use the same buff.
            damage.AddModifier(held);
        }
        EXPECT_FLOAT_EQ(damage.GetValue(), c.reads);
        EXPECT_FLOAT_EQ(damage.GetRawValue(), 10.0f) << "the raw value ignores the modifiers";
    }

    // The percentage clamps hold whichever comes first, type or value.
    Attribute percent;
    // Here the type comes first and the value second; the loop above covers the opposite order,
    // where the value was loaded before SetType ran.
    percent.SetType(TYPE::ADD_PERCENT).SetValue(-20.0f);
    EXPECT_EQ(percent.GetValue(), 0.0f);
    EXPECT_EQ(percent.GetClampMin(), 0.0f);
    EXPECT_EQ(percent.GetClampMax(), 100.0f);
    // Clamps set by a percentage type stay after the type changes, so an attribute reused as a
    // plain ADD still stops at 100.
    percent.SetType(TYPE::ADD);
    EXPECT_EQ(percent.GetClampMax(), 100.0f) << "other types leave the clamps alone";
}

TEST_F(AttributeTest, EqualPrioritiesKeepTheirOrderAndARemovedModifierComesBackLast)
{
    // The order among equals shows in the result: (10 + 4) x 3 = 42 as listed, but 10 x 3 + 4 = 34
    // once the ADD has moved behind the MULTIPLY.
    AttributeDamage damage = DamageWith("Rallying Cry");
    const Modifiers cry = content.Of("Rallying Cry");
    ASSERT_EQ(cry.size(), 2u);
    EXPECT_FLOAT_EQ(damage.GetValue(), 42.0f);

    // A clone of the template is GUID-equal to the held copy, so it takes that copy out.
    damage.RemoveModifier(*cry[0]->Clone());
    // Confirms that the first entry really left; otherwise the next add would not show where a
    // returning modifier lands.
    ASSERT_EQ(damage.GetModifiers().size(), 1u);
    damage.AddModifier(cry[0]->Clone());
    EXPECT_FLOAT_EQ(damage.GetValue(), 34.0f) << "10 x 3 + 4";
    // Index 1 is the end of a list of two, so the returning modifier was placed behind its equal
    // and not in its old position.
    EXPECT_TRUE(damage.GetModifiers()[1]->Equals(*cry[0]));

    // A lower priority added last still goes first.
    const auto multiply = content.Of("Honed Edge")[1];
    // The case depends on this priority: at the same priority as the held ones, the new modifier
    // would belong at the end.
    ASSERT_EQ(multiply->GetPriority(), PRIORITY::LOWEST);
    damage.AddModifier(multiply->Clone());
    EXPECT_TRUE(damage.GetModifiers()[0]->Equals(*multiply));
    EXPECT_FLOAT_EQ(damage.GetValue(), 64.0f) << "10 x 2 x 3 + 4";

    // Removing what is not held changes nothing.
    damage.RemoveModifier(*content.First("Battle Drill"));
    // The list still has its three entries: MULTIPLY 2, MULTIPLY 3 and ADD 4.
    EXPECT_EQ(damage.GetModifiers().size(), 3u);

    // A long list keeps the order too: SETs to 0..11 at MEDIUM, each followed by ADD 5, with
    // LOWEST ones in between that every SET overrides.
    AttributeDamage crowded(10.0f);
    // Twelve rounds give 36 modifiers. If the order among equals were lost and the twelve MEDIUM
    // adds ran after the last SET, the reading would be 11 + 60 = 71 and not 16.
    for (int i = 0; i < 12; ++i) {
        auto set = content.Of("Steady Grip")[0]->Clone();
        // Clones of one template share its GUID, and equality goes by GUID alone, so every copy
        // gets a new one to count as a separate modifier.
        set->SetGuid(Guid::New());
        // The template is SET 3 at HIGH; both value and priority are replaced so that these SETs
        // rank equal with the adds that follow them.
        set->SetValue(static_cast<float>(i)).SetPriority(PRIORITY::MEDIUM);
        crowded.AddModifier(set);
        auto low = content.First("Battle Drill")->Clone();
        low->SetGuid(Guid::New());
        // Together these raise 10 to 70 before the first MEDIUM modifier, and the SET to 0 then
        // wipes that out.
        low->SetPriority(PRIORITY::LOWEST);
        crowded.AddModifier(low);
        auto add = content.First("Battle Drill")->Clone();
        add->SetGuid(Guid::New());
        crowded.AddModifier(add);
    }
    EXPECT_FLOAT_EQ(crowded.GetValue(), 16.0f) << "the last SET (11), then its ADD 5";
}

TEST_F(AttributeTest, NullModifiersAreSkipped)
{
    // Nulls are passed before and after a real modifier, so adding, reading and removing are all
    // tried with them around. Honed Edge reads 25 and Battle Drill's ADD 5 makes it 30.
    AttributeDamage damage = DamageWith("Honed Edge");
    damage.AddModifier(nullptr);
    damage.AddModifier(content.First("Battle Drill")->Clone());
    damage.AddModifier(nullptr);
    EXPECT_FLOAT_EQ(damage.GetValue(), 30.0f);
    // The template itself is passed, not the held clone; the shared GUID is enough to find the
    // copy.
    damage.RemoveModifier(*content.First("Battle Drill"));
    EXPECT_FLOAT_EQ(damage.GetValue(), 25.0f);

    AttributeDamage applied(10.0f);
    // The null stands first, so the walk has to get past it to reach the ADD 5. The template goes
    // in uncloned, as ApplyModifiers does not add it to the attribute's own list.
    const Modifiers withNull{nullptr, content.First("Battle Drill")};
    applied.ApplyModifiers(&withNull);
    EXPECT_FLOAT_EQ(applied.GetRawValue(), 15.0f);
}

TEST_F(AttributeTest, ApplyModifiersFoldsOnlyTheGivenSequenceIntoTheBase)
{
    AttributeDamage damage = DamageWith("Battle Drill");  // an own ADD 5
    ASSERT_FLOAT_EQ(damage.GetValue(), 15.0f);

    const Modifiers grip = content.Of("Steady Grip");
    // The call returns the attribute itself, which allows chaining. The walk starts from the base:
    // 10 becomes 3, then 5.
    EXPECT_EQ(&damage.ApplyModifiers(&grip), &damage);
    EXPECT_FLOAT_EQ(damage.GetRawValue(), 5.0f) << "SET 3, ADD 2; the own ADD 5 is not part of it";
    EXPECT_FLOAT_EQ(damage.GetValue(), 10.0f) << "the own modifier still applies on reading";
    EXPECT_EQ(damage.GetModifiers().size(), 1u) << "nothing is added to the own list";

    damage.ApplyModifiers(static_cast<const Modifiers*>(nullptr));
    EXPECT_FLOAT_EQ(damage.GetRawValue(), 5.0f) << "no sequence changes nothing";
    const Modifiers none;
    // An empty list must leave the base as it was, just like a null one.
    damage.ApplyModifiers(&none);
    EXPECT_FLOAT_EQ(damage.GetRawValue(), 5.0f);

    // The attribute's clamps apply to the stored result, the input constraints to the walk.
    const Modifiers reckless = content.Of("Reckless Strike");
    // The walk runs 5 - 15 + 3 = -7 and the result is stored as 0. Clamping after every step would
    // have stored 3.
    damage.ApplyModifiers(&reckless);
    EXPECT_EQ(damage.GetRawValue(), 0.0f);
    const Modifiers focus = content.Of("Duelist's Focus");
    damage.ApplyModifiers(&focus);
    EXPECT_EQ(damage.GetRawValue(), 0.0f) << "constrained, and no input constraints";
    // With melee offered the ADD 5 counts, and it starts from the stored 0, not from the 10 the
    // attribute was built with.
    damage.ApplyModifiers(&focus, Offered("melee"));
    EXPECT_FLOAT_EQ(damage.GetRawValue(), 5.0f);
}

TEST_F(AttributeTest, ADivideByAModifierReadingZeroIsSkippedWithOneWarning)
{
    // Must exist before the first read, as the counts below cover what is logged while it is
    // capturing.
    LogCapture log;
    // DIVIDE 2 whose own SUBSTRACT 2 makes it read 0, then ADD 1.
    AttributeDamage damage = DamageWith("Spent Cell");
    // The GUID is asked for before any read because ToString contains it, and the warning is later
    // searched for that same text.
    damage.GetGuid();
    // The divisor reads 2 - 2 = 0, so the division is left out and the walk goes on: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(damage.GetValue(), 11.0f);
    EXPECT_FLOAT_EQ(damage.GetValue(), 11.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 1) << "a second read warns no more";
    EXPECT_EQ(log.Count(LogType::Warning, {damage.ToString()}), 1) << "the warning names the attribute";

    // A fresh attribute folding the same modifiers warns once for itself.
    AttributeDamage applied(10.0f);
    applied.GetGuid();
    const Modifiers cell = content.Of("Spent Cell");
    applied.ApplyModifiers(&cell);
    EXPECT_FLOAT_EQ(applied.GetRawValue(), 11.0f);
    EXPECT_EQ(log.Count(LogType::Warning, {applied.ToString()}), 1);
    // One warning for each of the two attributes, though both fold the same zero divisor: the
    // warning is limited per attribute, not per modifier.
    EXPECT_EQ(log.Count(LogType::Warning), 2);

    EXPECT_FLOAT_EQ(DamageWith("Dulled Edge").GetValue(), 2.5f) << "other divisions go on";
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

// An owner of a life whose maxima are read through its attributes.
struct LifeOwner : IAttributable {
    // Hands out a reference, so a modifier added to the field after the life was initialised still
    // counts when a maximum is read.
    AttributeModifierContainer& GetAttributes() override { return attributes; }
    AttributeModifierContainer attributes;
};

// Converting NaN or an out-of-range float to int with a plain cast is undefined in C++, so the
// conversion must settle these values itself: NaN gives 0 and values too large either way give the
// nearest limit.
TEST_F(AttributeTest, WholeNumberReadsSaturateAndTruncateTowardZero)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int whole;
    };
    // 2147483648 is one more than the largest int and saturates; its negative is exactly the
    // smallest int. 2147483520 is the largest float below that upper edge and has to come through
    // unchanged. The -2.9 row tells truncation (-2) from rounding down (-3).
    const Case cases[] = {
        {std::nanf(""), 0}, {inf, most},       {-inf, least},        {3.0e9f, most},   {-3.0e9f, least},
        {2147483648.0f, most}, {-2147483648.0f, least}, {2147483520.0f, 2147483520}, {2.9f, 2}, {-2.9f, -2},
        {0.5f, 0},           {-0.5f, 0},          {7.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Attribute::ToInt(c.value), c.whole);
        // Reads of whole points on an attribute and on a life maximum go the same way.
        Attribute multiplier;
        multiplier.SetGuid(Guid::New());
        multiplier.SetType(TYPE::MULTIPLY).SetValue(c.value);
        // A base of 1 times the value gives the value itself, so each row reaches the conversion
        // through a real fold.
        Attribute one(1.0f);
        one.AddModifier(multiplier.Clone());
        EXPECT_EQ(one.GetIntValue(), c.whole);

        // Declared before the life, which is given a pointer to it, so the owner is destroyed
        // after the life.
        LifeOwner owner;
        Cindral::Dungeon::Entities::EntityLife life(1, 1, 1);
        life.Init(&owner);
        AttributeArmorPhysicalMax bonus;
        bonus.SetGuid(Guid::New());
        // The maximum starts at 1, so multiplying by the row's value should give the same whole
        // number as the direct conversion.
        bonus.SetType(TYPE::MULTIPLY).SetValue(c.value);
        owner.attributes.AddModifier(bonus);
        EXPECT_EQ(life.GetMax(Cindral::Dungeon::Entities::EntityLife::TYPE::ARMOR_PHYSICAL), c.whole);
    }
}

// A modifier applies when each of its constraints is met by something offered, and one without
// constraints always applies. A general and a specific class match both ways, so weapon meets
// melee and melee meets weapon, but the siblings melee and range do not meet.
TEST_F(AttributeTest, InputConstraintsDecideWhichModifiersApply)
{
    struct Case {
        const char* buff;
        const char* offered;
        bool applies;
    };
    // Charged Blade needs a melee weapon and a plasma cell: either alone fails, while
    // weapon+generator passes because each general class meets its specific one. Extra offers do
    // no harm, as Duelist's Focus with melee+cell shows.
    const Case cases[] = {
        {"Battle Drill", "absent", true},          {"Battle Drill", "empty", true},
        {"Battle Drill", "cell", true},            {"Duelist's Focus", "absent", false},
        {"Duelist's Focus", "empty", false},       {"Duelist's Focus", "melee", true},
        {"Duelist's Focus", "weapon", true},       {"Duelist's Focus", "range", false},
        {"Duelist's Focus", "cell", false},        {"Armsmaster", "absent", false},
        {"Armsmaster", "weapon", true},            {"Armsmaster", "melee", true},
        {"Armsmaster", "range", true},             {"Armsmaster", "generator", false},
        {"Longshot", "range", true},               {"Longshot", "weapon", true},
        {"Longshot", "melee", false},              {"Generator Tap", "absent", false},
        {"Generator Tap", "cell", true},           {"Generator Tap", "generator", true},
        {"Generator Tap", "melee", false},         {"Charged Blade", "absent", false},
        {"Charged Blade", "melee", false},         {"Charged Blade", "cell", false},
        {"Charged Blade", "melee+cell", true},     {"Charged Blade", "weapon+generator", true},
        {"Duelist's Focus", "melee+cell", true},   {"Longshot", "melee+cell", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buff) + " offered " + c.offered);
        const AttributeConstraints* input = Offered(c.offered);
        // Availability is checked on its own first, so a failure shows whether the matching or the
        // fold went wrong.
        EXPECT_EQ(content.First(c.buff)->IsAvailable(input), c.applies);
        // Each of these modifiers is an ADD 5 (within its own clamps).
        EXPECT_FLOAT_EQ(DamageWith(c.buff).GetValue(input), c.applies ? 15.0f : 10.0f);
    }
}

// Constraint classes of their own, more of them than a read's quick test has bits for.
template <int N>
class Numbered : public IAttributeConstraint {
public:
    // Naming only its own class leaves this type no relation to the other constraints. It returns
    // a reference, so the set has to outlive the call.
    const std::set<std::type_index>& GetAvailableTypes() const override
    {
        // Each N is a separate class with its own static set, so no two of them share an entry.
        static const std::set<std::type_index> types{typeid(Numbered<N>)};
        return types;
    }
};

template <int... N>
std::vector<std::shared_ptr<IAttributeConstraint>> MakeNumbered(std::integer_sequence<int, N...>)
{
    // Elements of a braced list are evaluated left to right, so position i holds Numbered<i>.
    return {std::make_shared<Numbered<N>>()...};
}

TEST_F(AttributeTest, ManyConstraintClassesAllMatchOnlyThemselves)
{
    const auto numbered = MakeNumbered(std::make_integer_sequence<int, 80>());
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        SCOPED_TRACE(i);
        Attribute modifier;
        modifier.AddConstraints({numbered[i]});
        const AttributeConstraints same{numbered[i]};
        // The index wraps, so class 79 is paired with class 0 and every class has a neighbour that
        // must not match.
        const AttributeConstraints next{numbered[(i + 1) % numbered.size()]};
        // The neighbour comes first, so the match must be found beyond the first entry offered.
        const AttributeConstraints both{numbered[(i + 1) % numbered.size()], numbered[i]};
        EXPECT_TRUE(modifier.IsAvailable(&same));
        EXPECT_FALSE(modifier.IsAvailable(&next));
        EXPECT_TRUE(modifier.IsAvailable(&both));
        EXPECT_FALSE(modifier.IsAvailable(Offered("weapon+generator")));
    }
    // The shipped classes keep their rules beside them.
    EXPECT_TRUE(content.First("Charged Blade")->IsAvailable(Offered("weapon+generator")));
}

TEST_F(AttributeTest, AModifierReadsItsOwnModifiersWithTheSameInputConstraints)
{
    // ADD 1 whose own melee-only ADD 5 counts only when the reader offers melee.
    const AttributeDamage damage = DamageWith("Whetted Focus");
    EXPECT_FLOAT_EQ(damage.GetValue(), 11.0f);
    // The offer is passed down to the inner modifier: 1 + 5 = 6, and 10 + 6 = 16.
    EXPECT_FLOAT_EQ(damage.GetValue(Offered("melee")), 16.0f);
    EXPECT_FLOAT_EQ(damage.GetValue(Offered("range")), 11.0f);
}

TEST_F(AttributeTest, AConstraintListIsSharedWithClonesAndAppendedTo)
{
    const auto blade = content.First("Charged Blade");
    const auto clone = blade->Clone();
    // Compares pointers, not contents: the clone refers to the very same list.
    ASSERT_EQ(clone->GetConstraints(), blade->GetConstraints());
    ASSERT_EQ(clone->GetConstraints()->size(), 2u);
    // typeid on the dereferenced pointer gives the object's actual class, so this checks both the
    // kind and the order of the entries.
    EXPECT_EQ(typeid(*(*clone->GetConstraints())[0]), typeid(AttributeConstraintWeaponMelee));
    EXPECT_EQ(typeid(*(*clone->GetConstraints())[1]), typeid(AttributeConstraintPlasmaPowerCell));

    Attribute fresh;
    // Copies the list but not the constraints in it, which is why the pointer comparison below can
    // hold.
    const AttributeConstraints melee = *Offered("melee");
    fresh.AddConstraints(melee).AddConstraints(*Offered("cell"));
    ASSERT_EQ(fresh.GetConstraints()->size(), 2u);
    EXPECT_EQ((*fresh.GetConstraints())[0], melee[0]);
    const auto copy = fresh.Clone();
    // Appending through the clone also changes the original. To constrain a clone alone, it would
    // need a list of its own.
    copy->AddConstraints(*Offered("range"));
    EXPECT_EQ(fresh.GetConstraints()->size(), 3u) << "one list for the attribute and its clones";
    EXPECT_FALSE(fresh.IsAvailable(Offered("melee+cell"))) << "the range constraint is now needed too";
}

TEST_F(AttributeTest, CloneCopiesTheFieldsAndTheModifiersDeeplyAndKeepsTheGuid)
{
    // ADD 4 (MEDIUM, at most 12) with an own MULTIPLY 5.
    const auto blade = content.First("Tempered Blade");
    const std::shared_ptr<Attribute> clone = blade->Clone();
    EXPECT_NE(clone.get(), blade.get());
    // Clone is called through the base class and must still produce the derived class.
    EXPECT_EQ(typeid(*clone), typeid(AttributeDamage));
    EXPECT_EQ(clone->GetStoredGuid(), blade->GetStoredGuid());
    EXPECT_FALSE(clone->GetStoredGuid().IsEmpty()) << "a loaded modifier gets a GUID";
    EXPECT_TRUE(*clone == *blade);
    EXPECT_EQ(clone->GetRawValue(), 4.0f);
    EXPECT_EQ(clone->GetType(), TYPE::ADD);
    EXPECT_EQ(clone->GetPriority(), PRIORITY::MEDIUM);
    EXPECT_EQ(clone->GetClampMin(), std::nullopt);
    EXPECT_EQ(clone->GetClampMax(), 12.0f);
    EXPECT_EQ(clone->GetConstraints(), blade->GetConstraints());
    ASSERT_EQ(clone->GetModifiers().size(), 1u);
    const auto& inner = clone->GetModifiers()[0];
    EXPECT_NE(inner.get(), blade->GetModifiers()[0].get()) << "the modifiers are copies";
    EXPECT_TRUE(inner->Equals(*blade->GetModifiers()[0]));
    EXPECT_EQ(inner->GetType(), TYPE::MULTIPLY);
    // Changes the clone's inner factor from 5 to 1. The clone then reads 4 x 1 = 4, while the
    // template still reads 20 cut to 12.
    inner->SetValue(1.0f);
    EXPECT_EQ(blade->GetValue(), 12.0f) << "the template keeps its own";
    EXPECT_EQ(clone->GetValue(), 4.0f);

    // Equality is the GUID alone; the text is the class, a blank and the GUID.
    AttributeDamage other(4.0f);
    other.SetGuid(Guid::New());
    EXPECT_FALSE(other == *blade);
    // With the GUID copied over the two are equal, although this one has neither the inner
    // modifier nor the maximum of 12.
    other.SetGuid(blade->GetStoredGuid());
    EXPECT_TRUE(other == *blade);
    EXPECT_EQ(blade->ToString(), "AttributeDamage " + blade->GetStoredGuid().ToString());
    // rfind at position 0 tests for a prefix; the blank in it rules out derived names such as
    // AttributeDamage.
    EXPECT_EQ(Attribute().ToString().rfind("Attribute ", 0), 0u);
}

TEST_F(AttributeTest, CreateDefaultMakesAnAddOfTheKindWithTheGivenGuid)
{
    const Guid id = Guid::New();
    const std::shared_ptr<AttributeCritical> created = Attribute::CreateDefault<AttributeCritical>(id, 7.5f);
    EXPECT_EQ(typeid(*created), typeid(AttributeCritical));
    EXPECT_EQ(created->GetStoredGuid(), id);
    EXPECT_EQ(created->GetRawValue(), 7.5f);
    // The value constructor would have given SET, which replaces a reading; ADD lets the result
    // work as a bonus.
    EXPECT_EQ(created->GetType(), TYPE::ADD);
    EXPECT_EQ(created->GetPriority(), PRIORITY::LOWEST);
    EXPECT_EQ(created->GetClampMax(), std::nullopt) << "made like content, without the value constructor's clamp";
}

} // namespace
} // namespace AttributeTests
