// The swarm's trap searches (under it, next to a reachable cell, the nearest reached cell to each
// trap) and the refill action that carries a trap plan out.

#include "PlanSearchFixture.h"

#include "ai/SharedTargetAction.h"
#include "entities/MitesTrap.h"
#include "entities/MitesTrapDataBase.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "grid/TargetNodeMitesTrapInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace PlanSearchTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace G = Cindral::Dungeon::Grids;
using Brasswick::Engine::TaskStatus;

class PlanSearchMitesTrapTest : public PlanSearchFixture {
protected:
    // A swarm trap of the content set on the cell, of the enemy side, in the registry.
    E::NodeMitesTrap* Trap(Cell cell)
    {
        const std::string name = "Trap " + std::to_string(cell.first) + "," + std::to_string(cell.second);
        auto* trap = units.Spawn<E::MitesTrap>(*app, content.Named<E::MitesTrapDataBase>("MitesTrap_Default"), name, At(cell), vexil);
        EXPECT_NE(trap, nullptr) << name;
        return trap;
    }
    // A swarm of the content set on the cell with the test move skill and movement range `range`.
    NodeControllable* Swarm(Cell cell, float range)
    {
        NodeControllable* unit = Place(Kind::Mite, cell);
        if (!unit) return nullptr;
        if (!unit->GetSkills().GetSkillMove()) EXPECT_NE(Give(*unit, "Test Ai Move"), nullptr);
        SetRange(*unit, range);
        return unit;
    }
    std::vector<Plan> Search(NodeControllable& unit, const std::string& tree, TaskStatus* status = nullptr)
    {
        BehaviourTree* run = GiveTree(unit, tree);
        const TaskStatus result = RunToEnd(run);
        if (status) *status = result;
        return PlansOf(run);
    }
    static const E::NodeMitesTrap* TrapOf(const Plan& plan)
    {
        const auto info = plan ? plan->TargetNodeMitesTrapInfo() : nullptr;
        return info ? info->GetTarget() : nullptr;
    }
};

// What: the three trap searches over one room.
// Actions: a swarm on (5, 5) standing on a trap, with traps at (7, 6) and (12, 12); movement
//          range 3; the search under it while the swarm is active, then while it is not; then a
//          second swarm run straight after.
// Expected: a trap a living active swarm stands on is nobody's, its own swarm's neither; under it
//           (range 0.5) only that trap once it is free, not the one two cells off; with moves
//           every reachable cell within 1.5 of a free trap gives a plan, diagonals too, one trap in
//           many plans, each plan moving to its cell; the nearest-cell search one plan per free
//           trap, each ending at the reached cell nearest the trap with the path cut back to the
//           range; the second swarm sees only its own.
TEST_F(PlanSearchMitesTrapTest, TheThreeSearchesFindTheTrapsTheirWay)
{
    E::NodeMitesTrap* own = Trap({5, 5});
    E::NodeMitesTrap* near = Trap({7, 6});
    E::NodeMitesTrap* far = Trap({12, 12});
    NodeControllable* swarm = Swarm({5, 5}, 3.0f);
    ASSERT_TRUE(own && near && far && swarm);

    TaskStatus status{};
    EXPECT_TRUE(Search(*swarm, "SearchMitesTrap", &status).empty());
    EXPECT_EQ(status, TaskStatus::Failure) << "the swarm on it holds it";
    swarm->SetActive(false);
    const auto under = Search(*swarm, "SearchMitesTrap", &status);
    swarm->SetActive(true);
    EXPECT_EQ(status, TaskStatus::Success);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(TrapOf(under[0]), own) << "only the trap under it";
    EXPECT_FALSE(under[0]->Path() || under[0]->Destination()) << "no move";

    const auto withMove = Search(*swarm, "SearchMitesTrapWithMove", &status);
    EXPECT_EQ(status, TaskStatus::Success);
    std::map<const E::NodeMitesTrap*, std::set<Cell>> from;
    for (const Plan& plan : withMove) {
        ASSERT_TRUE(plan->Path() && plan->Destination());
        const Cell cell = DestinationOf(plan);
        const GridNode* trapCell = TrapOf(plan)->GetGridNode();
        EXPECT_LE(std::max(std::abs(cell.first - trapCell->x), std::abs(cell.second - trapCell->z)), 1)
            << "a trap within 1.5 of the plan's cell";
        EXPECT_TRUE(from[TrapOf(plan)].insert(cell).second) << "one plan per cell and trap";
    }
    EXPECT_EQ(from.count(far), 0u) << "beyond reach";
    EXPECT_TRUE(from[near].count({6, 5}) && from[near].count({6, 7})) << "diagonal neighbours see it too";
    EXPECT_GT(from[near].size(), 3u) << "one trap in many plans";
    EXPECT_EQ(from.count(own), 0u) << "held by the swarm";

    const auto nearest = Search(*swarm, "SearchMitesTrapWithMoveNone", &status);
    EXPECT_EQ(status, TaskStatus::Success);
    std::map<const E::NodeMitesTrap*, Plan> byTrap;
    for (const Plan& plan : nearest) EXPECT_TRUE(byTrap.emplace(TrapOf(plan), plan).second) << "one plan per trap";
    ASSERT_EQ(byTrap.size(), 2u);
    EXPECT_EQ(DestinationOf(byTrap[near]), (Cell{7, 6})) << "the trap's own cell is reached";
    EXPECT_EQ(PathEndOf(byTrap[near]), (Cell{7, 6})) << "within reach: the whole way";
    EXPECT_EQ(DestinationOf(byTrap[far]), (Cell{12, 12}));
    ASSERT_TRUE(byTrap[far]->Path());
    EXPECT_LE(byTrap[far]->Path()->GetDistance(), 3.0f + 1e-3f) << "cut back to this turn's reach";
    EXPECT_NE(PathEndOf(byTrap[far]), (Cell{5, 5})) << "it still gets under way";

    // Another swarm right after: the plans of the first never reach it.
    NodeControllable* other = Swarm({15, 2}, 1.0f);
    ASSERT_NE(other, nullptr);
    const auto second = Search(*other, "SearchMitesTrap", &status);
    EXPECT_EQ(status, TaskStatus::Failure) << "no trap under it";
    EXPECT_TRUE(second.empty());
}

