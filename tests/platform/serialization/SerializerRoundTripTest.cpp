/*
 * Checks that records come back equal after a write and a read, and that the JSON between them has
 * the expected form. MakeFullUnit supplies a unit with many kinds of field filled; one test
 * compares it with what is read back, another parses the text and looks at single entries. The
 * remaining tests use smaller records for non-finite numbers, missing fields, the hooks around
 * writing and reading, and lists of pairs. Both views are needed: a writer and reader that changed
 * together would still agree with each other, but no longer with documents saved earlier.
 */
#include "TestRecords.h"

#include "platform/serialization/Serializer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace TestRecords;

namespace {

// Picks values that a careless conversion would change, so that equality after a round trip means
// something. `definition` may be null; it is used for the plain field and for the first entry of
// `knownDefinitions`.
std::shared_ptr<Unit> MakeFullUnit(const std::shared_ptr<UnitDefinition>& definition)
{
    auto unit = std::make_shared<Unit>();
    unit->alive = true;
    unit->tiny = -100;
    // Above 32767, so it would not survive a signed 16-bit step.
    unit->small = 65000;
    unit->level = -7;
    // Too large in size for 32 bits.
    unit->big = -9000000000123ll;
    // Above 9223372036854775807, the largest signed 64-bit value, so it must be handled as
    // unsigned all the way.
    unit->huge = 18000000000000000000ull;
    // Neither this nor the third below has an exact binary form, so the written text must carry
    // enough digits to find the same value again.
    unit->ratio = 0.1f;
    unit->precise = 1.0 / 3.0;
    // The quotes have to be escaped in JSON, and the last two bytes are one UTF-8 character.
    unit->name = "Sergeant \"Vey\" \xC3\xA9";
    unit->faction = Faction::ENEMY;
    Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e", unit->guid);
    unit->born = DateTime(2024, 2, 29, 23, 59, 58, 999);
    unit->v2 = {1.5f, -2.25f};
    unit->v3 = {0.3f, 1e-7f, 12345.678f};
    unit->v4 = {1.0f, 2.0f, 3.0f, 4.0f};
    unit->i2 = {-3, 4};
    unit->i3 = {5, -6, 7};
    // The one negative part is y, which gives away the order in the written text.
    unit->rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);  // w, x, y, z
    unit->tint = {0.25f, 0.5f, 0.75f, 0.1f};
    unit->stats = {42, 3.5f};
    unit->rolls = {1, 6, 3};
    unit->flags = {true, false, true};
    unit->history = {{10, 1.0f}, {20, 2.0f}};
    unit->tags = {"elite", "armoured"};
    unit->counters = {{"kills", 3}, {"deaths", 0}};
    // The key is a record and not a string, so it cannot become the name of a JSON member.
    unit->marks = {{{1, 2}, "trap"}, {{0, -1}, "door"}};
    unit->cellStats = {{{3, 3}, {1, 0.5f}}, {{4, 4}, {2, 0.25f}}};
    auto poison = std::make_shared<PoisonBuff>();
    poison->id = "poison";
    poison->turns = 2;
    poison->damage = 4.5f;
    auto shield = std::make_shared<Buff>();
    shield->id = "shield";
    shield->turns = 1;
    unit->buffs = {poison, shield};
    // The same object as the first entry of `buffs`, so the document has to refer back to it.
    unit->mainBuff = poison;
    unit->definition = definition;
    // The null entry must keep its place, so that the list reads back with two entries.
    unit->knownDefinitions = {definition, nullptr};
    return unit;
}

} // namespace

