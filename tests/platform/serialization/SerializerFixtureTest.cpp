/*
 * Builds one fixed object graph and holds the serializer to a kept JSON file in both directions.
 * The first test writes the graph and compares text and reference list; the second reads the file,
 * checks shared pointers and awkward values, then writes the result again and expects the same
 * text. Both depend on the builders giving the same data on every run, so guids, names and numbers
 * are computed from loop indices. Content assets travel outside the JSON, in a list whose order
 * must match between writing and reading.
 */
#include "TestRecords.h"

#include "support/FixtureFiles.h"

#include "platform/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using namespace TestRecords;

// Files written by an earlier build must read back, and write again to the same bytes: a save
// on disk stays the same file for the same data, whatever the serializer does inside.

namespace {

// The shape of the benchmark's save graph, scaled down: polymorphic buffs shared between
// units, map keys that are records, content assets by position, a current unit met again.
class GraphBuff : public Serializable {
public:
    std::string id;
    int turns = 0;
    float power = 0.0f;
    std::shared_ptr<UnitDefinition> source;
    // The same method serves writing and reading, with the archive deciding the direction. Each
    // field must therefore be passed as the member itself, not as a copy.
    void Serialize(Archive& ar) override
    {
        ar.Field("id", id);
        ar.Field("turns", turns);
        ar.Field("power", power);
        ar.Field("source", source);
    }
};

class GraphShieldBuff : public GraphBuff {
public:
    int absorb = 0;
    void Serialize(Archive& ar) override
    {
        // Without the base call, id, turns, power and source would be neither written nor restored
        // for a shield buff.
        GraphBuff::Serialize(ar);
        ar.Field("absorb", absorb);
    }
};

class GraphUnit : public Serializable {
public:
    Guid guid;
    std::string name;
    int level = 0;
    float health = 0.0f;
    bool alive = true;
    glm::vec3 position{0.0f};
    std::vector<int> skillLevels;
    std::vector<std::shared_ptr<GraphBuff>> buffs;
    // std::map keeps its entries sorted by Cell, so the order of insertion does not affect the
    // order they are walked in.
    std::map<Cell, int> visited;
    std::optional<int> rank;
    std::shared_ptr<UnitDefinition> definition;
    void Serialize(Archive& ar) override
    {
        ar.Field("guid", guid);
        ar.Field("name", name);
        ar.Field("level", level);
        ar.Field("health", health);
        ar.Field("alive", alive);
        ar.Field("position", position);
        ar.Field("skillLevels", skillLevels);
        ar.Field("buffs", buffs);
        ar.Field("visited", visited);
        ar.Field("rank", rank);
        ar.Field("definition", definition);
    }
};

struct Graph {
    std::vector<std::shared_ptr<GraphUnit>> units;
    std::shared_ptr<GraphUnit> current;
    std::shared_ptr<Unit> everyKind;
    // Pairs in a vector, not a map, so the entries keep the order they were added in.
    std::vector<std::pair<std::string, double>> ordered;
    void Serialize(Archive& ar)
    {
        // Units come before everyKind, and this decides the order in which definitions are first
        // met: unit 0 refers to 0, 1 and 2, unit 1 adds 3. With everyKind first, definition 3
        // would lead the list.
        ar.Field("units", units);
        ar.Field("current", current);
        ar.Field("everyKind", everyKind);
        ar.Field("ordered", ordered);
    }
};

Guid FixedGuid(int n)
{
    std::array<std::uint8_t, 16> bytes{};
    // The cast keeps the low 8 bits: for n = 100 the first byte is 3700 modulo 256, which is 116.
    // Since 37 is odd, values of n from 0 to 255 give different first bytes, so the guids used
    // here do not collide.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(n * 37 + static_cast<int>(i) * 11);
    return Guid(bytes);
}

std::vector<std::shared_ptr<ContentAsset>> MakeDefinitions()
{
    // Each call makes new objects. References are compared by pointer, so a graph and the list it
    // is checked against must come from the same call.
    std::vector<std::shared_ptr<ContentAsset>> definitions;
    for (int i = 0; i < 4; ++i) {
        auto definition = std::make_shared<UnitDefinition>();
        definition->guid = FixedGuid(100 + i);
        definition->name = "Definition " + std::to_string(i);
        definitions.push_back(definition);
    }
    return definitions;
}

std::shared_ptr<UnitDefinition> Definition(const std::vector<std::shared_ptr<ContentAsset>>& definitions, int i)
{
    // The index wraps, so 5 picks definition 1 of four; the list must not be empty. The static
    // cast makes no check at run time and relies on MakeDefinitions storing only UnitDefinition
    // objects.
    return std::static_pointer_cast<UnitDefinition>(definitions[static_cast<std::size_t>(i) % definitions.size()]);
}

// Every field kind, with the values whose text is easiest to get wrong: escapes, control
// characters, non-ASCII text, non-finite and extreme floats, integer limits.
std::shared_ptr<Unit> MakeEveryKind(const std::vector<std::shared_ptr<ContentAsset>>& definitions)
{
    auto unit = std::make_shared<Unit>();
    unit->alive = true;
    unit->tiny = std::numeric_limits<std::int8_t>::min();
    unit->small = std::numeric_limits<std::uint16_t>::max();
    unit->level = std::numeric_limits<int>::min();
    unit->big = std::numeric_limits<std::int64_t>::min();
    unit->huge = std::numeric_limits<std::uint64_t>::max();
    unit->ratio = 0.1f;
    unit->precise = 1.0 / 3.0;
    // The zero byte is appended as a separate string because construction from a literal stops at
    // the first one. The space after \x7f matters as well: c, a and f are hex digits and would be
    // read as part of the escape.
    unit->name = std::string("Quote \" back\\slash /\b\f\n\r\t \x01\x1f\x7f caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5 ") +
                 std::string(1, '\0') + "end";
    unit->faction = Faction::ENEMY;
    unit->guid = FixedGuid(1);
    unit->born = DateTime(2024, 2, 29, 23, 59, 58, 999);
    unit->v2 = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()};
    // -0.0f compares equal to 0.0f, so a check by value would not notice a lost sign.
    unit->v3 = {1e-7f, 12345.678f, -0.0f};
    unit->v4 = {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 1e20f, 100.0f};
    unit->i2 = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    unit->i3 = {0, -1, 1};
    unit->rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    unit->tint = {0.25f, 0.5f, 0.75f, std::numeric_limits<float>::infinity()};
    unit->stats = {42, 3.5f};
    unit->rolls = {};
    unit->flags = {true, false, true};
    unit->history = {{10, 1.0f}, {20, 2.0f}};
    unit->tags = {"elite", "armoured", ""};
    unit->counters = {{"kills", 3}, {"deaths", 0}, {"", -1}};
    unit->marks = {{{1, 2}, "trap"}, {{0, -1}, "door"}};
    unit->cellStats = {{{3, 3}, {1, 0.5f}}};
    // One object is put in both buffs and mainBuff, so reading must restore one shared object, not
    // two equal ones. The list also mixes a derived buff, a plain one and a null.
    auto poison = std::make_shared<PoisonBuff>();
    poison->id = "poison";
    poison->turns = 2;
    poison->damage = std::numeric_limits<float>::quiet_NaN();
    unit->buffs = {poison, std::make_shared<Buff>(), nullptr};
    unit->mainBuff = poison;
    unit->definition = Definition(definitions, 3);
    unit->knownDefinitions = {Definition(definitions, 3), nullptr, Definition(definitions, 0)};
    return unit;
}

