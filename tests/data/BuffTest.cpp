/*
 * Exercises buffs at the level of their base behaviour: cloning, targeting, ticking and
 * descriptions, on templates loaded through BuffContent and on buffs built by hand. Clones of a
 * template share one description item, which is bound to a single buff at a time; cloning binds it
 * to the new clone and asking for a description binds it to the buff asked. The description tests
 * therefore depend on the order of their Clone and GetDescription calls. They also depend on the
 * current language, which LocalizationManager holds for the whole process, so their fixture resets
 * it before and after each test.
 */
#include "data/BuffTestSupport.h"
#include "support/LogCapture.h"

#include "data/Attribute.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/BuffI2LocAttributeDamage.h"
#include "data/BuffI2LocItem.h"
#include "data/BuffIconData.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerReduceCognition.h"
#include "data/IBuffConstraint.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>

namespace BuffTests {
namespace {

using Brasswick::Localization::ILocalizableExtensions;
using DECREASE = Buff::DECREASE_BEHAVIOUR;

// GoogleTest builds a new fixture for each test, so the folder is loaded afresh and a test may
// alter its templates.
class BuffCloneTest : public ::testing::Test {
protected:
    LogCapture log;  // the odd templates beside the sample warn
    // Must stay below log: members are built in declaration order and the folder is loaded inside
    // this constructor, so the capture has to exist by then.
    BuffContent content{BuffContent::TestingFolder()};
};

// Every field a template carries reaches its clone: the lists as new lists of clones (the
// stateless constraints as themselves), the counters as they are, the texts and icon shared.
TEST_F(BuffCloneTest, CopiesIdentityListsAndCountersAndSharesTextsAndIcon)
{
    const std::shared_ptr<Buff> sample = content.Template("Buff_Sample_Full");
    ASSERT_NE(sample, nullptr);
    // Describing the template sets its descriptionInitialized flag. Without this step the check
    // below that the clone's flag is false would also pass if Clone simply copied it.
    sample->GetDescription();
    ASSERT_TRUE(sample->descriptionInitialized);

    const std::shared_ptr<Buff> clone = sample->Clone();
    // On a dereferenced pointer typeid gives the dynamic type, so a clone of a derived kind would
    // fail here.
    EXPECT_EQ(typeid(*clone), typeid(Buff));
    EXPECT_EQ(clone->guid, sample->guid);
    EXPECT_TRUE(clone->Equals(*sample));
    // The size is checked first, as two empty lists would compare equal below.
    ASSERT_EQ(clone->constraints.size(), 2u);
    // The elements are shared pointers, which compare by address: both lists must hold the very
    // same constraint objects.
    EXPECT_EQ(clone->constraints, sample->constraints);
    EXPECT_NE(&clone->constraints, &sample->constraints);
    ASSERT_EQ(clone->modifiers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Different objects with equal contents: changing a modifier of the clone leaves the
        // template alone, while the stored guid still matches the original's.
        EXPECT_NE(clone->modifiers[i], sample->modifiers[i]);
        EXPECT_EQ(typeid(*clone->modifiers[i]), typeid(*sample->modifiers[i]));
        EXPECT_EQ(clone->modifiers[i]->GetStoredGuid(), sample->modifiers[i]->GetStoredGuid());
        EXPECT_EQ(clone->modifiers[i]->GetRawValue(), sample->modifiers[i]->GetRawValue());
        EXPECT_EQ(clone->modifiers[i]->GetType(), sample->modifiers[i]->GetType());
    }
    // Literals are used instead of the sample's fields, so a template that loaded with default
    // values cannot agree with an equally default clone.
    EXPECT_EQ(clone->nbTurn, 4);
    EXPECT_EQ(clone->decreaseBehaviour, DECREASE::BASE_ATTACK);
    EXPECT_EQ(clone->nbUse, 2);
    EXPECT_TRUE(clone->hasAddPercent);
    EXPECT_EQ(clone->percentAdd, 30);
    EXPECT_EQ(clone->instanceNumber, 7);
    EXPECT_TRUE(clone->hasDescription);
    EXPECT_EQ(clone->buffName, "Buffs/Fervour_Name");
    // Compared by address again: one item object serves the template and its clones.
    EXPECT_EQ(clone->buffDescription, sample->buffDescription);
    EXPECT_EQ(clone->buffIconData, sample->buffIconData);
    // A clone starts out undescribed although its template has been described.
    EXPECT_FALSE(clone->descriptionInitialized);
    // The shared item now reads the newest clone.
    const auto* item = dynamic_cast<const BuffI2LocItem*>(clone->buffDescription.get());
    ASSERT_NE(item, nullptr);
    // The clone has not been asked for its description yet, so the binding comes from Clone
    // itself.
    EXPECT_EQ(item->GetBoundBuff(), clone.get());
}

// A kind's clone is of the kind and keeps the kind's own field.
TEST(BuffKindCloneTest, KindsKeepTheirClassAndField)
{
    BuffContent content;
    const auto flow = content.Template("BuffPlayer_CognitionFlow");
    const auto blackout = content.Template("BuffPlayer_CognitionBlackout");
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(blackout, nullptr);

    // Clone hands back a Buff pointer. The cast gives null if the copy was made as the base class,
    // which would also have lost cognitionPerTurn.
    const auto flowClone = std::dynamic_pointer_cast<BuffPlayerCognitionPerTurn>(flow->Clone());
    ASSERT_NE(flowClone, nullptr);
    EXPECT_EQ(flowClone->cognitionPerTurn, 2);
    const auto blackoutClone = std::dynamic_pointer_cast<BuffPlayerReduceCognition>(blackout->Clone());
    ASSERT_NE(blackoutClone, nullptr);
    EXPECT_EQ(blackoutClone->type, BuffPlayerReduceCognition::TYPE::NO_COGNITION);
    EXPECT_EQ(blackoutClone->TypeName(), "BuffPlayerReduceCognition");
}

// A constraint that answers as it was told.
class FixedConstraint : public IBuffConstraint {
public:
    explicit FixedConstraint(bool answer = true) : answer(answer) {}
    // The node is ignored, which lets the test below pass null for it.
    bool CanTarget(Cindral::Dungeon::Entities::INodeBuffable* /*node*/) const override { return answer; }

private:
    bool answer;
};

TEST(BuffCanTargetTest, EveryPresentConstraintMustAgree)
{
    const auto yes = std::make_shared<FixedConstraint>(true);
    const auto no = std::make_shared<FixedConstraint>(false);
    // The answer is the logical "and" of the entries that are not null. With nothing left to ask,
    // as in an empty list or one holding only null, the target is accepted. The false entry is
    // tried in both positions so that neither the first nor the last answer alone can decide.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<IBuffConstraint>> constraints;
        bool expected;
    } cases[] = {
        {"no constraint", {}, true},
        {"one true", {yes}, true},
        {"one false of two", {yes, no}, false},
        {"false first", {no, yes}, false},
        {"null skipped", {nullptr, yes}, true},
        {"only null", {nullptr}, true},
    };
    for (const auto& c : cases) {
        Buff buff;
        buff.constraints = c.constraints;
        EXPECT_EQ(buff.CanTarget(nullptr), c.expected) << c.what;
    }
}

// The tick rule: rows give the start, the decrease rule, and nbTurn with the answer after each
// tick.
TEST(BuffTickTest, LowersByOneAndAsksForRemovalOnlyAtExactlyZero)
{
    // The state expected after one call of Tick: the count left, and whether Tick asked for
    // removal.
    struct Step {
        int nbTurn;
        bool remove;
    };
    // Only exactly -1 is permanent, and the test for zero comes after the lowering. From 3 the
    // count goes 2, 1, 0 and the third tick returns true. From 0 it goes to -1, which is not zero,
    // so nothing is removed and the next tick leaves it there. From -2 it goes to -3 and -4 and
    // never meets zero.
    const struct {
        const char* what;
        int nbTurn;
        DECREASE behaviour;
        std::vector<Step> ticks;
    } cases[] = {
        {"permanent is skipped", -1, DECREASE::END_TURN, {{-1, false}, {-1, false}}},
        {"one turn ends at its tick", 1, DECREASE::END_TURN, {{0, true}}},
        {"counts down", 3, DECREASE::FULL_TURN, {{2, false}, {1, false}, {0, true}}},
        {"0 becomes permanent", 0, DECREASE::BEGIN_TURN, {{-1, false}, {-1, false}}},
        {"-2 falls for ever", -2, DECREASE::BASE_ATTACK, {{-3, false}, {-4, false}}},
        {"ALL_TURN is never ticked", 1, DECREASE::ALL_TURN, {{1, false}, {1, false}}},
        {"TIMELINE_TURN is never ticked", 1, DECREASE::TIMELINE_TURN, {{1, false}}},
        {"ALL_TURN whatever its count", 0, DECREASE::ALL_TURN, {{0, false}}},
    };
    for (const auto& c : cases) {
        Buff buff;
        buff.nbTurn = c.nbTurn;
        buff.decreaseBehaviour = c.behaviour;
        // One buff goes through all the ticks of its row, so each step starts from the count the
        // previous one left.
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            EXPECT_EQ(buff.Tick(), c.ticks[i].remove) << c.what << ", tick " << i + 1;
            EXPECT_EQ(buff.nbTurn, c.ticks[i].nbTurn) << c.what << ", tick " << i + 1;
        }
    }
}