TEST(SerializerRoundTrip, EveryFieldKindReadsBackEqual)
{
    const TypeRegistry types = MakeRegistry();
    const Serializer serializer(types);
    auto definition = std::make_shared<UnitDefinition>();
    definition->guid = Guid::New();
    std::shared_ptr<Unit> unit = MakeFullUnit(definition);

    SerializedData data;
    // The second Serialize only supplies the message and runs only if the first one failed.
    ASSERT_TRUE(serializer.Serialize(unit, data)) << serializer.Serialize(unit, data).error;
    std::shared_ptr<Unit> back;
    const SerializeResult read = serializer.Deserialize(data.json, data.references, back);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_NE(back, nullptr);

    EXPECT_EQ(back->alive, unit->alive);
    EXPECT_EQ(back->tiny, unit->tiny);
    EXPECT_EQ(back->small, unit->small);
    EXPECT_EQ(back->level, unit->level);
    EXPECT_EQ(back->big, unit->big);
    EXPECT_EQ(back->huge, unit->huge);
    EXPECT_EQ(back->ratio, unit->ratio);  // exact: floats round-trip bit for bit
    EXPECT_EQ(back->precise, unit->precise);
    EXPECT_EQ(back->name, unit->name);
    EXPECT_EQ(back->faction, Faction::ENEMY);
    EXPECT_EQ(back->guid, unit->guid);
    EXPECT_EQ(back->born, unit->born);
    EXPECT_EQ(back->v2, unit->v2);
    EXPECT_EQ(back->v3, unit->v3);
    EXPECT_EQ(back->v4, unit->v4);
    EXPECT_EQ(back->i2, unit->i2);
    EXPECT_EQ(back->i3, unit->i3);
    EXPECT_EQ(back->rotation, unit->rotation);
    EXPECT_EQ(back->tint, unit->tint);
    EXPECT_EQ(back->stats, unit->stats);
    EXPECT_EQ(back->rolls, unit->rolls);
    EXPECT_EQ(back->flags, unit->flags);
    EXPECT_EQ(back->history, unit->history);
    EXPECT_EQ(back->tags, unit->tags);
    EXPECT_EQ(back->counters, unit->counters);
    EXPECT_EQ(back->marks, unit->marks);
    EXPECT_EQ(back->cellStats, unit->cellStats);
    ASSERT_EQ(back->buffs.size(), 2u);
    auto poison = std::dynamic_pointer_cast<PoisonBuff>(back->buffs[0]);
    ASSERT_NE(poison, nullptr) << "the run-time type must survive";
    EXPECT_EQ(poison->id, "poison");
    EXPECT_EQ(poison->damage, 4.5f);
    // The plain Buff beside it must not pick up the derived type of its neighbour.
    EXPECT_EQ(std::dynamic_pointer_cast<PoisonBuff>(back->buffs[1]), nullptr);
    EXPECT_EQ(back->buffs[1]->id, "shield");
    EXPECT_EQ(back->mainBuff, back->buffs[0]);
    EXPECT_EQ(back->noBuff, nullptr);
    // The very same object, not an equal one: it travelled through `references` and not through
    // the JSON.
    EXPECT_EQ(back->definition, definition);
    ASSERT_EQ(back->knownDefinitions.size(), 2u);
    EXPECT_EQ(back->knownDefinitions[0], definition);
    EXPECT_EQ(back->knownDefinitions[1], nullptr);
}

TEST(SerializerRoundTrip, WritesFieldNamesAsGivenAndReadableForms)
{
    const TypeRegistry types = MakeRegistry();
    const Serializer serializer(types);
    std::shared_ptr<Unit> unit = MakeFullUnit(nullptr);
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(unit, data));
    // Parsed again so that the checks do not depend on spacing or on the order of members in the
    // text.
    const nlohmann::json doc = nlohmann::json::parse(data.json);

    EXPECT_EQ(doc["$type"], "Unit");
    EXPECT_TRUE(doc.contains("cellStats"));
    EXPECT_TRUE(doc.contains("knownDefinitions"));
    EXPECT_EQ(doc["faction"], 3) << "enums are written as their integer";
    EXPECT_EQ(doc["guid"], "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(doc["born"], "2024-02-29T23:59:58.999");
    // Widened to double first, 0.1f would be written as 0.10000000149011612.
    EXPECT_EQ(doc["ratio"].dump(), "0.1") << "floats are written in their shortest form";
    EXPECT_EQ(doc["rotation"], nlohmann::json::parse("[0.5, -0.5, 0.5, 0.5]")) << "quaternions as x, y, z, w";
    // The key 1, 2 was given first, yet 0, -1 leads: entries follow the order of the map and not
    // the order of filling.
    EXPECT_EQ(doc["marks"][0], nlohmann::json::parse(R"({"key": {"x": 0, "y": -1}, "value": "door"})"));
    // The number fits a count from 1 in the order objects are met: the unit is 1, the poison in
    // `buffs` is 2, and `mainBuff` refers back to it.
    EXPECT_EQ(doc["mainBuff"], nlohmann::json::parse(R"({"$ref": 2})"));
    EXPECT_TRUE(doc["noBuff"].is_null());
}

// A float that is no finite number is refused both ways by default, naming the field, so a
// save never holds one it could not load; copies in memory and serializers that allow them
// carry NaN and both infinities through.
TEST(SerializerRoundTrip, NonFiniteFloatsSurviveOnlyWhereAllowed)
{
    const TypeRegistry types = MakeRegistry();
    Unit unit;
    unit.ratio = std::numeric_limits<float>::quiet_NaN();
    unit.precise = -std::numeric_limits<double>::infinity();
    unit.v3 = {std::numeric_limits<float>::infinity(), 0.0f, 1.0f};
    // NaN compares unequal even to itself, so it needs isnan where the infinities can use plain
    // equality.
    const auto expectCarried = [](const Unit& back) {
        EXPECT_TRUE(std::isnan(back.ratio));
        EXPECT_EQ(back.precise, -std::numeric_limits<double>::infinity());
        EXPECT_EQ(back.v3.x, std::numeric_limits<float>::infinity());
    };

    const Serializer allowing(types, SerializerLimits{.nonFiniteNumbers = true});
    SerializedData data;
    ASSERT_TRUE(allowing.Serialize(unit, data));
    Unit back;
    ASSERT_TRUE(allowing.Deserialize(data.json, data.references, back));
    expectCarried(back);

    const Serializer strict(types);
    SerializedData refused;
    const SerializeResult written = strict.Serialize(unit, refused);
    EXPECT_FALSE(written.ok);
    // Three fields hold such numbers, and the error names `ratio`.
    EXPECT_NE(written.error.find("ratio: not a finite number"), std::string::npos) << written.error;
    Unit unread;
    // Uses the text from `allowing`, since `strict` would not write such a document itself.
    const SerializeResult read = strict.Deserialize(data.json, data.references, unread);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("not a finite number"), std::string::npos) << read.error;

    Unit copy;
    // The same serializer that refused both directions above carries the values here: the ban
    // applies to documents, not to copies in memory.
    ASSERT_TRUE(strict.Copy(unit, copy));
    expectCarried(copy);
}

