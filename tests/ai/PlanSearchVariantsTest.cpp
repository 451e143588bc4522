#include "PlanSearchFixture.h"

#include "ai/ConeDirections.h"
#include "ai/GetTargetsWithMove.h"
#include "ai/SharedTargetAction.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxMoveNodePosition.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchNodeConstraints.h"
#include "tasks/exploration/DungeonManager.h"

#include <glm/geometric.hpp>

#include <set>

namespace PlanSearchTests {
namespace {

namespace AI = Cindral::Dungeon::AI;
namespace E = Cindral::Dungeon::Entities;
namespace G = Cindral::Dungeon::Grids;

class PlanSearchVariantsTest : public PlanSearchFixture {
protected:
    // The plans of the search tree run on the unit, and its answer.
    std::vector<Plan> Search(NodeControllable& unit, const std::string& tree, TaskStatus* status = nullptr,
                             const std::function<void(BehaviourTree*)>& prepare = {})
    {
        BehaviourTree* run = GiveTree(unit, tree);
        if (prepare) prepare(run);
        const TaskStatus result = RunToEnd(run);
        if (status) *status = result;
        return PlansOf(run);
    }
    static std::set<const E::INode*> TargetsOf(const std::vector<Plan>& plans)
    {
        std::set<const E::INode*> found;
        for (const Plan& plan : plans) found.insert(TargetOf(plan));
        return found;
    }
    // The sect's side node, as the mission has it.
    void AddSectSide()
    {
        const auto asset = content.Named<E::Player>("Player_Kyrathi");
        ASSERT_NE(asset, nullptr);
        auto* side = scene->CreateGameObject("Kyrathi side")->AddComponent<E::NodePlayer>();
        side->GetNodePlayerData()->player = asset;
        DungeonManager::players.push_back(side);
        kyrathi = asset;
    }

