#include "PlanSearchFixture.h"

#include "support/OneCellBarriers.h"

#include "ai/GetTargetsWithMoveNone.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "grid/GridPath.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <ostream>
#include <tuple>

namespace PlanSearchTests {
namespace {

namespace AI = Cindral::Dungeon::AI;
namespace E = Cindral::Dungeon::Entities;

struct Enemy {
    AiRoomFixture::Kind kind;
    Cell cell;
    bool stealthed = false;
};
// A plan as the table reads it: the enemy's index in the row, the destination, the path's end.
using Seen = std::tuple<int, Cell, Cell>;

struct Placement {
    const char* name;
    Cell searcher;
    float range;
    std::vector<Enemy> enemies;
    std::vector<Cell> barriers;
    std::vector<Seen> expected;
    // Cells taken by the searcher's own side.
    std::vector<Cell> allies = {};
};
std::ostream& operator<<(std::ostream& out, const Placement& row) { return out << row.name; }

using K = AiRoomFixture::Kind;
// The corridor runs up x = 2 from z = 10 to the top edge.
const std::vector<Placement> placements{
    {"an enemy 8 cells up the corridor, range 4", {2, 10}, 4.0f, {{K::Aldren, {2, 18}}}, {}, {{0, {2, 17}, {2, 14}}}},
    {"the same at range 0", {2, 10}, 0.0f, {{K::Aldren, {2, 18}}}, {}, {{0, {2, 17}, {2, 11}}}},
    {"a barrier where the reach ends", {2, 10}, 4.0f, {{K::Aldren, {2, 18}}}, {{2, 14}}, {{0, {2, 17}, {2, 13}}}},
    {"an enemy whose outline is out of reach: the reached cell nearest to it", {2, 10}, 4.0f,
     {{K::Aldren, {2, 17}}, {K::Ranger, {2, 19}}}, {}, {{0, {2, 16}, {2, 14}}, {1, {4, 19}, {4, 10}}}},
    {"two enemies sharing their nearest outline cell", {10, 0}, 4.0f, {{K::Aldren, {9, 3}}, {K::Ranger, {11, 3}}}, {},
     {{0, {10, 2}, {10, 2}}, {1, {10, 2}, {10, 2}}}, {{8, 2}, {9, 2}, {11, 2}, {12, 2}}},
    {"an enemy next to the unit: another outline cell", {6, 8}, 4.0f, {{K::Aldren, {7, 8}}}, {}, {{0, {6, 9}, {6, 9}}}},
    {"a stealthed enemy beside one up the corridor", {2, 9}, 4.0f, {{K::Aldren, {3, 9}, true}, {K::Ranger, {2, 18}}}, {},
     {{1, {2, 17}, {2, 13}}}},
};

class PlanSearchApproachTest : public PlanSearchFixture, public ::testing::WithParamInterface<Placement> {
protected:
    void TearDown() override
    {
        barriers.Clear();
        PlanSearchFixture::TearDown();
    }
    OneCellBarriers barriers;
};

// What: the approach plans over placements: contact cell, fallback cell, cut-back, skipped enemies.
// Actions: place the searcher, its enemies and barriers as the row says; run the approach search.
// Expected: one plan per approachable enemy, destination and path end as the row says, the path
//           from the searcher's cell and, but at range 0, within its range.
TEST_P(PlanSearchApproachTest, PlansApproachEachEnemyWithThePathCutToThisTurn)
{
    const Placement& row = GetParam();
    NodeControllable* unit = Searcher(row.searcher, row.range);
    ASSERT_NE(unit, nullptr);
    std::vector<const E::INode*> enemies;
    for (const Enemy& enemy : row.enemies) {
        NodeControllable* placed = Place(enemy.kind, enemy.cell);
        ASSERT_NE(placed, nullptr);
        if (enemy.stealthed) dynamic_cast<E::INodeBuffable&>(*placed).GetBuffs().Add(std::make_shared<Cindral::Dungeon::Data::BuffMorvaneInfiltratorStealth>());
        enemies.push_back(placed);
    }
    for (const Cell& cell : row.barriers) barriers.Close(*scene, At(cell));
    for (const Cell& cell : row.allies) ASSERT_NE(Place(Kind::Mite, cell), nullptr);

    TaskStatus status{};
    BehaviourTree* tree = RunTree(*unit, "PlanSearchApproach", &status);
    EXPECT_EQ(status, row.expected.empty() ? TaskStatus::Failure : TaskStatus::Success);
    std::vector<Seen> seen;
    for (const Plan& plan : PlansOf(tree)) {
        const auto found = std::find(enemies.begin(), enemies.end(), TargetOf(plan));
        seen.emplace_back(found == enemies.end() ? -1 : static_cast<int>(found - enemies.begin()), DestinationOf(plan),
                          PathEndOf(plan));
        ASSERT_TRUE(plan->Path());
        const auto& cells = plan->Path()->GetPath();
        ASSERT_GE(cells.size(), 2u);
        EXPECT_EQ(CellOf(cells.front()), row.searcher);
        float walked = 0.0f;
        for (std::size_t i = 1; i < cells.size(); ++i) walked += glm::distance(cells[i - 1]->Position(), cells[i]->Position());
        if (row.range > 0.0f) {
            EXPECT_LE(walked, row.range + 0.01f);
        } else {
            EXPECT_EQ(cells.size(), 2u) << "one step";
        }
    }
    EXPECT_EQ(seen, row.expected);
    for (const char* trace : {"INodeControllable: ", "Node: ", "Cant go on node", "SearchInfos", "TargetActions"}) {
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {trace}), 0) << trace;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, PlanSearchApproachTest, ::testing::ValuesIn(placements));

using PlanSearchApproachFailTest = PlanSearchFixture;

// What: the approach search with nothing to approach, off the grid, and on an object that is no unit.
// Actions: run it with no enemy in the room; with an enemy but the unit taken off its cell; on a
//          crate's object.
// Expected: Failure each time, no plan published.
TEST_F(PlanSearchApproachFailTest, NothingToApproachFails)
{
    NodeControllable* unit = Searcher({6, 8}, 4.0f);
    ASSERT_NE(unit, nullptr);
    TaskStatus status{};
    EXPECT_TRUE(PlansOf(RunTree(*unit, "PlanSearchApproach", &status)).empty());
    EXPECT_EQ(status, TaskStatus::Failure);

    ASSERT_NE(Place(Kind::Aldren, {10, 8}), nullptr);
    unit->SetGridNode(nullptr);
    EXPECT_TRUE(PlansOf(RunTree(*unit, "PlanSearchApproach", &status)).empty());
    EXPECT_EQ(status, TaskStatus::Failure);

    Brasswick::Engine::GameObject* crate = scene->CreateGameObject("Crate");
    auto* tree = crate->AddComponent<BehaviourTree>();
    tree->SetExternalBehaviour(
        Cindral::Dungeon::Entities::NodeControllableData::FindBehaviourTree("Tests/Ai/PlanSearchApproach")->Instantiate());
    tree->Initialize();
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);
    EXPECT_TRUE(PlansOf(tree).empty());
}

// What: search tree files with a broken field.
// Actions: read each with the game's registries.
// Expected: the runtime's load error naming the file, the node and the field; no tree.
TEST(PlanSearchLoadTest, ABadSkillTagOrListKindFailsTheLoadNamingFileNodeAndField)
{
    LogCapture log;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    ASSERT_TRUE(AI::AiTypes::Register(nodes, kinds));
    struct Case {
        const char* file;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {"PlanSearchUnknownTag", {"Search", "skillTag", "7"}},
        {"PlanSearchWrongKind", {"Search", "sharedTargetActions", "SharedTargetAction"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto asset =
            Brasswick::Engine::BehaviourAsset::Load(SceneTests::ContentDir(), std::string("Tests/Ai/") + c.file, nodes, kinds);
        ASSERT_TRUE(asset->Failed());
        EXPECT_NE(asset->Error().find(std::string("Tests/Ai/") + c.file + ".json"), std::string::npos) << asset->Error();
        for (const std::string& piece : c.pieces) EXPECT_NE(asset->Error().find(piece), std::string::npos) << asset->Error();
        EXPECT_EQ(asset->Instantiate()->Root(), nullptr);
    }
}

} // namespace
} // namespace PlanSearchTests