// Descriptions in English, from the shipped templates.
class BuffDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::LocalizationManager::Reset();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no English text is
        // compared under another language.
        ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    void TearDown() override { Engine::LocalizationManager::Reset(); }

    // Built with the fixture, hence before SetUp: the templates are loaded before the language is
    // chosen.
    BuffContent content;
};

TEST_F(BuffDescriptionTest, TemplatesFillTheirParametersFromTheBuff)
{
    const struct {
        const char* name;
        const char* description;
    } cases[] = {
        {"Buff_Fervour", "Deals 2 more damage points"},
        {"Buff_DrudgeHaul", "Moves 1 cell further"},
        {"Buff_RaggantBloodlust", "+15% critical chance"},
        {"Buff_CommanderFocus", "Next attack: +10% critical chance and +1 damage"},
        {"BuffPlayer_CognitionFlow", "Gains 2 cognition points per turn"},
        {"BuffPlayer_CognitionDrain", "Cognition gains are halved"},
    };
    for (const auto& c : cases) {
        const auto buff = content.Template(c.name);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->GetDescription(), c.description) << c.name;
        EXPECT_TRUE(buff->descriptionInitialized) << c.name;
    }
    // The name is translated too: neither the template's own name nor a localization term comes
    // back.
    EXPECT_EQ(content.Template("Buff_Fervour")->GetName(), "Fervour");
}

