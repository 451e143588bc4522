/*
 * Supplies the data that serializer tests write and read back. Each record lists its members by
 * name in one Serialize(Archive&), and the same list serves both directions. Records held by value
 * need no base class and no registration; those held by shared_ptr derive from Serializable or
 * ContentAsset and are entered by name in the registry that MakeRegistry builds. Members left out
 * of Serialize, such as the hook counters, are what a test can use to see what happened around a
 * read or write.
 */
#pragma once

// Small record types shared by the serializer tests: one of every field kind, a polymorphic
// family, an object key and an asset type.

#include "platform/content/ContentAsset.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializable.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Color.h"
#include "platform/util/DateTime.h"
#include "platform/util/Guid.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TestRecords {

using namespace Brasswick::Engine;

// ENEMY is 3 although it stands second, so code that mixes up an enumerator's value and its
// position shows.
enum class Faction { PLAYER = 0, ENEMY = 3 };

struct Stats {
    int hp = 0;
    float speed = 0.0f;
    void Serialize(Archive& ar)
    {
        ar.Field("hp", hp);
        ar.Field("speed", speed);
    }
    // Compares speed exactly, so a float has to come back with the same value, not a close one.
    friend bool operator==(const Stats&, const Stats&) = default;
};

// A map key that is itself a record.
struct Cell {
    int x = 0;
    int y = 0;
    void Serialize(Archive& ar)
    {
        ar.Field("x", x);
        ar.Field("y", y);
    }
    // Orders by x, then y, as std::map needs: {1, 9} comes before {2, 0}. Defaulting it also
    // declares the == that std::unordered_map needs.
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

struct CellHash {
    // Different cells may share a hash, for example {1, 0} and {0, 7919}; the map then tells them
    // apart with ==.
    std::size_t operator()(const Cell& c) const { return std::hash<int>()(c.x * 7919 + c.y); }
};

class Buff : public Serializable {
public:
    std::string id;
    int turns = 0;
    void Serialize(Archive& ar) override
    {
        ar.Field("id", id);
        ar.Field("turns", turns);
    }
};

class PoisonBuff : public Buff {
public:
    float damage = 0.0f;
    void Serialize(Archive& ar) override
    {
        // The base members go through the base class; without this call id and turns would be
        // neither written nor read.
        Buff::Serialize(ar);
        ar.Field("damage", damage);
    }
};

class UnitDefinition : public ContentAsset {
public:
    int power = 0;
    // Points to the same type, so definitions can form a chain of assets.
    std::shared_ptr<UnitDefinition> upgrade;
    // Has to stay the same string as the name given in MakeRegistry.
    std::string_view TypeName() const override { return "UnitDefinition"; }
    void Serialize(Archive& ar) override
    {
        ContentAsset::Serialize(ar);
        ar.Field("power", power);
        ar.Field("upgrade", upgrade);
    }
};

// Every field kind the serializer knows.
class Unit : public Serializable {
public:
    bool alive = false;
    std::int8_t tiny = 0;
    std::uint16_t small = 0;
    int level = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string name;
    Faction faction = Faction::PLAYER;
    Guid guid;
    DateTime born;
    // Set explicitly because GLM vectors may otherwise start uninitialized.
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    glm::ivec2 i2{0};
    glm::ivec3 i3{0};
    // GLM takes w first here, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color tint;
    Stats stats;
    std::vector<int> rolls;
    // std::vector<bool> hands out proxy objects instead of bool&, so it can't be handled like the
    // other vectors.
    std::vector<bool> flags;
    std::vector<Stats> history;
    std::set<std::string> tags;
    std::map<std::string, int> counters;
    std::map<Cell, std::string> marks;
    // Has no defined iteration order, unlike marks, which is sorted by key.
    std::unordered_map<Cell, Stats, CellHash> cellStats;
    std::vector<std::shared_ptr<Buff>> buffs;
    std::shared_ptr<Buff> mainBuff;
    std::shared_ptr<Buff> noBuff;
    std::shared_ptr<UnitDefinition> definition;
    std::vector<std::shared_ptr<UnitDefinition>> knownDefinitions;

