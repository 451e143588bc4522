/*
 * Checks what becomes of shared pointers across a write and a read: an object reached through
 * several fields comes back as one object, while an asset normally goes into a separate reference
 * list instead of the JSON. The round-trip tests fill a record, write it to a SerializedData, read
 * it into a fresh record and compare pointers, not just values. `json` and `references` must stay
 * paired, because the JSON names a listed asset only by its position. The last tests apply the
 * same rules to copies made in memory.
 */
#include "TestRecords.h"

#include "platform/serialization/Serializer.h"

#include <gtest/gtest.h>

using namespace TestRecords;

namespace {

// Reaches Buff objects through two plain fields and a map value, so sharing can be checked across
// fields and into a container. The one Serialize serves both directions: the archive writes the
// fields or fills them.
struct Pair {
    std::shared_ptr<Buff> first;
    std::shared_ptr<Buff> second;
    std::map<std::string, std::shared_ptr<Buff>> byName;
    void Serialize(Archive& ar)
    {
        ar.Field("first", first);
        ar.Field("second", second);
        ar.Field("byName", byName);
    }
};

// Tests fill this by position, as in {a, b, {b, a, nullptr}}, so the order of the members matters.
struct AssetHolder {
    std::shared_ptr<UnitDefinition> a;
    std::shared_ptr<UnitDefinition> b;
    std::vector<std::shared_ptr<UnitDefinition>> list;
    void Serialize(Archive& ar)
    {
        ar.Field("a", a);
        ar.Field("b", b);
        ar.Field("list", list);
    }
};

// Gives each definition a fresh GUID, so two of them differ in identity even when their names
// match.
std::shared_ptr<UnitDefinition> MakeDefinition(std::string name)
{
    auto definition = std::make_shared<UnitDefinition>();
    definition->guid = Guid::New();
    definition->name = std::move(name);
    return definition;
}

class SerializerIdentity : public ::testing::Test {
protected:
    // Must stand before `serializer`: members are initialised in declaration order, and the
    // serializer is built from the registry.
    TypeRegistry types = MakeRegistry();
    Serializer serializer{types};
};

} // namespace

TEST_F(SerializerIdentity, ObjectReferencedTwiceReadsBackAsOne)
{
    Pair pair;
    pair.first = std::make_shared<PoisonBuff>();
    pair.first->id = "poison";
    pair.second = pair.first;
    pair.byName["p"] = pair.first;
    // An unshared object as the counterpart: a reader that merged too much would make it equal to
    // `first`.
    pair.byName["other"] = std::make_shared<Buff>();

    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(pair, data));
    Pair back;
    ASSERT_TRUE(serializer.Deserialize(data.json, data.references, back));
    // Checked before the comparisons, since two null pointers would also compare equal.
    ASSERT_NE(back.first, nullptr);
    EXPECT_EQ(back.first, back.second);
    EXPECT_EQ(back.byName.at("p"), back.first);
    EXPECT_NE(back.byName.at("other"), back.first);
    EXPECT_EQ(back.first.use_count(), 3) << "the three fields hold the one object, and nothing else does";
}

TEST_F(SerializerIdentity, CyclesAreWrittenAndRestored)
{
    auto a = std::make_shared<Link>();
    auto b = std::make_shared<Link>();
    a->value = 1;
    b->value = 2;
    a->next = b;
    b->next = a;
    SerializedData data;
    // The result is kept instead of asserted at once: a failing ASSERT_TRUE leaves the test there
    // and would skip the reset that opens the cycle.
    const SerializeResult written = serializer.Serialize(a, data);
    a->next.reset();  // break the cycle so the test does not leak
    ASSERT_TRUE(written) << written.error;

    std::shared_ptr<Link> back;
    ASSERT_TRUE(serializer.Deserialize(data.json, data.references, back));
    ASSERT_NE(back->next, nullptr);
    EXPECT_EQ(back->next->value, 2);
    EXPECT_EQ(back->next->next, back);
    // The restored pair owns itself in a ring just as the source did, so it needs opening too.
    back->next->next.reset();
}