// What is tested: a description shows the buff it is asked of, though the item is shared.
// Actions: read clone X (its damage lowered to 1), clone Y from the same template, read X again.
// Expected: X reads its own 1 (and its singular form) both times, Y its 2.
TEST_F(BuffDescriptionTest, ABuffReadsItsOwnValuesAfterAnotherCloneOfItsTemplate)
{
    const auto fervour = content.Template("Buff_Fervour");
    ASSERT_NE(fervour, nullptr);
    const auto x = fervour->Clone();
    // This reaches only x's cloned modifier. Were modifiers shared with the template, y, cloned
    // afterwards, would read 1 as well.
    x->modifiers[0]->SetValue(1.0f);
    EXPECT_EQ(x->GetDescription(), "Deals 1 more damage point");

    const auto y = fervour->Clone();
    EXPECT_EQ(y->GetDescription(), "Deals 2 more damage points");
    // The item was last bound to y, so x has to bind it again before its text is built. Otherwise
    // this would read 2.
    EXPECT_EQ(x->GetDescription(), "Deals 1 more damage point");
}

TEST_F(BuffDescriptionTest, NoItemReadsEmptyAndNoIconDataGivesNoIcon)
{
    LogCapture log;
    BuffContent testing{BuffContent::TestingFolder()};
    const auto plain = testing.Template("Buff_Steady_Permanent");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetDescription(), "");
    // Without an item there is nothing to initialize, so the flag stays false even after the call.
    EXPECT_FALSE(plain->descriptionInitialized);
    // GetIcon returns a pointer so that a missing icon is null, distinct from an icon path.
    EXPECT_EQ(plain->GetIcon(), nullptr);

    const auto fervour = content.Template("Buff_Fervour");
    ASSERT_NE(fervour->GetIcon(), nullptr);
    EXPECT_EQ(*fervour->GetIcon(), "pictures/buffs/fervour.png");
}

