#include "PlanSearchFixture.h"

#include "support/OneCellBarriers.h"

#include "data/AttributeMovementRangeMax.h"
#include "data/BuffAggroTarget.h"
#include "data/SkillContainer.h"
#include "entities/INodeMovable.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/SimplifierModifier.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/pathfinding/Seeker.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace PlanSearchTests {
namespace {

namespace AI = Cindral::Dungeon::AI;
namespace E = Cindral::Dungeon::Entities;
namespace G = Cindral::Dungeon::Grids;
using Brasswick::Engine::LogType;

class PlanSearchMoveRangeTest : public PlanSearchFixture {
protected:
    void TearDown() override
    {
        barriers.Clear();
        PlanSearchFixture::TearDown();
    }

    AI::GetTargetsInRangeWithMoveSkill* SearchOf(BehaviourTree* tree)
    {
        return NodeNamed<AI::GetTargetsInRangeWithMoveSkill>(tree, "Search");
    }
    static std::vector<Cell> CandidateCells(const AI::GetTargetsWithMove& search)
    {
        std::vector<Cell> cells;
        for (const auto& info : search.GetSearchInfoList()) cells.push_back(CellOf(info.destination->node));
        return cells;
    }

    OneCellBarriers barriers;
};

// What: the walking range the search gives the unit, from its move skill and its attribute.
// Actions: run the search on a warrior without a move skill, then with attributes 4 and -2.
// Expected: 0, 4 and 0.
TEST_F(PlanSearchMoveRangeTest, MovementRangeComesFromTheMoveSkillAndTheAttribute)
{
    NodeControllable* unit = Searcher({5, 8}, 4.0f);
    ASSERT_NE(unit, nullptr);
    const auto move = unit->GetSkills().GetSkillMove();
    ASSERT_NE(move, nullptr);
    struct Row {
        const char* name;
        bool moveSkill;
        float attribute;
        float expected;
    };
    const std::vector<Row> rows{{"no move skill", false, 4.0f, 0.0f}, {"range 4", true, 4.0f, 4.0f},
                                {"range -2", true, -2.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.moveSkill && !unit->GetSkills().GetSkillMove()) {
            unit->GetSkills().Add(move);
            unit->GetSkills().Enable(move);
        }
        if (!row.moveSkill) unit->GetSkills().Remove(move);
        SetRange(*unit, row.attribute);
        BehaviourTree* tree = RunTree(*unit, "PlanSearchMoveRange");
        EXPECT_FLOAT_EQ(SearchOf(tree)->GetMovementRangeMax(), row.expected);
    }
}

// What: the move-range candidates: the flood's reported cells the unit may stand on, root first.
// Actions: a warrior of range 1 beside a ranger (an occupied cell) and a barrier; then range 0;
//          then range 2 with the way right open.
// Expected: the root and the free orthogonal cells in flood order; range 0 the root alone.
TEST_F(PlanSearchMoveRangeTest, CandidatesAreTheReachedCellsTheUnitMayStandOnRootFirst)
{
    NodeControllable* unit = Searcher({5, 8}, 1.0f);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(Place(Kind::Ranger, {6, 8}), nullptr);
    barriers.Close(*scene, At({5, 9}));
    ASSERT_FALSE(Cindral::Config::SearchNodeConstraints::CanGoOnGridNode(unit, At({5, 9})));

    struct Row {
        float range;
        std::set<Cell> expected;
    };
    const std::vector<Row> rows{{1.0f, {{5, 8}, {4, 8}, {5, 7}}}, {0.0f, {{5, 8}}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.range);
        SetRange(*unit, row.range);
        BehaviourTree* tree = RunTree(*unit, "PlanSearchMoveRange");
        const std::vector<Cell> cells = CandidateCells(*SearchOf(tree));
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), Cell(5, 8));
        EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()), row.expected);
        EXPECT_EQ(cells.size(), row.expected.size()) << "each cell once";

        // The same order as a flood of the unit's own, filtered the same way.
        G::BFSGridNode flood(At({5, 8}), 1, true);
        flood.returnStart = true;
        flood.distance = row.range;
        flood.AddConstraint(&G::BFSGridNodeUtils::ConstraintWalkable);
        flood.Calculate();
        std::vector<Cell> reference;
        for (const auto* data : flood.GetNodesData()) {
            if (Cindral::Config::SearchNodeConstraints::CanGoOnGridNode(unit, data->node)) reference.push_back(CellOf(data->node));
        }
        EXPECT_EQ(cells, reference);
        for (const auto& info : SearchOf(tree)->GetSearchInfoList()) {
            EXPECT_EQ(info.destination, info.LookAt);
            EXPECT_EQ(info.targetDestroyableInfo, nullptr);
            ASSERT_NE(info.path, nullptr);
        }
    }
}

