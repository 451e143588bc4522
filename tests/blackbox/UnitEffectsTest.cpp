#include "EffectCases.h"
#include "GameEffectFixture.h"
#include "entities/UnitStandIn.h"

#include "entities/EntityLife.h"
#include "entities/INodeContainer.h"
#include "gameeffects/GameEffectEntityLifeDamage.h"
#include "gameeffects/GameEffectEntityLifeDestroyArmor.h"
#include "gameeffects/GameEffectEntityLifeHeal.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"
#include "gameeffects/GameEffectGridNodeAStarScan.h"
#include "gameeffects/GameEffectGridNodeWalkable.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectINodeContainerRemove.h"
#include "gameeffects/GameEffectINodeControllableAIActivate.h"
#include "gameeffects/GameEffectINodeControllableActionDo.h"
#include "gameeffects/GameEffectINodeControllableActionReset.h"
#include "gameeffects/GameEffectINodeControllableActiveSet.h"
#include "gameeffects/GameEffectINodeControllableAiDeactivate.h"
#include "gameeffects/GameEffectINodeControllableLumivellRangeSet.h"
#include "gameeffects/GameEffectINodeControllableTurnEnd.h"
#include "gameeffects/GameEffectINodeControllableTurnReset.h"
#include "gameeffects/GameEffectINodeDespawn.h"
#include "gameeffects/GameEffectINodeDestroyableKnockoutCountdown.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "gameeffects/GameEffectReviveCharacter.h"
#include "platform/pathfinding/GridGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace BlackboxTests {
namespace {

using namespace Cindral::Dungeon::Blackbox::GameEffects;
using Brasswick::Engine::GraphUpdateObject;
using Cindral::Config::Search;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Entities::EntityLife;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Entities::NodeControllableData;
using Cindral::Dungeon::Entities::NodeVexilWarrior;
using TYPE = EntityLife::TYPE;
using CellSet = std::unordered_set<Cindral::Dungeon::Grids::GridNode*>;

// A carrier that lists what it was given and took back.
class Carrier : public Cindral::Dungeon::Entities::INodeContainer {
public:
    std::vector<Node*> GetNodes() const override { return nodes; }
    Brasswick::Engine::GameObject* GetContainer() const override { return nullptr; }
    void Add(Node* node) override { nodes.push_back(node); }
    void Remove(Node* node) override { std::erase(nodes, node); }
    std::vector<Node*> nodes;
};

// A unit with the life record it is given (none by default), counting the revivals it is
// asked for.
class Revivable : public EntityTests::UnitStandIn {
public:
    EntityLife* GetLife() override { return life; }
    void Revive() override { ++revived; }
    EntityLife* life = nullptr;
    int revived = 0;
};

class UnitEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Warrior("Warrior", 3, 3);
        ASSERT_NE(unit, nullptr);
        life = unit->GetLife();
        ASSERT_NE(life, nullptr);
        // Whatever building the grids left queued is not ours to look at.
        pathfinder->FlushGraphUpdates();
    }

    NodeControllableData& Record() const { return unit->Record(); }
    // The updates queued since the last flush, one word each: "walk on"/"walk off" or "scan",
    // with the graph the mask names and the cell the box sits on.
    std::vector<std::string> Queued() const
    {
        std::vector<std::string> out;
        for (const GraphUpdateObject& update : pathfinder->PendingUpdates()) {
            std::string word = update.modifyWalkability ? (update.setWalkability ? "walk on" : "walk off") : "scan";
            if (!update.modifyWalkability && !update.updatePhysics) word = "other";
            out.push_back(word + " " + GraphOf(update.graphMask) + " " + CellAt(update));
        }
        return out;
    }
    std::string GraphOf(std::uint32_t mask) const
    {
        if (mask == 1u << walking->Graph()->Index()) return "walking";
        if (mask == 1u << flying->Graph()->Index()) return "flying";
        return "mask " + std::to_string(mask);
    }
    std::string CellAt(const GraphUpdateObject& update) const
    {
        if (update.bounds.size != glm::vec3(0.0f)) return "(a box)";
        for (const Grid* grid : {walking, flying}) {
            for (const auto& cell : grid->GetNodes()) {
                if (cell->Position() == update.bounds.center && cell->GetGrid() == grid) {
                    return std::to_string(cell->x) + "," + std::to_string(cell->z);
                }
            }
        }
        return "(no cell)";
    }

    NodeVexilWarrior* unit = nullptr;
    EntityLife* life = nullptr;
};

