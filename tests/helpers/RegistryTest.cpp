#include "entities/UnitStandIn.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/Faction.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeThrone.h"
#include "entities/Player.h"
#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllable.h"
#include "helpers/SearchContainerIndex.h"
#include "helpers/SearchGroupContainer.h"
#include "helpers/SearchNode.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/UniqueId.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace RegistryTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Config::Search;
using Cindral::Config::SearchINodeControllable;
using Cindral::Config::SearchNode;
using Cindral::Dungeon::Entities::Faction;
using Cindral::Dungeon::Entities::INodeControllable;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Entities::Player;
using Relation = Faction::RELATION_TYPE;

// A unit on a side that the test may change.
class Unit : public Engine::Component, public EntityTests::UnitStandIn {
public:
    std::shared_ptr<Player> GetPlayer() const override { return side; }
    std::shared_ptr<Player> side;
};

// A room item that never leaves by itself, as a unit's battle HUD does.
class LingeringHud : public Engine::Component, public Cindral::Dungeon::Battle::IGroupRoomItemSearchable {};

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() { Search::Clear(); }
    ~RegistryTest() override { Search::Clear(); }

    Unit* MakeUnit(const std::string& side, const std::string& name = "Unit")
    {
        Unit* unit = scene->CreateGameObject(name)->AddComponent<Unit>();
        unit->side = content.Named<Player>(side);
        Search::INodeControllables.Add(unit);
        return unit;
    }
    Node* MakeNode(const std::string& name, const Engine::Guid* guid = nullptr)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        if (guid) object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(*guid);
        Node* node = object->AddComponent<Node>();
        node->RefreshSearch();
        return node;
    }
    template <class T>
    static std::vector<T> Walk(Cindral::Config::SearchView<T> view)
    {
        return view.ToList();
    }

    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
};

// What is tested: the slot order of the containers, the side sets and their copies.
// Actions: register a, b, c, remove b, register d.
// Expected: every walk gives a, d, c.
TEST_F(RegistryTest, ANewEntryTakesTheSlotLastFreed)
{
    Unit* a = MakeUnit("Player_Cindral", "a");
    Unit* b = MakeUnit("Player_Cindral", "b");
    Unit* c = MakeUnit("Player_Cindral", "c");
    Node* na = MakeNode("a");
    Node* nb = MakeNode("b");
    Node* nc = MakeNode("c");
    Search::INodeControllables.Remove(b);
    nb->Despawn();
    Unit* d = MakeUnit("Player_Cindral", "d");
    Node* nd = MakeNode("d");

    const std::vector<INodeControllable*> units{a, d, c};
    const auto cindral = content.Named<Player>("Player_Cindral");
    EXPECT_EQ(Walk(Search::INodeControllables.GetAll()), units);
    EXPECT_EQ(Search::INodeControllables.GetObjects(cindral.get()), units);
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), (std::vector<Node*>{na, nd, nc}));
    SearchINodeControllable query(cindral);
    query.AddConstraint({Relation::SAME});
    query.Start();
    EXPECT_EQ(query.GetResult(), units);
}

TEST_F(RegistryTest, RegisteringTwiceIsOnceAndRemovingAnAbsentEntryChangesNothing)
{
    Unit* a = MakeUnit("Player_Vexil");
    Search::INodeControllables.Add(a);
    Unit* stranger = scene->CreateGameObject("Stranger")->AddComponent<Unit>();
    stranger->side = content.Named<Player>("Player_Vexil");
    Search::INodeControllables.Remove(stranger);
    Search::INodeControllables.Remove(nullptr);
    Search::INodeControllables.Add(nullptr);

    const std::vector<INodeControllable*> only{a};
    EXPECT_EQ(Walk(Search::INodeControllables.GetAll()), only);
    EXPECT_EQ(Search::INodeControllables.GetObjects(a->side.get()), only);
}