// What: the standard plans: a plan per (candidate, target the skill reaches from that cell).
// Actions: a warrior of range 1 on (5, 8); Aldren on (11, 8) in reach of (6, 8) only, the
//          ranger on (5, 14) of (5, 9) only, a second commander on (5, 3) of all cells but (5, 9).
// Expected: the pairs in candidate then result order, each with the candidate's own path
//           (root first, seeker modifiers applied) and flood entry (walked distance).
TEST_F(PlanSearchMoveRangeTest, PlansPairEachCandidateCellWithEachTargetItReaches)
{
    NodeControllable* unit = Searcher({5, 8}, 1.0f);
    NodeControllable* aldren = Place(Kind::Aldren, {11, 8});
    NodeControllable* ranger = Place(Kind::Ranger, {5, 14});
    NodeControllable* near = Place(Kind::Aldren, {5, 3});
    ASSERT_TRUE(unit && aldren && ranger && near);

    TaskStatus status{};
    BehaviourTree* tree = RunTree(*unit, "PlanSearchMoveRange", &status);
    ASSERT_EQ(status, TaskStatus::Success);
    const auto* search = SearchOf(tree);
    const std::vector<Cell> candidates = CandidateCells(*search);
    ASSERT_EQ(candidates.size(), 5u);

    std::vector<std::pair<Cell, const E::INode*>> expected;
    for (const Cell& cell : candidates) {
        if (cell == Cell{6, 8}) expected.emplace_back(cell, aldren);
        if (cell == Cell{5, 9}) expected.emplace_back(cell, ranger);
        if (cell != Cell{5, 9}) expected.emplace_back(cell, near);
    }
    const std::vector<Plan> plans = PlansOf(tree);
    std::vector<std::pair<Cell, const E::INode*>> seen;
    for (const Plan& plan : plans) seen.emplace_back(DestinationOf(plan), TargetOf(plan));
    // Within one cell the search's result order decides; compare cell by cell as sets.
    ASSERT_EQ(seen.size(), expected.size());
    std::vector<Cell> seenCells, expectedCells;
    for (const auto& [cell, target] : seen) seenCells.push_back(cell);
    for (const auto& [cell, target] : expected) expectedCells.push_back(cell);
    EXPECT_EQ(seenCells, expectedCells);
    EXPECT_EQ(std::set(seen.begin(), seen.end()), std::set(expected.begin(), expected.end()));

    auto* movable = dynamic_cast<E::INodeMovable*>(unit);
    ASSERT_NE(movable, nullptr);
    for (const Plan& plan : plans) {
        SCOPED_TRACE(DestinationOf(plan).first * 100 + DestinationOf(plan).second);
        ASSERT_TRUE(plan->TargetInfos());
        EXPECT_EQ(plan->TargetInfos()->size(), 1u);
        const auto info = std::find_if(search->GetSearchInfoList().begin(), search->GetSearchInfoList().end(),
                                       [&](const SearchInfo& candidate) { return candidate.destination == plan->Destination(); });
        ASSERT_NE(info, search->GetSearchInfoList().end());
        EXPECT_EQ(plan->Path(), info->path);
        const std::vector<Cell> cells = CellsOf(*plan->Path());
        EXPECT_EQ(cells.front(), Cell(5, 8));
        EXPECT_EQ(cells.back(), DestinationOf(plan));
        EXPECT_EQ(cells.size(), DestinationOf(plan) == Cell(5, 8) ? 1u : 2u);
        EXPECT_FLOAT_EQ(plan->Destination()->totalDistance, DestinationOf(plan) == Cell(5, 8) ? 0.0f : 1.0f);
        // The points are the cells' after the unit's seeker worked on them.
        G::GridPath bare(plan->Destination().get(), nullptr);
        bare.UpdateStartAndEndPoint();
        bare.ApplyModifiers(movable->GetSeeker());
        ASSERT_TRUE(plan->Path()->GetVectorPath() && bare.GetVectorPath());
        EXPECT_EQ(*plan->Path()->GetVectorPath(), *bare.GetVectorPath());
    }
}