// Sharing is tracked within one call. The same Buff written by two calls ends up in two documents,
// and reading them gives two unrelated objects.
TEST_F(SerializerIdentity, SeparateCallsShareNothing)
{
    auto shared = std::make_shared<Buff>();
    Pair one;
    one.first = shared;
    Pair two;
    two.first = shared;
    SerializedData dataOne;
    SerializedData dataTwo;
    ASSERT_TRUE(serializer.Serialize(one, dataOne));
    ASSERT_TRUE(serializer.Serialize(two, dataTwo));
    Pair backOne;
    Pair backTwo;
    ASSERT_TRUE(serializer.Deserialize(dataOne.json, dataOne.references, backOne));
    ASSERT_TRUE(serializer.Deserialize(dataTwo.json, dataTwo.references, backTwo));
    EXPECT_NE(backOne.first, backTwo.first);
}

TEST_F(SerializerIdentity, ContentAssetsGoToTheReferenceListByPosition)
{
    auto a = MakeDefinition("a");
    auto b = MakeDefinition("b");
    AssetHolder holder{a, b, {b, a, nullptr}};
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(holder, data));
    // `a` and `b` take positions 0 and 1 from the plain fields; the list {b, a, nullptr} then
    // reuses positions 1 and 0 and adds no entry for the null.
    ASSERT_EQ(data.references.size(), 2u) << "each asset listed once";
    EXPECT_EQ(data.references[0], a);
    EXPECT_EQ(data.references[1], b);
    EXPECT_EQ(data.json.find("\"name\""), std::string::npos) << "assets are not written inline";

    AssetHolder back;
    ASSERT_TRUE(serializer.Deserialize(data.json, data.references, back));
    EXPECT_EQ(back.a, a);
    EXPECT_EQ(back.b, b);
    EXPECT_EQ(back.list, (std::vector<std::shared_ptr<UnitDefinition>>{b, a, nullptr}));

    // An asset gone from the database comes back as a null entry of the list: its fields read null.
    const std::vector<std::shared_ptr<ContentAsset>> withoutA{nullptr, b};
    // `back` still holds the assets of the first read, so the null checks also prove that a
    // missing asset replaces the old pointer. The list keeps its length, with `b` still found at
    // position 1.
    ASSERT_TRUE(serializer.Deserialize(data.json, withoutA, back));
    EXPECT_EQ(back.a, nullptr);
    EXPECT_EQ(back.b, b);
    EXPECT_EQ(back.list[1], nullptr);
}

// An asset kind whose run-time copies are saved state: the copy is written in full and read
// back as a new object, while an asset that answers true still goes to the reference list.
TEST_F(SerializerIdentity, AnAssetThatIsNotWrittenAsAReferenceIsWrittenInFull)
{
    // Answers from a flag, so one object can be written in full first and as a reference later in
    // the same test.
    class HeldDefinition : public UnitDefinition {
    public:
        bool byReference = false;
        std::string_view TypeName() const override { return "HeldDefinition"; }
        bool WrittenAsReference() const override { return byReference; }
    };
    // HeldDefinition is local to this test, so it needs a registry and a serializer of its own
    // beside the fixture's.
    TypeRegistry held = MakeRegistry();
    ASSERT_TRUE(held.Register<HeldDefinition>("HeldDefinition"));
    const Serializer writer(held);

    auto copy = std::make_shared<HeldDefinition>();
    copy->guid = Guid::New();
    copy->name = "copy";
    copy->power = 7;
    auto shared = MakeDefinition("shared");
    AssetHolder holder{copy, shared, {copy}};
    SerializedData data;
    ASSERT_TRUE(writer.Serialize(holder, data));
    EXPECT_EQ(data.references, (std::vector<std::shared_ptr<ContentAsset>>{shared})) << "only the reference listed";

    AssetHolder back;
    ASSERT_TRUE(writer.Deserialize(data.json, data.references, back));
    ASSERT_NE(back.a, nullptr);
    EXPECT_NE(back.a, copy) << "a new object";
    EXPECT_EQ(back.a->guid, copy->guid);
    EXPECT_EQ(back.a->name, "copy");
    EXPECT_EQ(back.a->power, 7);
    // An asset written in full follows the rule for ordinary objects: its second appearance points
    // back to the first instead of making another copy.
    EXPECT_EQ(back.list[0], back.a) << "sharing inside the document is kept";
    EXPECT_EQ(back.b, shared);

    // With the flag turned, `copy` joins `shared` in the list. `data` is reused on purpose:
    // appending to the entry left by the first write would give three, not two.
    copy->byReference = true;
    ASSERT_TRUE(writer.Serialize(holder, data));
    EXPECT_EQ(data.references.size(), 2u);
}