// What is tested: which entries a side-aware query reads and which it keeps.
// Actions: register units of four sides, run queries with a side and relations, count what the
// predicates see.
// Expected: the single relation SAME reads only the side's set; anything else scans and filters.
TEST_F(RegistryTest, SideAwareQueriesReadTheSideSetOnlyForTheSingleRelationSame)
{
    std::vector<Unit*> cindral{MakeUnit("Player_Cindral"), MakeUnit("Player_Cindral")};
    std::vector<Unit*> vexil{MakeUnit("Player_Vexil"), MakeUnit("Player_Vexil"), MakeUnit("Player_Vexil")};
    Unit* kyrathi = MakeUnit("Player_Kyrathi");
    std::vector<Unit*> neutral{MakeUnit("Player_Neutral"), MakeUnit("Player_Neutral")};
    const std::vector<INodeControllable*> all{cindral[0], cindral[1], vexil[0], vexil[1], vexil[2], kyrathi, neutral[0], neutral[1]};

    struct Case {
        const char* side;
        std::vector<Relation> relations;
        std::vector<INodeControllable*> expected;
        int examined;
    };
    const std::vector<Case> cases{
        {"Player_Cindral", {Relation::SAME}, {cindral[0], cindral[1]}, 2},
        {"Player_Cindral", {Relation::HOSTILE}, {vexil[0], vexil[1], vexil[2], kyrathi}, 8},
        {"Player_Cindral", {Relation::SAME, Relation::FRIEND}, {cindral[0], cindral[1]}, 8},
        {nullptr, {}, all, 8},
        {nullptr, {Relation::SAME}, all, 8},
        {"Player_Cindral", {}, {}, 8},
        // Not SAME to itself: the fast path picks its set, the check rejects every entry.
        {"Player_Neutral", {Relation::SAME}, {}, 2},
        {"Player_Kyrathi", {Relation::SAME}, {kyrathi}, 1},
    };
    for (const Case& c : cases) {
        SearchINodeControllable query(c.side ? content.Named<Player>(c.side) : nullptr);
        int examined = 0;
        query.AddConstraint([&](INodeControllable*) { return ++examined > 0; });
        query.AddConstraint(c.relations);
        query.Start();
        EXPECT_EQ(query.GetResult(), c.expected) << (c.side ? c.side : "no side") << " " << c.relations.size();
        EXPECT_EQ(examined, c.examined) << (c.side ? c.side : "no side") << " " << c.relations.size();
    }
}

TEST_F(RegistryTest, ASideThatNeverRegisteredHasAnEmptyList)
{
    MakeUnit("Player_Vexil");
    EXPECT_TRUE(Search::INodeControllables.GetObjects(content.Named<Player>("Player_Kyrathi").get()).empty());
    EXPECT_TRUE(Search::INodeControllables.GetObjects(nullptr).empty());
}

// What is tested: a unit whose side changed while it was registered.
// Actions: register it for one side, move it to another, register it again, then remove it.
// Expected: while registered it is in both sides' sets; once removed, in neither.
TEST_F(RegistryTest, RemovalLeavesEverySideSetTheEntryJoined)
{
    const auto cindral = content.Named<Player>("Player_Cindral");
    const auto vexil = content.Named<Player>("Player_Vexil");
    Unit* turncoat = MakeUnit("Player_Cindral");
    turncoat->side = vexil;
    Search::INodeControllables.Add(turncoat);
    const std::vector<INodeControllable*> only{turncoat};
    EXPECT_EQ(Search::INodeControllables.GetObjects(cindral.get()), only);
    EXPECT_EQ(Search::INodeControllables.GetObjects(vexil.get()), only);

    Search::INodeControllables.Remove(turncoat);
    EXPECT_TRUE(Search::INodeControllables.GetObjects(cindral.get()).empty());
    EXPECT_TRUE(Search::INodeControllables.GetObjects(vexil.get()).empty());
    SearchINodeControllable query(cindral);
    query.AddConstraint({Relation::SAME});
    query.Start();
    EXPECT_TRUE(query.GetResult().empty());
}