// What: a candidate's path: from the root cell along the flood, its points worked on by the
//       modifiers of the unit's seeker.
// Actions: a warrior of range 3 on (5, 8) given a seeker with a path simplifier; run.
// Expected: the candidate (8, 8) walks (5, 8) to (8, 8) cell by cell, 3 world units, with fewer
//           points than cells.
TEST_F(PlanSearchMoveRangeTest, APathRunsFromTheRootCellAndCarriesTheSeekersModifiers)
{
    NodeControllable* unit = Searcher({5, 8}, 3.0f);
    ASSERT_NE(unit, nullptr);
    // The content's warrior model has no seeker: one with a simplifier, found again by the unit.
    unit->GetGameObject()->AddComponent<G::SimplifierModifier>();
    unit->GetGameObject()->AddComponent<Brasswick::Engine::Seeker>();
    unit->Prepare();
    ASSERT_NE(dynamic_cast<E::INodeMovable&>(*unit).GetSeeker(), nullptr);
    BehaviourTree* tree = RunTree(*unit, "PlanSearchMoveRange");
    const auto& infos = SearchOf(tree)->GetSearchInfoList();
    const auto straight = std::find_if(infos.begin(), infos.end(),
                                       [](const SearchInfo& info) { return CellOf(info.destination->node) == Cell(8, 8); });
    ASSERT_NE(straight, infos.end());
    ASSERT_NE(straight->path, nullptr);
    EXPECT_EQ(CellsOf(*straight->path), (std::vector<Cell>{{5, 8}, {6, 8}, {7, 8}, {8, 8}}));
    EXPECT_FLOAT_EQ(straight->destination->totalDistance, 3.0f);
    ASSERT_NE(straight->path->GetVectorPath(), nullptr);
    EXPECT_LT(straight->path->GetVectorPath()->size(), 4u);
    EXPECT_EQ(straight->path->GetVectorPath()->front(), At({5, 8})->Position());
}

// What: a run's start and its answer: the skill by tag, the lists emptied, the plans published,
//       Success or Failure in the update that starts the node, no trace in the log.
// Actions: run with a target in reach; move the target out of reach and run again; run a
//          warrior without the tagged skill; run on a unit taken off its cell.
// Expected: Success with the node's plans in the variable; then Failure with both lists empty;
//           Failure without the skill and without a cell; never Running; nothing logged.
TEST_F(PlanSearchMoveRangeTest, EachRunStartsAfreshAndAnswersInItsFirstUpdate)
{
    NodeControllable* unit = Searcher({5, 8}, 2.0f);
    NodeControllable* aldren = Place(Kind::Aldren, {8, 8});
    ASSERT_TRUE(unit && aldren);

    BehaviourTree* tree = GiveTree(*unit, "PlanSearchMoveRange");
    auto* search = SearchOf(tree);
    tree->EnableBehaviour();
    Tick();
    EXPECT_EQ(search->Status(), TaskStatus::Success);
    EXPECT_EQ(search->GetSkill(), unit->GetSkills().Get(Cindral::Dungeon::Data::SkillBehaviourTag::TAG::NERROW_BLASTER));
    const std::vector<Plan> first = PlansOf(tree);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, search->GetTargetActionList());

    Move(*aldren, {19, 0});
    tree->EnableBehaviour();
    Tick();
    EXPECT_EQ(search->Status(), TaskStatus::Failure);
    EXPECT_TRUE(PlansOf(tree).empty());
    EXPECT_TRUE(search->GetTargetActionList().empty());

    Move(*aldren, {8, 8});
    NodeControllable* bare = Place(Kind::Warrior, {5, 12});
    ASSERT_NE(bare, nullptr);
    BehaviourTree* other = GiveTree(*bare, "PlanSearchMoveRange");
    Variable<AI::SharedListTargetAction>(other, "Plans")->SetValue(first);
    other->EnableBehaviour();
    Tick();
    EXPECT_EQ(NodeNamed<AI::GetTargetsInRangeWithMoveSkill>(other, "Search")->Status(), TaskStatus::Failure)
        << "no skill of the tag";
    EXPECT_TRUE(PlansOf(other).empty()) << "an earlier plan does not survive the start";

    unit->SetGridNode(nullptr);
    tree->EnableBehaviour();
    Tick();
    EXPECT_EQ(search->Status(), TaskStatus::Failure) << "no cell";

    for (const char* trace : {"TargetActions", "SearchInfos", "Node: ", "INodeControllable"}) {
        EXPECT_EQ(log.Count(LogType::Log, {trace}) + log.Count(LogType::Warning, {trace}), 0) << trace;
    }
}