Graph MakeGraph(const std::vector<std::shared_ptr<ContentAsset>>& definitions)
{
    Graph graph;
    std::shared_ptr<GraphBuff> sharedAura;
    for (int i = 0; i < 6; ++i) {
        auto unit = std::make_shared<GraphUnit>();
        unit->guid = FixedGuid(i + 10);
        unit->name = "Unit " + std::to_string(i);
        unit->level = i % 20;
        unit->health = 10.0f + static_cast<float>(i % 17) * 0.75f;
        // i / 3 is integer division, so the units stand in rows of three: unit 5 is at (3, 0,
        // 1.5).
        unit->position = {static_cast<float>(i % 3) * 1.5f, 0.0f, static_cast<float>(i / 3) * 1.5f};
        unit->skillLevels = {i % 3, i % 5, 1};
        for (int b = 0; b < 3; ++b) {
            std::shared_ptr<GraphBuff> buff;
            if (b == 2) {
                auto shield = std::make_shared<GraphShieldBuff>();
                shield->absorb = i % 9;
                buff = shield;
            } else {
                buff = std::make_shared<GraphBuff>();
            }
            buff->id = "buff_" + std::to_string(b);
            buff->turns = (i + b) % 4;
            buff->power = 0.5f * static_cast<float>(b);
            buff->source = Definition(definitions, i + b);
            unit->buffs.push_back(buff);
        }
        // Units 0 and 3 replace the aura with their own first buff. Unit 0 thus holds the same
        // buff at positions 0 and 3, and units 1 and 2 hold it at position 3. The aura is set on
        // the first pass, so it is not null when added.
        if (i % 3 == 0) sharedAura = unit->buffs[0];
        unit->buffs.push_back(sharedAura);
        for (int v = 0; v < 2; ++v) unit->visited[{i + v, -v}] = v;
        // Odd units keep an empty rank while unit 0 has a rank of 0, so an absent value and a zero
        // are both covered.
        if (i % 2 == 0) unit->rank = i * 100;
        unit->definition = Definition(definitions, i);
        graph.units.push_back(unit);
    }
    // The same object as in the list, already met by the time current is serialized.
    graph.current = graph.units[4];
    graph.everyKind = MakeEveryKind(definitions);
    graph.ordered = {{"zeta", 1e300}, {"alpha", -0.0}, {"mid", 2.5e-8}, {"big", 123456789012.0}, {"one", 1.0}};
    return graph;
}