// What is tested: destroyed entries are listed but never handed out.
// Actions: destroy a registered unit and a node that stays listed, walk and query, then Clean.
// Expected: no walk, list, lookup or query yields them; Clean drops them, empty side sets stay.
TEST_F(RegistryTest, DestroyedEntriesAreNeverHandedOutAndCleanDropsThem)
{
    const auto vexil = content.Named<Player>("Player_Vexil");
    Unit* alive = MakeUnit("Player_Cindral");
    Unit* dead = MakeUnit("Player_Vexil");
    Engine::GameObject* hudObject = scene->CreateGameObject("Hud");
    Cindral::Dungeon::Battle::IGroupRoomItemSearchable* hud = hudObject->AddComponent<LingeringHud>();
    Search::IRoomItems.Add(hud);
    // Taken before the destruction: a destroyed object is never touched again.
    INodeControllable* deadEntry = dead;
    Node* kept = MakeNode("Kept");

    Engine::GameObject::DestroyImmediate(dead->GetGameObject());
    Engine::GameObject::DestroyImmediate(hudObject);

    EXPECT_EQ(Walk(Search::INodeControllables.GetAll()), (std::vector<INodeControllable*>{alive}));
    EXPECT_TRUE(Search::INodeControllables.GetObjects(vexil.get()).empty());
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), (std::vector<Node*>{kept}));
    EXPECT_EQ(Walk(Search::IRoomItems.GetAll()), (std::vector<Cindral::Dungeon::Battle::IGroupRoomItemSearchable*>{kept}));
    EXPECT_FALSE(Search::IRoomItems.Contains(hud));
    EXPECT_TRUE(Search::IRoomItems.Holds(hud)) << "keeps its slot until removal or cleaning";
    SearchINodeControllable hostile(content.Named<Player>("Player_Cindral"));
    hostile.AddConstraint({Relation::HOSTILE});
    hostile.Start();
    EXPECT_TRUE(hostile.GetResult().empty());

    Search::Clean();
    EXPECT_FALSE(Search::IRoomItems.Holds(hud));
    EXPECT_FALSE(Search::INodeControllables.Holds(deadEntry));
    EXPECT_TRUE(Search::INodeControllables.Holds(alive));
    EXPECT_TRUE(Search::Nodes.Holds(kept));
    EXPECT_TRUE(Search::INodeControllables.GetObjects(vexil.get()).empty());
    // A new unit of the emptied side joins its kept set.
    Unit* again = MakeUnit("Player_Vexil");
    EXPECT_EQ(Search::INodeControllables.GetObjects(vexil.get()), (std::vector<INodeControllable*>{again}));

    Search::Clear();
    EXPECT_TRUE(Walk(Search::INodeControllables.GetAll()).empty());
    EXPECT_TRUE(Walk(Search::Nodes.GetAll()).empty());
    EXPECT_TRUE(Search::INodeControllables.GetObjects(vexil.get()).empty());
}

TEST_F(RegistryTest, NodesAreFoundByTheirGuidTheFirstOfTwoWinning)
{
    LogCapture log;
    const Engine::Guid guid = Engine::Guid::New();
    Node* anonymous = MakeNode("Anonymous");
    Node* first = MakeNode("First", &guid);
    Node* second = MakeNode("Second", &guid);
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), (std::vector<Node*>{anonymous, first, second}));
    EXPECT_EQ(Search::Nodes.GetObject(Engine::Guid::Empty()), nullptr) << "a node without identity is not found";
    EXPECT_EQ(Search::Nodes.GetObject(guid), first);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {guid.ToString()}), 1);

    second->Despawn();
    EXPECT_EQ(Search::Nodes.GetObject(guid), nullptr);
    EXPECT_TRUE(Search::Nodes.Contains(first));

    // Removing a node that is not registered leaves the mapping alone.
    first->RefreshSearch();
    Search::Nodes.Remove(second);
    EXPECT_EQ(Search::Nodes.GetObject(guid), first);
}

TEST_F(RegistryTest, ANodeRegisteredAgainUnderANewGuidIsFoundByTheNewOneOnly)
{
    const Engine::Guid before = Engine::Guid::New();
    const Engine::Guid after = Engine::Guid::New();
    Node* node = MakeNode("Restored", &before);
    node->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>()->OverrideGuid(after);
    node->RefreshSearch();
    EXPECT_EQ(Search::Nodes.GetObject(after), node);
    EXPECT_EQ(Search::Nodes.GetObject(before), nullptr);

    node->Despawn();
    Node* successor = MakeNode("Successor");
    EXPECT_EQ(Search::Nodes.GetObject(after), nullptr);
    EXPECT_EQ(Search::Nodes.GetObject(before), nullptr);
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), (std::vector<Node*>{successor}));
}