    std::shared_ptr<E::Player> kyrathi;
};

// What: the searches from where the unit stands: the melee lock waived, collectors only, and
//       the line that spares the sect, with and without moves.
// Actions: a warrior with the blaster held in melee by Aldren beside it, the ranger 4 cells away
//          and off Aldren's line (a unit's body blocks the view behind it);
//          then Aldren a step back, a sect side, the ranger moved to the sect's side.
// Expected: the lock leaves the ranged blaster nothing, waived both; a non-collector finds no collectables;
//           the line keeps only targets whose faction holds the sect as hostile, none without a
//           sect side; with moves the same filter over every cell.
TEST_F(PlanSearchVariantsTest, InRangeSearchesWaiveTheLockAndSpareTheSect)
{
    NodeControllable* unit = Searcher({5, 5}, 1.0f);
    NodeControllable* aldren = Place(Kind::Aldren, {5, 6});
    NodeControllable* ranger = Place(Kind::Ranger, {7, 8});
    ASSERT_TRUE(unit && aldren && ranger);

    struct Row {
        const char* tree;
        std::set<const E::INode*> targets;
    };
    // The blaster is a ranged weapon: held in melee it finds nothing unless the lock is waived.
    for (const Row& row : std::vector<Row>{{"SearchInRange", {}}, {"SearchInRangeIgnoringMelee", {aldren, ranger}}}) {
        SCOPED_TRACE(row.tree);
        const auto plans = Search(*unit, row.tree);
        EXPECT_EQ(TargetsOf(plans), row.targets);
        for (const Plan& plan : plans) EXPECT_FALSE(plan->Path() || plan->Destination()) << "no move";
    }

    TaskStatus status{};
    EXPECT_TRUE(Search(*unit, "SearchCollectables", &status).empty());
    EXPECT_EQ(status, TaskStatus::Failure) << "a warrior collects nothing";
    EXPECT_TRUE(Search(*unit, "SearchCollectablesWithMove", &status).empty());
    EXPECT_EQ(status, TaskStatus::Failure);

    Move(*aldren, {5, 7});
    Search(*unit, "SearchLine", &status);
    EXPECT_EQ(status, TaskStatus::Failure) << "no sect side: nobody is its foe";
    AddSectSide();
    ASSERT_NE(kyrathi, nullptr);
    ranger->SetPlayer(kyrathi);
    ranger->RefreshSearch();
    // The sect's own unit (its faction is the sect's: SAME) is spared; Aldren's holds it hostile.
    EXPECT_EQ(TargetsOf(Search(*unit, "SearchLine")), std::set<const E::INode*>{aldren});
    const auto moved = Search(*unit, "SearchLineWithMove", &status);
    ASSERT_EQ(status, TaskStatus::Success);
    EXPECT_EQ(TargetsOf(moved), std::set<const E::INode*>{aldren});
    for (const Plan& plan : moved) EXPECT_NE(plan->Path(), nullptr);
}

// What: the cone's direction choice from where the unit stands.
// Actions: a warrior with the cone skill (5.5 cells, 60 degrees) on (5, 8); Aldren 3 cells
//          along +x and the ranger 3 along -x; then an ally behind Aldren; then one behind the
//          ranger.
// Expected: the tie goes to direction 0 (+x); an ally voids the directions on Aldren, so the
//           lowest one on the ranger alone (9, at 162 degrees) wins; with allies behind both,
//           no plan. The plan holds the search (its targets) and aimed point.
TEST_F(PlanSearchVariantsTest, ConePicksTheDirectionWithMostEnemiesAndNoAlly)
{
    NodeControllable* unit = Searcher({5, 8}, 1.0f);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(Give(*unit, "Test Ai Cone"), nullptr);
    NodeControllable* aldren = Place(Kind::Aldren, {8, 8});
    NodeControllable* ranger = Place(Kind::Ranger, {2, 8});
    ASSERT_TRUE(aldren && ranger);
    const glm::vec3 centre = unit->GetCenterPosition();
    struct Row {
        const char* what;
        std::optional<Cell> ally;
        int direction;  // -1: no plan
        const E::INode* target;
    };
    const std::vector<Row> rows = {
        {"a tie: the lower direction", std::nullopt, 0, aldren},
        {"an ally behind Aldren", Cell{9, 8}, 9, ranger},
        {"allies behind both", Cell{1, 8}, -1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.ally) {
            ASSERT_NE(Place(Kind::Warrior, *row.ally), nullptr);
        }
        TaskStatus status{};
        const auto plans = Search(*unit, "SearchCone", &status);
        if (row.direction < 0) {
            EXPECT_EQ(status, TaskStatus::Failure);
            EXPECT_TRUE(plans.empty());
            continue;
        }
        ASSERT_EQ(plans.size(), 1u);
        const Plan& plan = plans.front();
        ASSERT_NE(plan->targetDestroyableSearchCone, nullptr);
        const glm::vec3 aimed = AI::ConeDirections::LookAt(centre, row.direction);
        EXPECT_LT(glm::distance(plan->targetPositionCone, aimed), 1e-4f);
        std::set<const E::INode*> hit;
        for (const auto& info : plan->targetDestroyableSearchCone->GetTargets()) hit.insert(info->GetTarget());
        EXPECT_EQ(hit, std::set<const E::INode*>{row.target});
        EXPECT_FALSE(plan->Path() || plan->Destination());
    }
}

// What: strictly more enemies beat a lower direction.
// Actions: the cone warrior on (5, 8); Aldren along +x, two commanders along -x.
// Expected: the plan aims at the two, not at Aldren in direction 0.
TEST_F(PlanSearchVariantsTest, ConePrefersMoreEnemiesOverALowerDirection)
{
    NodeControllable* unit = Searcher({5, 8}, 1.0f);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(Give(*unit, "Test Ai Cone"), nullptr);
    NodeControllable* aldren = Place(Kind::Aldren, {8, 8});
    NodeControllable* left = Place(Kind::Aldren, {2, 8});
    NodeControllable* leftToo = Place(Kind::Ranger, {2, 9});
    ASSERT_TRUE(aldren && left && leftToo);
    const auto plans = Search(*unit, "SearchCone");
    ASSERT_EQ(plans.size(), 1u);
    std::set<const E::INode*> hit;
    for (const auto& info : plans.front()->targetDestroyableSearchCone->GetTargets()) hit.insert(info->GetTarget());
    EXPECT_EQ(hit, (std::set<const E::INode*>{left, leftToo}));
}

// What: the cone after a move: the candidate and direction that catch the most enemies.
// Actions: a warrior of range 1 on (7, 8) with the cone (5.5 cells); Aldren 6 cells along +x
//          (out of reach from the root), then also the ranger 6 along -x.
// Expected: one plan moving to (8, 8) aimed along +x from that cell's centre; with an enemy on
//           either side, each in reach of another cell, the earlier candidate wins the tie.
TEST_F(PlanSearchVariantsTest, ConeWithMovesAimsFromTheBestReachableCell)
{
    NodeControllable* unit = Searcher({7, 8}, 1.0f);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(Give(*unit, "Test Ai Cone"), nullptr);
    NodeControllable* aldren = Place(Kind::Aldren, {13, 8});
    ASSERT_NE(aldren, nullptr);

    TaskStatus status{};
    auto plans = Search(*unit, "SearchConeWithMove", &status);
    ASSERT_EQ(status, TaskStatus::Success);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(DestinationOf(plans.front()), Cell(8, 8));
    EXPECT_EQ(PathEndOf(plans.front()), Cell(8, 8));
    const glm::vec3 from = At({8, 8})->Position() + unit->Get()->GetCenterOffset();
    EXPECT_LT(glm::distance(plans.front()->targetPositionCone, AI::ConeDirections::LookAt(from, 0)), 1e-4f);

    // Each side reached from its own cell: the candidate met first in flood order wins.
    NodeControllable* ranger = Place(Kind::Ranger, {1, 8});
    ASSERT_NE(ranger, nullptr);
    BehaviourTree* tree = GiveTree(*unit, "SearchConeWithMove");
    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    plans = PlansOf(tree);
    ASSERT_EQ(plans.size(), 1u);
    Cell first{-1, -1};
    for (const auto& info : NodeNamed<AI::GetTargetsWithMove>(tree, "Search")->GetSearchInfoList()) {
        const Cell cell = CellOf(info.destination->node);
        if (cell == Cell{8, 8} || cell == Cell{6, 8}) {
            first = cell;
            break;
        }
    }
    EXPECT_EQ(DestinationOf(plans.front()), first);

    // A 2 x 2 unit aims from the centre of its footprint at the destination.
    namespace EE = Cindral::Dungeon::Entities;
    auto* lord = dynamic_cast<NodeControllable*>(units.Spawn<EE::VexilLordQuthran>(
        *app, content.Named<EE::VexilLordQuthranDataBase>("VexilLordQuthran_Default"), "Quthran", At({4, 12}), vexil));
    ASSERT_NE(lord, nullptr);
    ASSERT_EQ(lord->GetSize(), 2);
    lord->Record().isActive = true;
    lord->RefreshSearch();
    SetCellsWalkable(*lord, false);
    ASSERT_NE(Give(*lord, "Test Ai Cone"), nullptr);
    if (!lord->GetSkills().GetSkillMove()) {
        ASSERT_NE(Give(*lord, "Test Ai Move"), nullptr);
    }
    SetRange(*lord, 0.0f);
    NodeControllable* target = Place(Kind::Aldren, {8, 12});
    ASSERT_NE(target, nullptr);
    const auto lordPlans = Search(*lord, "SearchConeWithMove");
    ASSERT_EQ(lordPlans.size(), 1u);
    EXPECT_EQ(DestinationOf(lordPlans.front()), Cell(4, 12));
    const glm::vec3 lordCentre = At({4, 12})->Position() + glm::vec3(0.5f, 0.0f, 0.5f);
    EXPECT_LT(glm::distance(lordPlans.front()->targetPositionCone, AI::ConeDirections::LookAt(lordCentre, 0)), 1e-4f);
}

// What: the cells around a chosen target.
// Actions: a warrior of range 0 far from Aldren; no chosen plan, then a plan on Aldren.
// Expected: Failure without a plan; with it, plans only on Aldren, each with a destination and
//           no path, on walkable cells the unit may stand on within the blaster's 5 of Aldren,
//           most far beyond this turn's reach.
TEST_F(PlanSearchVariantsTest, AroundTargetOffersCellsToStrikeFromWithoutPaths)
{
    NodeControllable* unit = Searcher({2, 2}, 0.0f);
    NodeControllable* aldren = Place(Kind::Aldren, {12, 9});
    ASSERT_TRUE(unit && aldren);

    TaskStatus status{};
    EXPECT_TRUE(Search(*unit, "SearchAroundTarget", &status).empty());
    EXPECT_EQ(status, TaskStatus::Failure);

    const auto plans = Search(*unit, "SearchAroundTarget", &status, [&](BehaviourTree* tree) {
        auto chosen = std::make_shared<G::TargetAction>(nullptr, std::make_shared<G::TargetDestroyableInfo>(
                                                                     unit, dynamic_cast<E::INodeDestroyable*>(aldren)));
        Variable<Cindral::Dungeon::AI::SharedTargetAction>(tree, "Selected")->SetValue(chosen);
    });
    ASSERT_EQ(status, TaskStatus::Success);
    ASSERT_FALSE(plans.empty());
    std::set<Cell> cells;
    for (const Plan& plan : plans) {
        EXPECT_EQ(TargetOf(plan), aldren);
        EXPECT_EQ(plan->Path(), nullptr);
        ASSERT_NE(plan->Destination(), nullptr);
        G::GridNode* cell = plan->Destination()->node;
        EXPECT_TRUE(cell->Walkable());
        EXPECT_TRUE(Cindral::Config::SearchNodeConstraints::CanGoOnGridNode(unit, cell));
        EXPECT_LE(glm::distance(cell->Position(), At({12, 9})->Position()), 5.0f * 1.5f);
        cells.insert(CellOf(cell));
    }
    EXPECT_EQ(cells.count({12, 9}), 0u) << "not Aldren's own cell";
    EXPECT_GT(cells.size(), 1u) << "cells out of this turn's reach are offered";
}

// What: the pure moves, the ally approach and the farthest cell.
// Actions: pure moves at range 0 and 1; an ally approach toward a warrior 3 cells up at range 3
//          and one 7 cells up at range 2; the farthest cell at range 2.
// Expected: range 0 one plan that does not move, range 1 one plan per candidate, each one empty
//           target entry; the approach targets the ally, its destination the nearest reached
//           cell, its path cut back from the parent (never ending on that cell two steps away);
//           the farthest cell one move plan whose walk is within this turn's reach.
TEST_F(PlanSearchVariantsTest, MoveOnlySearchesPlanWalksWithoutTargets)
{
    NodeControllable* unit = Searcher({5, 2}, 0.0f);
    ASSERT_NE(unit, nullptr);
    for (float range : {0.0f, 1.0f}) {
        SCOPED_TRACE(range);
        SetRange(*unit, range);
        BehaviourTree* tree = GiveTree(*unit, "SearchMoves");
        ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
        const auto plans = PlansOf(tree);
        EXPECT_EQ(plans.size(), NodeNamed<AI::GetTargetsWithMove>(tree, "Search")->GetSearchInfoList().size());
        if (range == 0.0f) {
            ASSERT_EQ(plans.size(), 1u);
            EXPECT_EQ(DestinationOf(plans.front()), Cell(5, 2));
        }
        for (const Plan& plan : plans) {
            ASSERT_TRUE(plan->TargetInfos().has_value());
            ASSERT_EQ(plan->TargetInfos()->size(), 1u);
            EXPECT_EQ(plan->TargetInfos()->front(), nullptr);
            EXPECT_NE(plan->Path(), nullptr);
        }
    }

    struct Approach {
        Cell ally;
        float range;
        Cell destination;
        Cell pathEnd;
    };
    for (const Approach& a : std::vector<Approach>{{{5, 5}, 3.0f, {5, 4}, {5, 3}}, {{5, 9}, 2.0f, {5, 8}, {5, 4}}}) {
        SCOPED_TRACE(std::to_string(a.ally.second));
        NodeControllable* ally = Place(Kind::Warrior, a.ally);
        ASSERT_NE(ally, nullptr);
        SetRange(*unit, a.range);
        TaskStatus status{};
        const auto plans = Search(*unit, "SearchAllyApproach", &status);
        ASSERT_EQ(status, TaskStatus::Success);
        ASSERT_EQ(plans.size(), 1u) << "the unit itself is no ally to approach";
        EXPECT_EQ(TargetOf(plans.front()), ally);
        EXPECT_EQ(DestinationOf(plans.front()), a.destination);
        EXPECT_EQ(PathEndOf(plans.front()), a.pathEnd);
        SetCellsWalkable(*ally, true);
        ally->GetLife()->hp = 0;
    }

    SetRange(*unit, 2.0f);
    TaskStatus status{};
    const auto plans = Search(*unit, "SearchFarthestCell", &status);
    ASSERT_EQ(status, TaskStatus::Success);
    ASSERT_EQ(plans.size(), 1u);
    // The farthest cell of a flood of 40 from the root, the earlier on ties.
    G::BFSGridNode flood(At({5, 2}), 1, true);
    flood.returnStart = false;
    flood.distance = 40.0f;
    flood.AddConstraint(&G::BFSGridNodeUtils::ConstraintWalkable);
    flood.Calculate();
    Cell farthest{-1, -1};
    float best = -1.0f;
    for (const auto* data : flood.GetNodesData()) {
        const float distance = glm::distance(data->node->Position(), At({5, 2})->Position());
        if (distance > best) {
            best = distance;
            farthest = CellOf(data->node);
        }
    }
    EXPECT_EQ(DestinationOf(plans.front()), farthest);
    ASSERT_NE(plans.front()->Path(), nullptr);
    EXPECT_NE(PathEndOf(plans.front()), farthest);
    EXPECT_LE(glm::distance(At(PathEndOf(plans.front()))->Position(), At({5, 2})->Position()), 2.0f * 1.5f);
}

// What: the boss's move positions.
// Actions: no boss; the boss with markers on two cells beside the unit and one off the grid;
//          then a single marker 7 cells away.
// Expected: Failure; two move plans to the marker cells (the off-grid one adds nothing); a
//           flood of 1 (one marker) reaches no marker: Failure.
TEST_F(PlanSearchVariantsTest, BossPositionsAreTheMarkerCellsWithinTheMarkerCount)
{
    NodeControllable* unit = Searcher({5, 5}, 1.0f);
    ASSERT_NE(unit, nullptr);
    TaskStatus status{};
    Search(*unit, "SearchBossPositions", &status);
    EXPECT_EQ(status, TaskStatus::Failure) << "no boss";

    auto* boss = dynamic_cast<E::NodeVexilOrrivax*>(units.Spawn<E::VexilOrrivax>(
        *app, content.Named<E::VexilOrrivaxDataBase>("VexilOrrivax_Default"), "Orrivax", At({15, 15}), vexil));
    ASSERT_NE(boss, nullptr);
    boss->RefreshSearch();
    // A move marker standing at a world position.
    const auto marker = [this](const glm::vec3& position) {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("MoveMarker");
        object->GetTransform().SetPosition(position);
        return Brasswick::Engine::ObjectRef<E::NodeVexilOrrivaxMoveNodePosition>(
            object->AddComponent<E::NodeVexilOrrivaxMoveNodePosition>());
    };
    boss->movePositionTiles = {marker(At({6, 5})->Position()), marker(At({5, 6})->Position()),
                               marker(glm::vec3(-100.0f, 0.0f, -100.0f))};
    const auto plans = Search(*unit, "SearchBossPositions", &status);
    ASSERT_EQ(status, TaskStatus::Success);
    std::set<Cell> cells;
    for (const Plan& plan : plans) cells.insert(DestinationOf(plan));
    EXPECT_EQ(cells, (std::set<Cell>{{6, 5}, {5, 6}}));
    EXPECT_EQ(plans.size(), 2u);

    boss->movePositionTiles = {marker(At({12, 5})->Position())};
    Search(*unit, "SearchBossPositions", &status);
    EXPECT_EQ(status, TaskStatus::Failure);
}

} // namespace
} // namespace PlanSearchTests