// What: the cut-back when not even one step is within reach, and the searches with nothing to find.
// Actions: a swarm that cannot walk (range 0) with a trap four cells away; then the trap gone.
// Expected: the nearest-cell plan stops one step from the swarm; with no trap every search fails.
TEST_F(PlanSearchMitesTrapTest, OneStepWhenNothingIsInReachAndFailureWithoutTraps)
{
    E::NodeMitesTrap* trap = Trap({9, 3});
    NodeControllable* swarm = Swarm({5, 3}, 0.0f);
    ASSERT_TRUE(trap && swarm);
    TaskStatus status{};
    const auto plans = Search(*swarm, "SearchMitesTrapWithMoveNone", &status);
    EXPECT_EQ(status, TaskStatus::Success);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(DestinationOf(plans[0]), (Cell{9, 3}));
    ASSERT_TRUE(plans[0]->Path());
    const auto cells = CellsOf(*plans[0]->Path());
    ASSERT_FALSE(cells.empty());
    const Cell last = cells.back();
    EXPECT_EQ(std::max(std::abs(last.first - 5), std::abs(last.second - 3)), 1) << "one step from the swarm";

    trap->GetGameObject()->SetActive(false);
    Brasswick::Engine::GameObject::DestroyImmediate(trap->GetGameObject());
    for (const char* tree : {"SearchMitesTrap", "SearchMitesTrapWithMove", "SearchMitesTrapWithMoveNone"}) {
        SCOPED_TRACE(tree);
        EXPECT_TRUE(Search(*swarm, tree, &status).empty());
        EXPECT_EQ(status, TaskStatus::Failure);
    }
}

// What: the refill action's pre-checks and the count it asks the trap for.
// Actions: the action run by a warrior, by a swarm with a plan without a trap, by a swarm of four
//          and by a swarm of none standing on the trap of its plan.
// Expected: Failure for the warrior and the plan without a trap, the trap left shut; the full
//           swarm's run succeeds and adds nothing; the empty swarm comes back to four members.
TEST_F(PlanSearchMitesTrapTest, TheRefillActionAsksForWhatTheSwarmLacks)
{
    E::NodeMitesTrap* trap = Trap({4, 4});
    NodeControllable* warrior = Searcher({8, 8}, 1.0f);
    ASSERT_TRUE(trap && warrior);
    const auto trapPlan = std::make_shared<G::TargetAction>(std::make_shared<G::TargetNodeMitesTrapInfo>(warrior, trap));
    auto run = [&](NodeControllable& unit, const Plan& plan) {
        BehaviourTree* tree = GiveTree(unit, "ActionMitesReinforcement");
        Variable<Cindral::Dungeon::AI::SharedTargetAction>(tree, "Selected")->SetValue(plan);
        return RunToEnd(tree);
    };
    EXPECT_EQ(run(*warrior, trapPlan), TaskStatus::Failure) << "not a swarm";

    NodeControllable* swarm = Swarm({4, 4}, 3.0f);
    ASSERT_NE(swarm, nullptr);
    auto* mites = dynamic_cast<E::NodeMites*>(swarm);
    ASSERT_NE(mites, nullptr);
    const int before = mites->GetMitesCount();
    const auto noTrap = std::make_shared<G::TargetAction>();
    EXPECT_EQ(run(*swarm, noTrap), TaskStatus::Failure) << "a plan without a trap";
    EXPECT_EQ(mites->GetMitesCount(), before);

    EXPECT_EQ(run(*swarm, trapPlan), TaskStatus::Success);
    EXPECT_EQ(mites->GetMitesCount(), 4) << "filled up to four";
    EXPECT_EQ(run(*swarm, trapPlan), TaskStatus::Success);
    EXPECT_EQ(mites->GetMitesCount(), 4) << "a full swarm asks for none";
}

} // namespace
} // namespace PlanSearchTests