// What is tested: the index stays right through long runs of colliding keys.
// Actions: a seeded mix of inserts and erases over keys that share few home buckets, the runs
// wrapping round the table's end; every key is looked up after each step.
// Expected: the index agrees with a plain map at every step.
TEST(RegistryIndexTest, CollidingKeysStayFoundThroughInsertsAndErases)
{
    // Every key's home is one of the table's last four buckets, whatever its size: the keys
    // form one run that wraps round the end.
    struct FewHomes {
        std::uint64_t operator()(int key) const { return 0xfffffffcull + static_cast<std::uint64_t>(key % 4); }
    };
    Cindral::Config::SearchIndex<int, int, FewHomes> index;
    std::map<int, int> expected;
    std::mt19937 draw(20261228);
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(draw() % 40);
        if (draw() % 2 == 0) {
            const auto inserted = index.Insert(key, step);
            EXPECT_EQ(inserted.second, expected.emplace(key, step).second) << "step " << step;
            EXPECT_EQ(*inserted.first, expected[key]) << "step " << step;
        } else {
            int removed = -1;
            const bool erased = index.Erase(key, &removed);
            const auto found = expected.find(key);
            ASSERT_EQ(erased, found != expected.end()) << "step " << step;
            if (erased) {
                EXPECT_EQ(removed, found->second) << "step " << step;
                expected.erase(found);
            }
        }
        ASSERT_EQ(index.Size(), expected.size()) << "step " << step;
        for (int probe = 0; probe < 40; ++probe) {
            const int* value = index.Find(probe);
            const auto found = expected.find(probe);
            ASSERT_EQ(value != nullptr, found != expected.end()) << "step " << step << " key " << probe;
            if (value) { ASSERT_EQ(*value, found->second) << "step " << step << " key " << probe; }
        }
    }
    index.EraseIf([](int value) { return value % 3 == 0; });
    std::erase_if(expected, [](const auto& entry) { return entry.second % 3 == 0; });
    for (int probe = 0; probe < 40; ++probe) {
        EXPECT_EQ(index.Find(probe) != nullptr, expected.count(probe) == 1) << "key " << probe;
    }
    index.Clear();
    EXPECT_EQ(index.Find(expected.empty() ? 0 : expected.begin()->first), nullptr);
}

// What is tested: registration churn over many nodes keeps order, lookups and the free list.
// Actions: register 300 nodes with GUIDs, remove a seeded third of them, register new ones.
// Expected: the newcomers take the freed slots last freed first; every live node is found by
// its GUID and no removed one is.
TEST_F(RegistryTest, ChurnKeepsSlotsAndGuidsRight)
{
    std::vector<Node*> slots;
    std::vector<Engine::Guid> guids;
    for (int i = 0; i < 300; ++i) {
        guids.push_back(Engine::Guid::New());
        slots.push_back(MakeNode("Node", &guids.back()));
    }
    std::mt19937 draw(7);
    std::vector<std::size_t> freed;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (draw() % 3 != 0) continue;
        slots[i]->Despawn();
        EXPECT_EQ(Search::Nodes.GetObject(guids[i]), nullptr);
        freed.push_back(i);
    }
    std::vector<Engine::Guid> removedGuids;
    for (std::size_t i : freed) removedGuids.push_back(guids[i]);
    // Last freed, first taken.
    for (auto it = freed.rbegin(); it != freed.rend(); ++it) {
        guids[*it] = Engine::Guid::New();
        slots[*it] = MakeNode("Newcomer", &guids[*it]);
    }
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), slots);
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(Search::Nodes.GetObject(guids[i]), slots[i]) << i;
    for (const Engine::Guid& guid : removedGuids) EXPECT_EQ(Search::Nodes.GetObject(guid), nullptr);
}

// What is tested: the lookups by GUID of a node that leaves the registry and comes back.
// Actions: per case, remove a node with a GUID, change what the case changes while it is out,
//          register it again.
// Expected: never found while out; once back, found under the GUID it has then, and only the
//           first live holder of a GUID is found.
TEST_F(RegistryTest, ANodeThatComesBackIsFoundUnderTheGuidItHasThen)
{
    struct Found {
        const Engine::Guid* guid;
        const char* node;  // null for none
    };
    const Engine::Guid first = Engine::Guid::New();
    const Engine::Guid second = Engine::Guid::New();
    const struct {
        const char* what;
        // Run while the node named "Leaver" (GUID `first`) is out.
        std::function<void(Node*)> whileOut;
        std::vector<Found> expected;
        int warnings;
    } cases[] = {
        {"back as it left", [](Node*) {}, {{&first, "Leaver"}}, 0},
        {"back under a new GUID",
         [&](Node* leaver) {
             leaver->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>()->OverrideGuid(second);
         },
         {{&first, nullptr}, {&second, "Leaver"}}, 0},
        {"its slot taken by another node",
         [&](Node*) { MakeNode("Other", &second); },
         {{&first, "Leaver"}, {&second, "Other"}}, 0},
        {"its GUID taken by another node",
         [&](Node*) { MakeNode("Other", &first); },
         {{&first, "Other"}}, 1},
    };
    for (const auto& c : cases) {
        Search::Clear();
        LogCapture log;
        Node* leaver = MakeNode("Leaver", &first);
        MakeNode("Bystander");
        leaver->Despawn();
        EXPECT_EQ(Search::Nodes.GetObject(first), nullptr) << c.what;
        c.whileOut(leaver);
        leaver->RefreshSearch();
        for (const Found& found : c.expected) {
            Node* node = Search::Nodes.GetObject(*found.guid);
            if (!found.node) {
                EXPECT_EQ(node, nullptr) << c.what;
            } else {
                ASSERT_NE(node, nullptr) << c.what;
                EXPECT_EQ(node->GetGameObject()->Name(), found.node) << c.what;
            }
        }
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {first.ToString()}), c.warnings) << c.what;
        EXPECT_TRUE(Search::Nodes.Contains(leaver)) << c.what;
    }

    // Destroyed while out: its GUID names nothing until a successor registers with it.
    Search::Clear();
    Node* leaver = MakeNode("Leaver", &first);
    leaver->Despawn();
    Engine::GameObject::DestroyImmediate(leaver->GetGameObject());
    EXPECT_EQ(Search::Nodes.GetObject(first), nullptr);
    Node* successor = MakeNode("Successor", &first);
    EXPECT_EQ(Search::Nodes.GetObject(first), successor);
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), (std::vector<Node*>{successor}));
}

