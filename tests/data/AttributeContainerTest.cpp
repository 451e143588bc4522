/*
 * Pins down how a container stores attributes and what its lookups return. The container keeps a
 * list, which is what gets saved, and beside it a cache by kind, which Get, Has and GetValue read;
 * the tests show where the two part and how reading a save brings them together. The later tests
 * cover kinds that are not held, lookups across the class tree, and the container with modifiers,
 * whose Add clones first and pushes modifiers afterwards.
 */
#include "AttributeTestContent.h"

#include "data/Attribute.h"
#include "data/AttributeContainer.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <typeinfo>

namespace AttributeTests {
namespace {

using namespace Cindral::Dungeon::Data;
using Brasswick::Engine::Guid;
using TYPE = Attribute::TYPE;

class AttributeContainerTest : public ::testing::Test {
protected:
    // The content is a member, so it is loaded afresh for each test. A failure here keeps the test
    // body from running, so no test goes on with buffs that did not load.
    void SetUp() override { ASSERT_TRUE(content.result.Ok()) << content.result.errors.front(); }

    AttributeTestContent content;
};

// Adding a second attribute of a kind replaces the cached one but not the one in the list. Lookups
// therefore give 8 while the list and the save hold 5, and after a round trip 5 is read again: the
// second attribute does not survive saving.
TEST_F(AttributeContainerTest, ASecondAttributeOfAKindIsReadUntilTheSavedFirstComesBack)
{
    AttributeContainer container;
    AttributeInitiative first(5.0f);
    // Equals goes by GUID, so the two need different ones for the checks below to tell them apart.
    first.SetGuid(Guid::New());
    AttributeInitiative second(8.0f);
    second.SetGuid(Guid::New());
    container.Add(first);
    container.Add(second);

    EXPECT_EQ(container.GetValue<AttributeInitiative>(), 8.0f);
    EXPECT_TRUE(container.Get<AttributeInitiative>()->Equals(second));
    EXPECT_NE(container.Get<AttributeInitiative>().get(), &second) << "a clone is stored";
    ASSERT_EQ(container.GetAll().size(), 1u);
    EXPECT_TRUE(container.GetAll()[0]->Equals(first));

    Brasswick::Engine::SerializedData written;
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    ASSERT_TRUE(serializer.Serialize(container, written).ok);
    // The JSON is looked at directly, because reading it back alone would not show whether the
    // list or the cache had been written.
    const nlohmann::json document = nlohmann::json::parse(written.json);
    ASSERT_EQ(document["attributes"].size(), 1u);
    EXPECT_EQ(document["attributes"][0]["guid"], first.GetStoredGuid().ToString());
    EXPECT_EQ(document["attributes"][0]["value"], 5.0);

    AttributeContainer back;
    const auto read = serializer.Deserialize(written.json, written.references, back);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_NE(back.Has<AttributeInitiative>(), nullptr) << "the cache is rebuilt after reading";
    EXPECT_TRUE(back.Get<AttributeInitiative>()->Equals(first));
    EXPECT_EQ(back.GetValue<AttributeInitiative>(), 5.0f);
}

// Unlike Add, reading keeps both entries in the list. The cache is filled in list order, so the
// later entry overwrites the earlier one and 30 is read, not 10.
TEST_F(AttributeContainerTest, CacheDataLetsTheLastAttributeOfAKindWin)
{
    // A list written elsewhere may hold two of a kind.
    const char* text = R"({"attributes": [
        {"$type": "AttributeDodge", "value": 10},
        {"$type": "AttributeDodge", "value": 30}]})";
    AttributeContainer container;
    const auto read = Cindral::Saves::SaveTypes::GetSerializer().Deserialize(text, {}, container);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(container.GetAll().size(), 2u);
    EXPECT_EQ(container.GetValue<AttributeDodge>(), 30.0f);
}

TEST_F(AttributeContainerTest, AMissingKindReadsAFreshDefaultFoldedWithTheHeldModifiers)
{
    AttributeModifierContainer container;
    container.AddModifiers(content.Of("Honed Edge"));  // damage: ADD 5 LOW, MULTIPLY 2 LOWEST

    const std::shared_ptr<AttributeDamage> once = container.Get<AttributeDamage>();
    const std::shared_ptr<AttributeDamage> twice = container.Get<AttributeDamage>();
    ASSERT_NE(once, nullptr);
    EXPECT_NE(once.get(), twice.get()) << "a fresh attribute each call";
    EXPECT_FALSE(once->Equals(*twice)) << "each with a new GUID";
    EXPECT_FALSE(once->GetStoredGuid().IsEmpty());
    EXPECT_EQ(once->GetType(), TYPE::ADD);
    EXPECT_EQ(once->GetRawValue(), 0.0f);
    // The LOWEST modifier is applied before the LOW one. In the other order the result would be (0
    // + 5) x 2 = 10, so this value also checks the order of the fold.
    EXPECT_FLOAT_EQ(once->GetValue(), 5.0f) << "0 x 2 + 5";
    EXPECT_FLOAT_EQ(container.GetValue<AttributeDamage>(), 5.0f);
    EXPECT_EQ(container.GetRawValue<AttributeDamage>(), 0.0f);
    EXPECT_FALSE(container.HasAttribute()) << "nothing is stored";
    EXPECT_EQ(container.Has<AttributeDamage>(), nullptr);
    EXPECT_EQ(container.GetValue<AttributeInitiative>(), 0.0f) << "no modifier of that kind";

    // A plain container holds no modifiers to push.
    AttributeContainer plain;
    EXPECT_EQ(plain.GetValue<AttributeDamage>(), 0.0f);
    EXPECT_TRUE(plain.Get<AttributeDamage>()->GetModifiers().empty());
    EXPECT_FALSE(plain.HasAttribute());

    // A container made to add new attributes keeps what it handed out.
    AttributeContainer adding(true);
    const auto created = adding.Get<AttributeDodge>();
    ASSERT_NE(adding.Has<AttributeDodge>(), nullptr);
    EXPECT_TRUE(adding.Has<AttributeDodge>()->Equals(*created));
    EXPECT_EQ(adding.GetAll().size(), 1u);
    // The second call finds the attribute stored by the first, so the list does not grow.
    adding.Get<AttributeDodge>();
    EXPECT_EQ(adding.GetAll().size(), 1u);
}