TEST_F(SerializerIdentity, AssetOfTheWrongTypeForTheFieldIsAnError)
{
    struct BuffHolder {
        std::shared_ptr<Buff> buff;
        void Serialize(Archive& ar) { ar.Field("buff", buff); }
    };
    // Position 0 exists and is not null, so the type is the only thing wrong: a UnitDefinition is
    // not a Buff.
    const std::vector<std::shared_ptr<ContentAsset>> references{MakeDefinition("a")};
    BuffHolder holder;
    const SerializeResult result = serializer.Deserialize(R"({"buff": {"$asset": 0}})", references, holder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("buff: an object of type \"UnitDefinition\" does not fit"), std::string::npos)
        << result.error;
}

TEST_F(SerializerIdentity, CopyIsDeepButKeepsAssetsAndSharing)
{
    auto definition = MakeDefinition("def");
    auto unit = std::make_shared<Unit>();
    unit->definition = definition;
    unit->buffs = {std::make_shared<PoisonBuff>()};
    // `mainBuff` aliases the list entry, and the copy must alias its own entry in the same way,
    // not the source's.
    unit->mainBuff = unit->buffs[0];
    unit->stats.hp = 12;

    std::shared_ptr<Unit> copy;
    ASSERT_TRUE(serializer.Copy(unit, copy));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, unit);
    EXPECT_EQ(copy->stats.hp, 12);
    EXPECT_EQ(copy->definition, definition);
    ASSERT_EQ(copy->buffs.size(), 1u);
    EXPECT_NE(copy->buffs[0], unit->buffs[0]);
    // The list holds pointers to Buff, so the cast is what shows that the copy kept the derived
    // type.
    EXPECT_NE(std::dynamic_pointer_cast<PoisonBuff>(copy->buffs[0]), nullptr);
    EXPECT_EQ(copy->mainBuff, copy->buffs[0]);
}

// The asset at the top is copied in full although a field would only refer to it; the asset in its
// `upgrade` field stays the same object. The clone keeps the GUID, so a GUID alone does not tell
// it from its source.
TEST_F(SerializerIdentity, CloneOfAnAssetCopiesItWholeAndSharesWhatItRefersTo)
{
    auto upgrade = MakeDefinition("veteran");
    auto recruit = MakeDefinition("recruit");
    recruit->power = 4;
    recruit->upgrade = upgrade;

    std::string error;
    std::shared_ptr<ContentAsset> clone = recruit->Clone(serializer, &error);
    ASSERT_NE(clone, nullptr) << error;
    auto typed = std::dynamic_pointer_cast<UnitDefinition>(clone);
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, recruit);
    EXPECT_EQ(typed->guid, recruit->guid);
    EXPECT_EQ(typed->name, "recruit");
    EXPECT_EQ(typed->power, 4);
    EXPECT_EQ(typed->upgrade, upgrade);
}