// The shared item must not keep pointing at a clone that is gone (the template still holds it).
TEST_F(BuffDescriptionTest, AClonesEndUnbindsTheSharedItem)
{
    const auto fervour = content.Template("Buff_Fervour");
    ASSERT_NE(fervour, nullptr);
    ASSERT_EQ(fervour->GetDescription(), "Deals 2 more damage points");
    auto clone = fervour->Clone();
    // A raw pointer is enough, as the template keeps the item alive after the clone is gone.
    auto* item = dynamic_cast<BuffI2LocItem*>(fervour->buffDescription.get());
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->GetBoundBuff(), clone.get());
    clone.reset();
    EXPECT_EQ(item->GetBoundBuff(), nullptr);
    // Unbound, it reads no number rather than a freed buff's.
    EXPECT_EQ(ILocalizableExtensions::Translate(*item), "Deals  more damage points");
    // Asking the template binds the item to it again, so losing a clone does no lasting harm to
    // the text.
    EXPECT_EQ(fervour->GetDescription(), "Deals 2 more damage points");
}

// One damage parameter over the modifiers of the buff it is bound to.
TEST(BuffI2LocAttributeTest, TheLastModifierOfTheKindGivesTheNumber)
{
    // The last damage modifier wins and nothing is summed: 1 then 4 gives "4", not "5". Modifiers
    // of other kinds are passed over even when they come later, so 2.5 followed by a critical 9
    // gives "2.5". Having no damage modifier reads "0", the same text as a negative value clamped
    // at zero.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Attribute>> modifiers;
        std::optional<std::string> value;
    } cases[] = {
        {"none", {}, "0"},
        {"another kind only", {std::make_shared<AttributeCritical>(7.0f)}, "0"},
        {"the last of two", {std::make_shared<AttributeDamage>(1.0f), std::make_shared<AttributeDamage>(4.0f)}, "4"},
        {"a fraction", {std::make_shared<AttributeDamage>(2.5f), std::make_shared<AttributeCritical>(9.0f)}, "2.5"},
        {"the raw value, clamped", {std::make_shared<AttributeDamage>(-3.0f)}, "0"},
    };
    // One parameter object serves all the rows, so a number kept from an earlier buff would show
    // up in a later row.
    BuffI2LocAttributeDamage param;
    param.SetParamName(BuffI2LocDynamicValue::PARAM_NAME::DAMAGE);
    for (const auto& c : cases) {
        Buff buff;
        buff.modifiers = c.modifiers;
        // Starts empty for each row, so a match below proves that this call wrote it.
        std::optional<std::string> plural;
        const auto read = param.GetDynamicParam(&buff, plural);
        EXPECT_EQ(read.Name, "DAMAGE") << c.what;
        EXPECT_EQ(read.Value, c.value) << c.what;
        EXPECT_EQ(plural, c.value) << c.what;
    }
    // Filled beforehand to show that a call without a buff leaves the caller's plural text as it
    // was, instead of clearing it.
    std::optional<std::string> untouched = "5";
    const auto unbound = param.GetDynamicParam(nullptr, untouched);
    EXPECT_EQ(unbound.Value, std::nullopt);
    EXPECT_EQ(untouched, "5");
}

} // namespace
} // namespace BuffTests