TypeRegistry MakeFixtureRegistry()
{
    TypeRegistry types = MakeRegistry();
    // The buffs lists hold GraphShieldBuff objects behind GraphBuff pointers, so both classes are
    // registered on top of what MakeRegistry supplies.
    types.Register<GraphBuff>("GraphBuff");
    types.Register<GraphShieldBuff>("GraphShieldBuff");
    types.Register<GraphUnit>("GraphUnit");
    return types;
}

class SerializerFixture : public ::testing::Test {
protected:
    // Must stay above serializer, which is constructed from it; members are initialised in
    // declaration order.
    TypeRegistry types = MakeFixtureRegistry();
    // The kept file holds every text form, the non-finite floats' too.
    Serializer serializer{types, SerializerLimits{.nonFiniteNumbers = true}};
    std::vector<std::shared_ptr<ContentAsset>> definitions = MakeDefinitions();
    std::filesystem::path file = FixtureFiles::Path("platform/serialization/data/Graph.json");
};

} // namespace

TEST_F(SerializerFixture, GraphWritesTheBytesOfTheKeptFile)
{
    Graph graph = MakeGraph(definitions);
    SerializedData data;
    // A failed ASSERT leaves the test here, so in rewriting mode a failed write does not replace
    // the kept file.
    ASSERT_TRUE(serializer.Serialize(graph, data));
    // In rewriting mode the file is replaced before the comparison below, which then checks the
    // new text against itself.
    if (FixtureFiles::Rewriting()) FixtureFiles::Write(file, data.json);
    EXPECT_EQ(data.json, FixtureFiles::Read(file));
    // Every definition is reached, so the reference list is all of them in the order first met.
    EXPECT_EQ(data.references, (std::vector<std::shared_ptr<ContentAsset>>{definitions[0], definitions[1],
                                                                           definitions[2], definitions[3]}));
}

TEST_F(SerializerFixture, KeptFileReadsBackAndWritesTheSameBytes)
{
    const std::string kept = FixtureFiles::Read(file);
    ASSERT_FALSE(kept.empty()) << file;
    Graph graph;
    // The JSON refers to content assets by position, so definitions must be in the order the
    // reference list had when the file was written.
    const SerializeResult read = serializer.Deserialize(kept, definitions, graph);
    ASSERT_TRUE(read) << read.error;
    // Stops the test on a wrong count, since the checks below index up to unit 4.
    ASSERT_EQ(graph.units.size(), 6u);
    // These three comparisons are between pointers: equal copies would fail, only the same shared
    // object passes.
    EXPECT_EQ(graph.current, graph.units[4]);
    EXPECT_EQ(graph.units[1]->buffs[3], graph.units[0]->buffs[0]);
    EXPECT_EQ(graph.everyKind->mainBuff, graph.everyKind->buffs[0]);
    // NaN is not equal to itself, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(graph.everyKind->v2.x));
    // A name cut short at its embedded zero byte would show up as a smaller size.
    EXPECT_EQ(graph.everyKind->name.size(), MakeEveryKind(definitions)->name.size());

    SerializedData again;
    ASSERT_TRUE(serializer.Serialize(graph, again));
    EXPECT_EQ(again.json, kept);
    // Compares pointers, so the graph read back must hold the very assets passed in, first met in
    // the same order.
    EXPECT_EQ(again.references, definitions);
}