TEST(SerializerRoundTrip, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    const TypeRegistry types = MakeRegistry();
    const Serializer serializer(types);
    Stats stats;
    stats.speed = 9.0f;  // Deserialize starts from a fresh record: defaults come from the type
    // "mana" matches no field and is skipped. "speed" is absent, so the 9.0 gives way to the
    // default of 0.0; a partial document therefore cannot be laid over a filled record.
    ASSERT_TRUE(serializer.Deserialize(R"({"hp": 5, "mana": 3})", {}, stats));
    EXPECT_EQ(stats.hp, 5);
    EXPECT_EQ(stats.speed, 0.0f);
}

TEST(SerializerHooks, BeforeWriteOncePerObjectAndAfterReadSeesFields)
{
    const TypeRegistry types = MakeRegistry();
    const Serializer serializer(types);
    HookHolder holder;
    auto shared = std::make_shared<HookProbe>();
    shared->value = 7;
    auto parent = std::make_shared<HookProbe>();
    parent->value = 3;
    parent->child = shared;
    // The parent comes first, so `shared` is met as its child before the list reaches it again.
    holder.probes = {parent, shared};  // `shared` is reached twice

    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(holder, data));
    // The hook acts on the source object itself, so writing may change the record that is passed
    // in.
    EXPECT_TRUE(holder.plain.before);
    EXPECT_EQ(parent->beforeCalls, 1);
    EXPECT_EQ(shared->beforeCalls, 1) << "a shared object is written, and prepared, once";

    HookHolder back;
    ASSERT_TRUE(serializer.Deserialize(data.json, data.references, back));
    EXPECT_TRUE(back.plain.after);
    ASSERT_EQ(back.probes.size(), 2u);
    EXPECT_EQ(back.probes[0]->afterCalls, 1);
    // The value the hook saw when it ran: 3 means that the field had been filled by then, where a
    // hook called too early would have seen the default.
    EXPECT_EQ(back.probes[0]->valueSeenAfterRead, 3);
    EXPECT_EQ(back.probes[1]->afterCalls, 1);
    EXPECT_EQ(back.probes[1]->valueSeenAfterRead, 7);
    // The child and the second entry are one object again, which is why its hook also ran just
    // once.
    EXPECT_EQ(back.probes[0]->child, back.probes[1]);
}

namespace {

// A record with an insertion-ordered map, the form the campaign records keep their counts in.
struct OrderedCounts {
    // Written in the form used for maps, a list of key and value entries, but in the order of the
    // vector.
    std::vector<std::pair<std::string, int>> counts;
    void Serialize(Archive& ar) { ar.Field("counts", counts); }
};

} // namespace

TEST(SerializerRoundTrip, PairListsAreMapsThatKeepTheirOrder)
{
    const TypeRegistry types = MakeRegistry();
    const Serializer serializer(types);
    OrderedCounts counts;
    // Sorted keys would give alpha, mu, zeta, so this order shows up any sorting on the way.
    counts.counts = {{"zeta", 1}, {"alpha", 2}, {"mu", 3}};
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(counts, data));
    EXPECT_EQ(nlohmann::json::parse(data.json)["counts"],
              nlohmann::json::parse(R"([{"key": "zeta", "value": 1}, {"key": "alpha", "value": 2},
                                        {"key": "mu", "value": 3}])"));
    OrderedCounts back;
    ASSERT_TRUE(serializer.Deserialize(data.json, data.references, back));
    EXPECT_EQ(back.counts, counts.counts);

    // A key met twice keeps its first place and the last value, as a map would.
    ASSERT_TRUE(serializer.Deserialize(
        R"({"counts": [{"key": "b", "value": 1}, {"key": "a", "value": 2}, {"key": "b", "value": 5}]})", {}, back));
    // b takes the first place with 1, a follows with 2, and the second b puts 5 into the first
    // place without adding an entry. The three counts left in `back` by the earlier read are gone.
    const std::vector<std::pair<std::string, int>> expected = {{"b", 5}, {"a", 2}};
    EXPECT_EQ(back.counts, expected);
}