// GetAll of a kind matches upwards: it takes entries of that class and of its base classes, but
// not of classes derived from it. Asking for AttributeDamage gives the plain 1 and the damage 2,
// while asking for Attribute gives the plain 1 alone.
TEST_F(AttributeContainerTest, HasNeverCreatesAndGetAllOfAKindTakesItsAncestors)
{
    AttributeContainer container;
    Attribute plain(1.0f);
    AttributeDamage damage(2.0f);
    AttributeInitiative initiative(3.0f);
    container.Add(plain);
    container.Add(damage);
    container.Add(initiative);

    EXPECT_EQ(container.Has<AttributeDodge>(), nullptr);
    // Asked twice on purpose: had the first call created a dodge, the second would find it.
    EXPECT_EQ(container.Has<AttributeDodge>(), nullptr);
    EXPECT_EQ(container.GetAll().size(), 3u);
    ASSERT_NE(container.Has<AttributeDamage>(), nullptr);
    EXPECT_EQ(container.Has<AttributeDamage>().get(), container.GetAll()[1].get());

    struct Case {
        const char* kind;
        std::vector<std::shared_ptr<Attribute>> found;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"AttributeDamage", container.GetAll<AttributeDamage>(), {1.0f, 2.0f}},
        {"AttributeInitiative", container.GetAll<AttributeInitiative>(), {1.0f, 3.0f}},
        {"AttributeDodge (not held)", container.GetAll<AttributeDodge>(), {1.0f}},
        {"Attribute", container.GetAll<Attribute>(), {1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.found.size(), c.values.size());
        for (std::size_t i = 0; i < c.found.size(); ++i) EXPECT_EQ(c.found[i]->GetRawValue(), c.values[i]);
    }
}

// After Add the caller's object and the stored clone differ. The caller's damage has the held
// modifiers and reads 10 x 2 + 3 = 23, while the clone reads a bare 10. For held modifiers to
// count in the container, the attribute has to be added before them, since AddModifier pushes into
// what is already stored.
TEST_F(AttributeContainerTest, TheModifierContainersAddPushesHeldModifiersIntoTheCallersObject)
{
    AttributeModifierContainer container;
    // Damage ADD 3 LOW, initiative ADD 2, damage MULTIPLY 2 LOWEST, dodge ADD 10.
    // Then a plain attribute's ADD 100.
    container.AddModifiers(content.Of("Warden's Blessing"));
    container.AddModifiers(content.Of("Lucky Charm"));
    const auto& held = container.GetModifierList();
    // Must hold before the indexes below are used: 0 and 2 are the damage modifiers, 3 is the
    // dodge one and 4 the plain one.
    ASSERT_EQ(held.size(), 5u);

    AttributeDamage damage(10.0f);
    container.Add(damage);
    ASSERT_EQ(damage.GetModifiers().size(), 2u) << "only the damage modifiers, not the plain one";
    EXPECT_EQ(damage.GetModifiers()[0].get(), held[2].get()) << "the held objects, in priority order";
    EXPECT_EQ(damage.GetModifiers()[1].get(), held[0].get());
    EXPECT_FLOAT_EQ(damage.GetValue(), 23.0f);

    const std::shared_ptr<AttributeDamage> stored = container.Has<AttributeDamage>();
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored.get(), &damage);
    EXPECT_TRUE(stored->GetModifiers().empty()) << "the stored clone was taken before the push";
    EXPECT_FLOAT_EQ(container.GetValue<AttributeDamage>(), 10.0f);

    // The default of a missing kind gets its held modifiers too.
    const std::shared_ptr<AttributeDodge> dodge = container.CreateDefault<AttributeDodge>();
    ASSERT_EQ(dodge->GetModifiers().size(), 1u);
    EXPECT_EQ(dodge->GetModifiers()[0].get(), held[3].get());
    EXPECT_EQ(container.Has<AttributeDodge>(), nullptr);
}

} // namespace
} // namespace AttributeTests