    void Serialize(Archive& ar) override
    {
        // A new member needs its own line in this list, or it is skipped in both directions and
        // keeps its default after a read.
        ar.Field("alive", alive);
        ar.Field("tiny", tiny);
        ar.Field("small", small);
        ar.Field("level", level);
        ar.Field("big", big);
        ar.Field("huge", huge);
        ar.Field("ratio", ratio);
        ar.Field("precise", precise);
        ar.Field("name", name);
        ar.Field("faction", faction);
        ar.Field("guid", guid);
        ar.Field("born", born);
        ar.Field("v2", v2);
        ar.Field("v3", v3);
        ar.Field("v4", v4);
        ar.Field("i2", i2);
        ar.Field("i3", i3);
        ar.Field("rotation", rotation);
        ar.Field("tint", tint);
        ar.Field("stats", stats);
        ar.Field("rolls", rolls);
        ar.Field("flags", flags);
        ar.Field("history", history);
        ar.Field("tags", tags);
        ar.Field("counters", counters);
        ar.Field("marks", marks);
        ar.Field("cellStats", cellStats);
        ar.Field("buffs", buffs);
        ar.Field("mainBuff", mainBuff);
        ar.Field("noBuff", noBuff);
        ar.Field("definition", definition);
        ar.Field("knownDefinitions", knownDefinitions);
    }
};

// A linked chain, for cycles and nesting depth.
class Link : public Serializable {
public:
    int value = 0;
    // May point back to an earlier link. Such a cycle keeps its links alive until a test clears
    // one of the pointers.
    std::shared_ptr<Link> next;
    void Serialize(Archive& ar) override
    {
        ar.Field("value", value);
        ar.Field("next", next);
    }
};

// Records what its hooks saw.
class HookProbe : public Serializable {
public:
    int value = 0;
    int beforeCalls = 0;
    int afterCalls = 0;
    // Tells three outcomes apart: -1 means the hook never ran, 0 that it ran while value still had
    // its default, and another number that value had been read first.
    int valueSeenAfterRead = -1;
    std::shared_ptr<HookProbe> child;
    void Serialize(Archive& ar) override
    {
        // The counters are not listed, so a freshly read object shows only the hook calls made on
        // itself.
        ar.Field("value", value);
        ar.Field("child", child);
    }
    void OnBeforeSerialize() override { ++beforeCalls; }
    void OnAfterDeserialize() override
    {
        ++afterCalls;
        valueSeenAfterRead = value;
    }
};

// A by-value record with hooks, found without a base class.
struct PlainWithHooks {
    int value = 0;
    bool before = false;
    bool after = false;
    void Serialize(Archive& ar) { ar.Field("value", value); }
    // Not an override: there is no virtual function behind it, so the name and signature alone
    // have to match.
    void OnBeforeSerialize() { before = true; }
    void OnAfterDeserialize() { after = true; }
};

struct HookHolder {
    // Puts a hooked record held by value beside hooked objects held by pointer in one tree.
    PlainWithHooks plain;
    std::vector<std::shared_ptr<HookProbe>> probes;
    void Serialize(Archive& ar)
    {
        ar.Field("plain", plain);
        ar.Field("probes", probes);
    }
};

// Returns a new registry on each call, so a type one test adds to its copy doesn't reach another
// test. A further polymorphic record has to be added here under a name of its own.
inline TypeRegistry MakeRegistry()
{
    TypeRegistry types;
    types.Register<Buff>("Buff");
    types.Register<PoisonBuff>("PoisonBuff");
    types.Register<Unit>("Unit");
    types.Register<Link>("Link");
    types.Register<HookProbe>("HookProbe");
    types.Register<UnitDefinition>("UnitDefinition");
    return types;
}

} // namespace TestRecords