// What is tested: many nodes that come and go under GUIDs never seen again.
// Actions: register and remove 5,000 nodes with fresh GUIDs beside one that stays, cleaning
//          now and then as missions do.
// Expected: the one that stays is found throughout, none of the others once removed.
TEST_F(RegistryTest, GuidsOfNodesThatLeftNeverNameThemAgain)
{
    const Engine::Guid kept = Engine::Guid::New();
    Node* stays = MakeNode("Stays", &kept);
    for (int i = 0; i < 5000; ++i) {
        const Engine::Guid guid = Engine::Guid::New();
        Engine::GameObject* object = scene->CreateGameObject("Passer");
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
        Node* passer = object->AddComponent<Node>();
        passer->RefreshSearch();
        ASSERT_EQ(Search::Nodes.GetObject(guid), passer) << i;
        passer->Despawn();
        ASSERT_EQ(Search::Nodes.GetObject(guid), nullptr) << i;
        Engine::GameObject::DestroyImmediate(object);
        ASSERT_EQ(Search::Nodes.GetObject(kept), stays) << i;
        if (i % 1000 == 999) Search::Clean();
    }
    EXPECT_EQ(Walk(Search::Nodes.GetAll()), (std::vector<Node*>{stays}));
}

// What is tested: a walk stays safe while a callback changes the container.
// Actions: walk the units; at the first, remove the next one, register two new ones.
// Expected: no freed memory is touched; the removed one is skipped, the newcomers are seen.
TEST_F(RegistryTest, AWalkSurvivesChangesMadeDuringIt)
{
    Unit* a = MakeUnit("Player_Vexil");
    Unit* b = MakeUnit("Player_Vexil");
    Unit* c = MakeUnit("Player_Vexil");
    std::vector<INodeControllable*> seen;
    Unit* late = nullptr;
    Unit* later = nullptr;
    for (INodeControllable* unit : Search::INodeControllables.GetAll()) {
        seen.push_back(unit);
        if (unit == a) {
            Search::INodeControllables.Remove(b);
            Engine::GameObject::DestroyImmediate(b->GetGameObject());
            late = MakeUnit("Player_Vexil");   // takes b's slot
            later = MakeUnit("Player_Vexil");  // grows the array
        }
    }
    EXPECT_EQ(seen, (std::vector<INodeControllable*>{a, late, c, later}));
}

// A query over a list the test gives, to drive the walk rules.
class ListQuery : public Cindral::Helpers::Search<Node*> {
public:
    explicit ListQuery(std::vector<Node*> entries) : entries(std::make_shared<std::vector<Node*>>(std::move(entries))) {}
    Cindral::Config::SearchView<Node*> GetObjects() override { return Cindral::Config::SearchView<Node*>(entries); }
    bool Check(Node* entry) override { return entry != rejected; }
    Node* rejected = nullptr;

private:
    std::shared_ptr<const std::vector<Node*>> entries;
};