// What is tested: damage, armour destruction, heal and maximum on a warrior's pools.
// Actions: each row starts from full pools (14 health, 3 energy, 5 physical armour; the heal row
// from 6 health), applies its effect, then again. Expected: one pool moves per apply, within 0 and
// its maximum; damage and armour destruction alike; a lower maximum cuts the pool.
TEST_F(UnitEffectsTest, LifeEffectsChangeOnePoolWithinItsBounds)
{
    struct Pools {
        int health;
        int energetic;
        int physical;
        int healthMax;
        bool operator==(const Pools&) const = default;
    };
    const auto read = [&] {
        return Pools{life->Get(TYPE::HEALTH), life->Get(TYPE::ARMOR_ENERGETIC), life->Get(TYPE::ARMOR_PHYSICAL),
                     life->GetMax(TYPE::HEALTH)};
    };
    struct Case {
        const char* what;
        int startHealth;
        std::shared_ptr<GameEffect> effect;
        Pools once;
        Pools twice;
    };
    const std::vector<Case> cases = {
        {"damage health",
         14,
         std::make_shared<GameEffectEntityLifeDamage>(life, TYPE::HEALTH, 4),
         {10, 3, 5, 14},
         {6, 3, 5, 14}},
        {"destroy armour on health",
         14,
         std::make_shared<GameEffectEntityLifeDestroyArmor>(life, TYPE::HEALTH, 4),
         {10, 3, 5, 14},
         {6, 3, 5, 14}},
        {"damage physical armour",
         14,
         std::make_shared<GameEffectEntityLifeDamage>(life, TYPE::ARMOR_PHYSICAL, 3),
         {14, 3, 2, 14},
         {14, 3, 0, 14}},
        {"destroy physical armour",
         14,
         std::make_shared<GameEffectEntityLifeDestroyArmor>(life, TYPE::ARMOR_PHYSICAL, 3),
         {14, 3, 2, 14},
         {14, 3, 0, 14}},
        {"heal health",
         6,
         std::make_shared<GameEffectEntityLifeHeal>(life, TYPE::HEALTH, 5),
         {11, 3, 5, 14},
         {14, 3, 5, 14}},
        {"heal energy armour",
         14,
         std::make_shared<GameEffectEntityLifeHeal>(life, TYPE::ARMOR_ENERGETIC, 2),
         {14, 3, 5, 14},
         {14, 3, 5, 14}},
        {"lower the health maximum",
         14,
         std::make_shared<GameEffectEntityLifeSetMax>(life, TYPE::HEALTH, 9),
         {9, 3, 5, 9},
         {9, 3, 5, 9}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        life->SetMax(TYPE::HEALTH, 14);
        life->Set(TYPE::HEALTH, row.startHealth);
        life->Set(TYPE::ARMOR_ENERGETIC, 3);
        life->Set(TYPE::ARMOR_PHYSICAL, 5);
        row.effect->Apply();
        EXPECT_EQ(read(), row.once);
        row.effect->Apply();
        EXPECT_EQ(read(), row.twice);
        EXPECT_TRUE(NothingQueued());
    }
}

// What is tested: the health a revival gives, and that the kind's revival runs.
// Actions: each row sets a health maximum, knocks the warrior out (0 health, armour 1 and 2) and
// revives it twice. Expected: half the maximum or the override, within 1 and the maximum (a record
// with no maximum stays at 0), armour untouched, one revival counted per apply.
TEST_F(UnitEffectsTest, ReviveGivesHalfTheMaximumOrTheOverrideWithinOneAndTheMaximum)
{
    struct Case {
        int healthMax;
        std::optional<int> overrideLife;
        int health;
    };
    const std::vector<Case> cases = {
        {7, std::nullopt, 3}, {1, std::nullopt, 1}, // half rounds down to 0, raised to 1
        {12, 0, 1},           {12, 50, 12},         {12, -4, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE("maximum " + std::to_string(row.healthMax) + ", override " +
                     (row.overrideLife ? std::to_string(*row.overrideLife) : std::string("none")));
        life->SetMax(TYPE::HEALTH, row.healthMax);
        life->Set(TYPE::HEALTH, 0);
        life->Set(TYPE::ARMOR_ENERGETIC, 1);
        life->Set(TYPE::ARMOR_PHYSICAL, 2);
        Record().revivedTimes = 0;
        GameEffectReviveCharacter revive(unit, row.overrideLife);

        revive.Apply();
        EXPECT_EQ(life->Get(TYPE::HEALTH), row.health);
        EXPECT_EQ(life->Get(TYPE::ARMOR_ENERGETIC), 1);
        EXPECT_EQ(life->Get(TYPE::ARMOR_PHYSICAL), 2);
        EXPECT_EQ(unit->GetRevivedTimes(), 1) << "the kind's revival runs once per apply";
        revive.Apply();
        EXPECT_EQ(life->Get(TYPE::HEALTH), row.health);
        EXPECT_EQ(unit->GetRevivedTimes(), 2);
        EXPECT_TRUE(NothingQueued());
    }

    // A record with no health maximum (bound to no owner) has no health to give: its bound wins
    // over the 1, with or without an override.
    EntityLife empty(0, 2, 0);
    Revivable bare;
    bare.life = &empty;
    for (const std::optional<int> overrideLife : {std::optional<int>(), std::optional<int>(5)}) {
        GameEffectReviveCharacter(&bare, overrideLife).Apply();
        EXPECT_EQ(empty.Get(TYPE::HEALTH), 0);
    }
    EXPECT_EQ(bare.revived, 2);
}

// What is tested: the knockout countdown and the despawn of a unit.
// Actions: set the countdown to 3, then despawn the warrior.
// Expected: the countdown reads 3; the warrior has left the registry's units and nodes.
TEST_F(UnitEffectsTest, KnockoutCountdownIsStoredAndDespawnLeavesTheRegistry)
{
    GameEffectINodeDestroyableKnockoutCountdown(unit, 3).Apply();
    EXPECT_EQ(unit->GetReviveCountdown(), 3);

    ASSERT_TRUE(Search::INodeControllables.Contains(unit));
    GameEffectINodeDespawn(unit).Apply();
    EXPECT_FALSE(Search::INodeControllables.Contains(unit));
    EXPECT_FALSE(Search::INodeDestroyables.Contains(unit));
    EXPECT_FALSE(Search::Nodes.Contains(unit->Get()));
    EXPECT_TRUE(NothingQueued());
}

// What is tested: moving a node, with the cell found when the effect is made.
// Actions: move a walking unit; make a move, take the grid manager away, then apply it; move a
// unit standing on the flying grid; move to a point outside the grid; move a unit on no cell
// with no grid manager.
// Expected: the walking cell; the cell found before the manager went; the flying cell; the
// nearest border cell; the position alone, the unit staying without a cell.
TEST_F(UnitEffectsTest, ChangePositionResolvesItsCellWhenMadeOnTheNodesOwnGrid)
{
    GridNode* target = walking->GetNode(8, 5);
    GameEffectINodeChangePosition(unit, target->Position()).Apply();
    EXPECT_EQ(unit->GetPosition(), target->Position());
    EXPECT_EQ(unit->GetGridNode(), target);

    GridNode* next = walking->GetNode(12, 6);
    unit->SetGridNode(nullptr);
    GameEffectINodeChangePosition early(unit, next->Position());
    EXPECT_EQ(early.gridNode, next);
    auto* manager = BattleManager::gridManager;
    BattleManager::gridManager = nullptr;
    early.Apply();
    BattleManager::gridManager = manager;
    EXPECT_EQ(unit->GetGridNode(), next) << "the cell was found when the effect was made";

    NodeVexilWarrior* flier = Warrior("Flier", 5, 5);
    Place(*flier, 5, 5, flying);
    const glm::vec3 above = flying->GetNode(9, 2)->Position();
    GameEffectINodeChangePosition(flier, above).Apply();
    ASSERT_NE(flier->GetGridNode(), nullptr);
    EXPECT_EQ(flier->GetGridNode(), flying->GetNode(9, 2));
    EXPECT_EQ(flier->GetGridNode()->GetGrid(), flying);

    const glm::vec3 outside = walking->GetNode(0, 9)->Position() + glm::vec3(-6.0f, 0.0f, 40.0f);
    GameEffectINodeChangePosition(unit, outside).Apply();
    EXPECT_EQ(unit->GetPosition(), outside);
    EXPECT_EQ(unit->GetGridNode(), walking->GetNode(0, 9));

    unit->SetGridNode(nullptr);
    BattleManager::gridManager = nullptr;
    const glm::vec3 anywhere(4.5f, 0.0f, 2.5f);
    GameEffectINodeChangePosition lost(unit, anywhere);
    BattleManager::gridManager = manager;
    EXPECT_EQ(lost.gridNode, nullptr);
    lost.Apply();
    EXPECT_EQ(unit->GetPosition(), anywhere);
    EXPECT_EQ(unit->GetGridNode(), nullptr);
    EXPECT_TRUE(NothingQueued());
}

// What is tested: walkability of every cell under a 2 x 2 unit.
// Actions: each row applies its flags to the broad warrior; then a node on no cell.
// Expected: one update per cell masked to the walking graph, a scan per cell only when walkable and
// scan are both set; nothing for the node on no cell.
TEST_F(UnitEffectsTest, NodeWalkableUpdatesEveryCellOfTheFootprintOnItsOwnGraph)
{
    NodeVexilWarrior* broad = Warrior("Broad", 10, 4, "Vexil Warrior Broad");
    ASSERT_EQ(broad->GetSize(), 2);
    const std::vector<std::string> cells = {"10,4", "11,4", "10,5", "11,5"};
    struct Case {
        bool walkable;
        bool scan;
        std::vector<std::string> perCell;
    };
    const std::vector<Case> cases = {
        {false, false, {"walk off walking"}},
        {false, true, {"walk off walking"}},
        {true, false, {"walk on walking"}},
        {true, true, {"walk on walking", "scan walking"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string("walkable ") + (row.walkable ? "true" : "false") + ", scan " +
                     (row.scan ? "true" : "false"));
        pathfinder->FlushGraphUpdates();
        GameEffectINodeWalkable(broad, row.walkable, row.scan).Apply();
        std::vector<std::string> expected;
        for (const std::string& cell : cells) {
            for (const std::string& update : row.perCell)
                expected.push_back(update + " " + cell);
        }
        std::vector<std::string> queued = Queued();
        std::sort(queued.begin(), queued.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(queued, expected);
    }

    pathfinder->FlushGraphUpdates();
    broad->SetGridNode(nullptr);
    GameEffectINodeWalkable(broad, false, true).Apply();
    EXPECT_TRUE(Queued().empty()) << "a node on no cell changes no cell";
    EXPECT_TRUE(NothingQueued());
}

// What is tested: one cell's walkability and re-scan, on the cell's own graph.
// Actions: close a flying cell, open it with a scan, re-scan a walking cell; apply the scan twice.
// Expected: each update masked to the cell's graph and placed on that cell, in order.
TEST_F(UnitEffectsTest, CellWalkableAndScanQueueOnTheCellsOwnGraph)
{
    GridNode* air = flying->GetNode(6, 7);
    GridNode* ground = walking->GetNode(2, 8);
    GameEffectGridNodeWalkable(air, false, true).Apply();
    GameEffectGridNodeWalkable(air, true, true).Apply();
    GameEffectGridNodeAStarScan scan(ground);
    scan.Apply();
    scan.Apply();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"walk off flying 6,7", "walk on flying 6,7", "scan flying 6,7",
                                                  "scan walking 2,8", "scan walking 2,8"}));
    EXPECT_TRUE(NothingQueued());
}

// What is tested: a carrier taking a unit's node along and letting it go.
// Actions: add the node to the carrier twice, then remove it.
// Expected: listed twice after the two adds, gone after the remove.
TEST_F(UnitEffectsTest, CarrierAddAndRemoveForwardTheNode)
{
    Carrier carrier;
    Node* node = unit->Get();
    GameEffectINodeContainerAdd add(&carrier, node);
    add.Apply();
    add.Apply();
    EXPECT_EQ(carrier.nodes, (std::vector<Node*>{node, node}));
    GameEffectINodeContainerRemove(&carrier, node).Apply();
    EXPECT_TRUE(carrier.nodes.empty());
    EXPECT_TRUE(NothingQueued());
}

// What is tested: a unit's action counters and turn, activity and AI flags.
// Actions: each row starts from 2 actions this turn, 1 of the AI budget, turn not ended, active, no
// AI (changed by the row's `before`), applies once, then again. Expected: the row's fields only.
TEST_F(UnitEffectsTest, TurnStateEffectsSetTheirFlagsAndCounters)
{
    struct State {
        int actions;
        int aiActions;
        bool ended;
        bool active;
        bool ai;
        bool operator==(const State&) const = default;
    };
    const auto read = [&] {
        const auto& r = Record();
        return State{r.nbActionThisTurn, r.aiNbAction, r.hasEndedTurn, r.isActive, r.aiActivated};
    };
    struct Case {
        const char* what;
        std::function<void(NodeControllableData&)> before;
        std::shared_ptr<GameEffect> effect;
        State once;
        State twice;
    };
    const std::vector<Case> cases = {
        {"action",
         {},
         std::make_shared<GameEffectINodeControllableActionDo>(unit),
         {3, 2, false, true, false},
         {4, 3, false, true, false}},
        {"action reset",
         {},
         std::make_shared<GameEffectINodeControllableActionReset>(unit),
         {0, 0, false, true, false},
         {0, 0, false, true, false}},
        {"turn end",
         {},
         std::make_shared<GameEffectINodeControllableTurnEnd>(unit),
         {2, 1, true, true, false},
         {2, 1, true, true, false}},
        {"turn reset",
         [](NodeControllableData& r) { r.hasEndedTurn = true; },
         std::make_shared<GameEffectINodeControllableTurnReset>(unit),
         {0, 0, false, true, false},
         {0, 0, false, true, false}},
        {"inactive",
         {},
         std::make_shared<GameEffectINodeControllableActiveSet>(unit, false),
         {2, 1, false, false, false},
         {2, 1, false, false, false}},
        {"AI on",
         {},
         std::make_shared<GameEffectINodeControllableAIActivate>(unit),
         {2, 1, false, true, true},
         {2, 1, false, true, true}},
        {"AI off",
         [](NodeControllableData& r) { r.aiActivated = true; },
         std::make_shared<GameEffectINodeControllableAiDeactivate>(unit),
         {2, 1, false, true, false},
         {2, 1, false, true, false}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        auto& r = Record();
        r.nbActionThisTurn = 2;
        r.aiNbAction = 1;
        r.hasEndedTurn = false;
        r.isActive = true;
        r.aiActivated = false;
        if (row.before) row.before(r);
        row.effect->Apply();
        EXPECT_EQ(read(), row.once);
        row.effect->Apply();
        EXPECT_EQ(read(), row.twice);
        EXPECT_TRUE(NothingQueued());
    }
}

// What is tested: the data-net ranges handed to a unit.
// Actions: set two cell sets, then add a cell to the main set the caller still holds.
// Expected: the unit holds those very set objects, so it sees the added cell.
TEST_F(UnitEffectsTest, LumivellRangeSetStoresTheGivenSetObjects)
{
    auto main = std::make_shared<CellSet>(CellSet{walking->GetNode(3, 4)});
    auto weak = std::make_shared<CellSet>(CellSet{walking->GetNode(3, 5), walking->GetNode(3, 6)});

    GameEffectINodeControllableLumivellRangeSet(unit, main, weak).Apply();
    main->insert(walking->GetNode(4, 4));

    EXPECT_EQ(unit->GetMainLumivellRange(), main);
    EXPECT_EQ(unit->GetWeakLumivellRange(), weak);
    EXPECT_EQ(unit->GetMainLumivellRange()->size(), 2u);
    EXPECT_TRUE(NothingQueued());
}

// What is tested: effects missing their subject, or the life their unit should have.
// Actions: each row makes its effect (which must not throw) and applies it.
// Expected: an error naming the effect and what is missing; pools, counters, revivals, position,
// cell, registry and queued graph updates unchanged.
TEST_F(UnitEffectsTest, MissingSubjectOrLifeIsAnErrorThatChangesNothing)
{
    Revivable lifeless;
    auto& r = Record();
    r.nbActionThisTurn = 1;
    struct Case {
        const char* effect;
        std::function<std::shared_ptr<GameEffect>()> make;
        const char* missing;
    };
    const auto at = glm::vec3(1.0f, 0.0f, 1.0f);
    const std::vector<Case> cases = {
        {"GameEffectEntityLifeDamage",
         [] { return std::make_shared<GameEffectEntityLifeDamage>(nullptr, TYPE::HEALTH, 2); }, "life"},
        {"GameEffectEntityLifeDestroyArmor",
         [] { return std::make_shared<GameEffectEntityLifeDestroyArmor>(nullptr, TYPE::HEALTH, 2); }, "life"},
        {"GameEffectEntityLifeHeal",
         [] { return std::make_shared<GameEffectEntityLifeHeal>(nullptr, TYPE::HEALTH, 2); }, "life"},
        {"GameEffectEntityLifeSetMax",
         [] { return std::make_shared<GameEffectEntityLifeSetMax>(nullptr, TYPE::HEALTH, 2); }, "life"},
        {"GameEffectReviveCharacter", [] { return std::make_shared<GameEffectReviveCharacter>(nullptr, 4); }, "unit"},
        {"GameEffectReviveCharacter",
         [&] { return std::make_shared<GameEffectReviveCharacter>(&lifeless, std::nullopt); }, "life"},
        {"GameEffectINodeDestroyableKnockoutCountdown",
         [] { return std::make_shared<GameEffectINodeDestroyableKnockoutCountdown>(nullptr, 2); }, "unit"},
        {"GameEffectINodeDespawn", [] { return std::make_shared<GameEffectINodeDespawn>(nullptr); }, "node"},
        {"GameEffectINodeChangePosition", [&] { return std::make_shared<GameEffectINodeChangePosition>(nullptr, at); },
         "node"},
        {"GameEffectINodeWalkable", [] { return std::make_shared<GameEffectINodeWalkable>(nullptr, false, true); },
         "node"},
        {"GameEffectGridNodeWalkable",
         [] { return std::make_shared<GameEffectGridNodeWalkable>(nullptr, false, true); }, "cell"},
        {"GameEffectGridNodeAStarScan", [] { return std::make_shared<GameEffectGridNodeAStarScan>(nullptr); }, "cell"},
        {"GameEffectINodeContainerAdd",
         [&] { return std::make_shared<GameEffectINodeContainerAdd>(nullptr, unit->Get()); }, "carrier"},
        {"GameEffectINodeContainerRemove",
         [&] { return std::make_shared<GameEffectINodeContainerRemove>(nullptr, unit->Get()); }, "carrier"},
        {"GameEffectINodeControllableActionDo",
         [] { return std::make_shared<GameEffectINodeControllableActionDo>(nullptr); }, "unit"},
        {"GameEffectINodeControllableActionReset",
         [] { return std::make_shared<GameEffectINodeControllableActionReset>(nullptr); }, "unit"},
        {"GameEffectINodeControllableTurnEnd",
         [] { return std::make_shared<GameEffectINodeControllableTurnEnd>(nullptr); }, "unit"},
        {"GameEffectINodeControllableTurnReset",
         [] { return std::make_shared<GameEffectINodeControllableTurnReset>(nullptr); }, "unit"},
        {"GameEffectINodeControllableActiveSet",
         [] { return std::make_shared<GameEffectINodeControllableActiveSet>(nullptr, false); }, "unit"},
        {"GameEffectINodeControllableAIActivate",
         [] { return std::make_shared<GameEffectINodeControllableAIActivate>(nullptr); }, "unit"},
        {"GameEffectINodeControllableAiDeactivate",
         [] { return std::make_shared<GameEffectINodeControllableAiDeactivate>(nullptr); }, "unit"},
        {"GameEffectINodeControllableLumivellRangeSet",
         [] {
             return std::make_shared<GameEffectINodeControllableLumivellRangeSet>(nullptr, std::make_shared<CellSet>(),
                                                                                  std::make_shared<CellSet>());
         },
         "unit"},
    };
    const int health = life->Get(TYPE::HEALTH);
    const glm::vec3 position = unit->GetPosition();
    GridNode* cell = unit->GetGridNode();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.effect) + " without " + row.missing);
        ExpectRefused(row.make, std::string(row.effect) + ": " + row.missing + " is missing");
    }
    EXPECT_EQ(life->Get(TYPE::HEALTH), health);
    EXPECT_EQ(unit->GetRevivedTimes(), 0);
    EXPECT_EQ(lifeless.revived, 0);
    EXPECT_EQ(r.nbActionThisTurn, 1);
    EXPECT_EQ(unit->GetPosition(), position);
    EXPECT_EQ(unit->GetGridNode(), cell);
    EXPECT_TRUE(Search::INodeControllables.Contains(unit));
    EXPECT_TRUE(pathfinder->PendingUpdates().empty());
    EXPECT_TRUE(NothingQueued());
}

} // namespace
} // namespace BlackboxTests