// What: the taunt filter on a search's plans.
// Actions: plans on two commanders plus a pure move and a collectable plan; run without a
//          forced target, forced on the first, then forced on one nobody can reach.
// Expected: unchanged; the first's plans with the move and the collectable; Failure when
//           only the forced-out plans were there.
TEST_F(PlanSearchMoveRangeTest, ATauntedUnitKeepsPlansOnItsForcedTargetAndPlansWithoutOne)
{
    NodeControllable* unit = Searcher({5, 8}, 1.0f);
    NodeControllable* first = Place(Kind::Aldren, {8, 8});
    NodeControllable* second = Place(Kind::Ranger, {5, 11});
    NodeControllable* far = Place(Kind::Aldren, {19, 0});
    ASSERT_TRUE(unit && first && second && far);
    auto* buffable = dynamic_cast<E::INodeBuffable*>(unit);
    ASSERT_NE(buffable, nullptr);

    auto count = [](const std::vector<Plan>& plans, const E::INode* target) {
        return std::count_if(plans.begin(), plans.end(), [&](const Plan& plan) { return TargetOf(plan) == target; });
    };
    BehaviourTree* tree = RunTree(*unit, "PlanSearchExtraPlans");
    const std::vector<Plan> free = PlansOf(tree);
    const auto onFirst = count(free, first);
    ASSERT_GT(onFirst, 0);
    ASSERT_GT(count(free, second), 0);
    EXPECT_EQ(count(free, nullptr), 2) << "the move and the collectable plan";

    struct Row {
        const char* name;
        NodeControllable* forced;
        TaskStatus status;
        std::size_t plans;
    };
    const std::vector<Row> rows{{"forced on the first", first, TaskStatus::Success, static_cast<std::size_t>(onFirst) + 2},
                                {"none", nullptr, TaskStatus::Success, free.size()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        buffable->GetBuffs() = Cindral::Dungeon::Data::BuffContainer();
        if (row.forced) {
            auto link = std::make_shared<Cindral::Dungeon::Data::BuffAggroTarget>();
            link->SetTarget(dynamic_cast<E::INodeDestroyable*>(row.forced));
            buffable->GetBuffs().Add(link);
            ASSERT_EQ(Cindral::Config::SearchINodeSkillableConstraints::GetAggroTarget(unit),
                      dynamic_cast<E::INodeDestroyable*>(row.forced));
        }
        TaskStatus status{};
        BehaviourTree* run = RunTree(*unit, "PlanSearchExtraPlans", &status);
        EXPECT_EQ(status, row.status);
        const std::vector<Plan> plans = PlansOf(run);
        EXPECT_EQ(plans.size(), row.plans);
        if (row.forced) {
            EXPECT_EQ(count(plans, row.forced) + count(plans, nullptr), static_cast<long>(plans.size()));
        }
    }

    // Forced on a commander out of every cell's reach: nothing but foreign plans on the
    // move-range search, so it fails.
    buffable->GetBuffs() = Cindral::Dungeon::Data::BuffContainer();
    auto link = std::make_shared<Cindral::Dungeon::Data::BuffAggroTarget>();
    link->SetTarget(dynamic_cast<E::INodeDestroyable*>(far));
    buffable->GetBuffs().Add(link);
    TaskStatus status{};
    BehaviourTree* run = RunTree(*unit, "PlanSearchMoveRange", &status);
    EXPECT_EQ(status, TaskStatus::Failure);
    EXPECT_TRUE(PlansOf(run).empty());
}

} // namespace
} // namespace PlanSearchTests