TEST_F(RegistryTest, StartRunsEveryPredicateKeepsOrderDropsDuplicatesAndStopsAtNull)
{
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Node* c = MakeNode("c");
    struct Case {
        const char* name;
        std::vector<Node*> entries;
        std::vector<Node*> expected;
        int predicateCalls;
    };
    // The first predicate refuses b, the second counts; c is rejected by the check.
    const std::vector<Case> cases{
        {"order kept", {a, b, c}, {a}, 6},
        {"duplicates keep the last", {a, c, a, a}, {a}, 8},
        {"null ends the walk, no duplicate removal", {a, a, nullptr, a}, {a, a}, 4},
        {"null first", {nullptr, a}, {}, 0},
        {"nothing to examine", {}, {}, 0},
        {"every entry refused", {b, b}, {}, 4},
    };
    for (const Case& test : cases) {
        ListQuery query(test.entries);
        query.rejected = c;
        int calls = 0;
        query.AddConstraint([&](Node* node) { ++calls; return node != b; });
        query.AddConstraint([&](Node*) { ++calls; return true; });
        query.Start();
        EXPECT_EQ(query.GetResult(), test.expected) << test.name;
        EXPECT_EQ(calls, test.predicateCalls) << test.name;
    }
    // Duplicates keep the last occurrence's place.
    ListQuery query({a, c, b, a});
    query.Start();
    EXPECT_EQ(query.GetResult(), (std::vector<Node*>{c, b, a}));
    std::vector<Node*>* result = &query.GetResult();
    query.Start();
    EXPECT_EQ(&query.GetResult(), result) << "the same list on every call";

    SearchNode nodes;
    nodes.AddConstraint([&](Node* node) { return node != b; });
    nodes.Start();
    EXPECT_EQ(nodes.GetResult(), (std::vector<Node*>{a, c}));
}

// A member that belongs to a group the test may change, or to none.
class GroupMember : public Engine::Component, public Cindral::Config::IGroupSearchable<int> {
public:
    std::optional<int> GetGroup() const override { return group; }
    std::optional<int> group;
};

class GroupContainer : public Cindral::Config::SearchGroupContainer<GroupMember*, int> {
public:
    std::optional<int> GetSearchableGroup() const override { return 1; }
};

// What is tested: the group sets of a grouped container through every change.
// Actions: add members of groups 1, 2 and none; move one to group 2 and add it again; remove
//          one; destroy one and clean; clear.
// Expected: each group set holds exactly its members at every step; every query gives the flat set.
TEST_F(RegistryTest, AGroupedContainerKeepsEveryGroupSetRight)
{
    auto make = [&](const char* name, std::optional<int> group) {
        GroupMember* member = scene->CreateGameObject(name)->AddComponent<GroupMember>();
        member->group = group;
        return member;
    };
    GroupMember* a = make("a", 1);
    GroupMember* b = make("b", 2);
    GroupMember* c = make("c", std::nullopt);
    GroupContainer container;
    for (GroupMember* member : {a, b, c}) container.Add(member);
    using Members = std::vector<GroupMember*>;
    auto expectGroups = [&](const Members& one, const Members& two, const Members& none, const char* step) {
        EXPECT_EQ(Walk(container.GetGroupMembers(1)), one) << step;
        EXPECT_EQ(Walk(container.GetGroupMembers(2)), two) << step;
        EXPECT_EQ(Walk(container.GetGroupMembers(std::nullopt)), none) << step;
        const Members flat = Walk(container.GetInAllGroups());
        EXPECT_EQ(Walk(container.GetAll()), flat) << step << ": the group query gives the flat set";
        EXPECT_EQ(Walk(container.GetAll(2)), flat) << step << ": the group query gives the flat set";
    };
    expectGroups({a}, {b}, {c}, "added");
    EXPECT_EQ(Walk(container.GetInAllGroups()), (Members{a, b, c}));

    a->group = 2;
    container.Add(a);
    expectGroups({}, {b, a}, {c}, "moved");
    EXPECT_EQ(Walk(container.GetInAllGroups()), (Members{a, b, c})) << "a takes its own slot back";

    container.Remove(b);
    expectGroups({}, {a}, {c}, "removed");

    Engine::GameObject::DestroyImmediate(c->GetGameObject());
    EXPECT_EQ(Walk(container.GetGroupMembers(std::nullopt)), Members{}) << "walks skip a destroyed member";
    EXPECT_TRUE(container.Holds(c)) << "a destroyed member stays until the cleaning";
    container.Clean();
    EXPECT_FALSE(container.Holds(c));
    expectGroups({}, {a}, {}, "cleaned");

    container.Clear();
    expectGroups({}, {}, {}, "cleared");
    EXPECT_TRUE(Walk(container.GetInAllGroups()).empty());
}

} // namespace
} // namespace RegistryTests
