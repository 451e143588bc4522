#include "AiRoomFixture.h"

#include "entities/UnitStandIn.h"

#include "ai/SelectTarget.h"
#include "ai/SharedListTargetAction.h"
#include "ai/SharedTargetAction.h"
#include "entities/EntityLife.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeData.h"
#include "entities/NodeMitesTrap.h"
#include "grid/BFSData.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetNodeMitesTrapInfo.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "framework/rendering/NodeRenderer3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

namespace AI = Cindral::Dungeon::AI;
namespace E = Cindral::Dungeon::Entities;
namespace G = Cindral::Dungeon::Grids;
using Plan = std::shared_ptr<G::TargetAction>;
using Plans = std::vector<Plan>;

// A store of tactical points placed by hand, holding `points`.
class Store : public Brasswick::Engine::Component,
              public EntityTests::UnitStandIn,
              public virtual E::INodeTacticalPointCollectable {
public:
    int points = 0;

    bool GetActive() const override { return true; }
    void SetActive(bool) override {}
    void Reset() override {}
    bool CanBeCollected() const override { return true; }
    void Collect(int) override {}
    void Refill(int) override {}
    int GetTacticalPoint() const override { return points; }
    int GetTacticalPointMax() const override { return points; }
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override { return {}; }
    bool IsProps() const override { return true; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }
};

// The unit W on (5, 5) and, on the line x = 5, the commander A on (5, 9), the rangers R1 on
// (5, 0) and R2 on (5, 12): A is 4 away, R1 5 and R2 7. Health A 10, R1 6, R2 10; armour
// (energetic + physical) A 3 + 2, R1 5 + 0, R2 0.
class SelectTargetTest : public AiRoomFixture {
protected:
    void SetUp() override
    {
        AiRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Place(Kind::Warrior, {5, 5});
        a = Place(Kind::Aldren, {5, 9});
        r1 = Place(Kind::Ranger, {5, 0});
        r2 = Place(Kind::Ranger, {5, 12});
        ASSERT_TRUE(unit && a && r1 && r2);
        SetLife(*a, 10, 3, 2);
        SetLife(*r1, 6, 5, 0);
        SetLife(*r2, 10, 0, 0);
    }

    static void SetLife(NodeControllable& target, int health, int energetic, int physical)
    {
        E::EntityLife* life = target.GetLife();
        ASSERT_NE(life, nullptr);
        life->hp = health;
        life->armorEnergetic = energetic;
        life->armorPhysical = physical;
    }

    // A plan on the targets (one result each), without a move.
    Plan On(std::initializer_list<NodeControllable*> targets) const
    {
        G::TargetAction::DestroyableInfos infos;
        for (NodeControllable* target : targets) infos.push_back(std::make_shared<G::TargetDestroyableInfo>(unit, target));
        return std::make_shared<G::TargetAction>(nullptr, std::move(infos));
    }
    Plan On(NodeControllable* target) const { return On({target}); }
    // A plan on the target after a walk of `walked` to the cell.
    Plan MoveOn(NodeControllable* target, Cell destination, float walked = 0.0f) const
    {
        Plan plan = target ? On(target) : std::make_shared<G::TargetAction>();
        auto entry = std::make_shared<G::BFSData<GridNode>>(At(destination));
        entry->totalDistance = walked;
        plan->AddMove(nullptr, entry);
        return plan;
    }

    struct Outcome {
        TaskStatus status;
        Plan stored;
        Plan own;
    };
    // Runs the select tree of that name on the unit over the plans, an earlier choice `held`
    // in its result variable.
    Outcome Select(const std::string& tree, const Plans& plans, const Plan& held = nullptr)
    {
        BehaviourTree* behaviour = GiveTree(*unit, tree);
        Variable<AI::SharedListTargetAction>(behaviour, "Plans")->SetValue(plans);
        auto selected = Variable<AI::SharedTargetAction>(behaviour, "Selected");
        selected->SetValue(held);
        const TaskStatus status = RunToEnd(behaviour);
        auto* node = NodeNamed<AI::SelectTarget>(behaviour, "Select");
        return {status, selected->Value(), node ? node->GetTargetActionSelected() : nullptr};
    }

    E::NodeMitesTrap* Trap(Cell cell)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("Trap");
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        auto* trap = object->AddComponent<E::NodeMitesTrap>();
        trap->Data(std::make_shared<E::NodeData>());
        ContentUnits::Place(*trap, At(cell));
        return trap;
    }
    Plan OnTrap(E::NodeMitesTrap* trap) const
    {
        return std::make_shared<G::TargetAction>(std::make_shared<G::TargetNodeMitesTrapInfo>(unit, trap));
    }
    Store* MakeStore(int points)
    {
        auto* store = scene->CreateGameObject("Store")->AddComponent<Store>();
        store->points = points;
        return store;
    }
    static Plan OnStore(Store* store)
    {
        return std::make_shared<G::TargetAction>(
            nullptr, std::make_shared<G::TargetTacticalPointCollectableInfo>(nullptr, store, std::vector<glm::vec3>{}));
    }

    NodeControllable* unit = nullptr;
    NodeControllable* a = nullptr;
    NodeControllable* r1 = nullptr;
    NodeControllable* r2 = nullptr;
};

// What: each select criterion, its value, which of equal values wins, and what it skips.
// Actions: run the select tree on W over a list built for the row (an earlier choice held where given).
// Expected: Success with the row's plan stored and kept as the node's choice, or Failure storing nothing.
TEST_F(SelectTargetTest, EachCriterionChoosesItsPlan)
{
    struct Row {
        std::string tree;
        Plans plans;
        int expected; // -1: nothing chosen
        Plan held = nullptr;
    };
    const Plan onA = On(a);
    const Plan onR2 = On(r2);
    E::NodeMitesTrap* nearTrap = Trap({7, 5});
    E::NodeMitesTrap* farTrap = Trap({13, 5});
    Store* poor = MakeStore(1);
    Store* rich = MakeStore(3);
    const Plan noResults = std::make_shared<G::TargetAction>(nullptr, G::TargetAction::DestroyableInfos{});

    const std::vector<Row> rows{
        // Two plans on A at one distance: the later.
        {"SelectClosestTarget", {On(a), On(r2), On(a)}, 2},
        {"SelectClosestTarget", {OnTrap(farTrap), OnTrap(nearTrap), On(r1)}, 1},
        {"SelectFurthestTarget", {On(r2), On(a), On(r2)}, 2},
        {"SelectClosestTargetWithMove", {MoveOn(a, {5, 7}, 3.0f), On(r1), MoveOn(r1, {5, 3}, 2.0f), MoveOn(r2, {6, 5}, 2.0f)}, 3},
        {"SelectClosestTargetWithMove", {On(a), On(r1)}, -1},
        {"SelectHighestLifeTarget", {On(a), On(r1), On(r2)}, 2},
        {"SelectLowestLifeTarget", {On(r1), On(a), On(r1)}, 2},
        {"SelectMostArmorTarget", {On(a), On(r1), On(r2)}, 1},
        // One result each: the first; more results beat it; no result is no candidate.
        {"SelectMaxTarget", {On(a), On(r1)}, 0},
        {"SelectMaxTarget", {On(a), On({r1, r2}), On({a, r2})}, 1},
        {"SelectMaxTarget", {noResults, OnStore(rich)}, -1},
        {"SelectRandomTarget", {On(r2)}, 0},
        {"SelectBestCollectableTarget", {OnStore(poor), OnStore(rich), OnStore(rich), On(a)}, 1},
        {"SelectClosestMiteTrap", {OnTrap(farTrap), OnTrap(nearTrap), On(a)}, 1},
        // Centroid of [R1, R1, R1, A, R2] at z = 4.2: R2 is farthest (once per target it would be R1).
        {"SelectLoneliestTarget", {On(r1), On(r1), On(r1), On(a), On(r2)}, 4},
        {"SelectLoneliestTargetFromAll", {On(r1), On(r1), On(r1), On(a), On(r2)}, 4},
        {"SelectSafestTarget", {MoveOn(a, {6, 5}), MoveOn(a, {15, 5}), On(r1)}, 1, onA},
        {"SelectSafestTarget", {MoveOn(a, {6, 5}), MoveOn(a, {15, 5})}, -1},
        {"SelectUnitTarget", {On(a), On(r2), On(r2)}, 1, onR2},
        {"SelectUnitTarget", {On(a), On(r2)}, -1, On(r1)},
        {"SelectUnitTarget", {On(a), On(r2)}, -1},
        // Of the plans on A, the destination nearest W: (6, 5) is 1 away, (5, 8) 3.
        {"SelectClosestToTarget", {MoveOn(r2, {5, 6}), MoveOn(a, {5, 8}), MoveOn(a, {6, 5}), On(a)}, 2, onA},
        {"SelectClosestToTarget", {MoveOn(a, {6, 5})}, -1},
        // A within 5 of W: the destination farthest from A, the first of equals.
        {"SelectEscapeForgewrightTarget", {MoveOn(r1, {5, 6}), MoveOn(r1, {5, 2}), MoveOn(r2, {5, 2}), On(r1)}, 1},
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.tree + " row " + std::to_string(index));
        const Outcome outcome = Select(row.tree, row.plans, row.held);
        if (row.expected < 0) {
            EXPECT_EQ(outcome.status, TaskStatus::Failure);
            EXPECT_EQ(outcome.stored, row.held) << "a failing select stores nothing";
            EXPECT_EQ(outcome.own, nullptr);
        } else {
            EXPECT_EQ(outcome.status, TaskStatus::Success);
            EXPECT_EQ(outcome.stored, row.plans[static_cast<std::size_t>(row.expected)]);
            EXPECT_EQ(outcome.own, outcome.stored);
        }
    }
}

// What: a select node's own choice is cleared at every evaluation.
// Actions: run one SelectMaxTarget instance on a plan with a result, then on plans without one.
// Expected: Success storing the plan, then Failure with the node's choice empty and nothing stored again.
TEST_F(SelectTargetTest, AChoiceFromAnEarlierRunIsNeverStoredAgain)
{
    BehaviourTree* tree = GiveTree(*unit, "SelectMaxTarget");
    auto plans = Variable<AI::SharedListTargetAction>(tree, "Plans");
    auto selected = Variable<AI::SharedTargetAction>(tree, "Selected");
    auto* node = NodeNamed<AI::SelectTarget>(tree, "Select");
    ASSERT_TRUE(plans && selected && node);
    const Plan first = On(a);
    plans->SetValue({first});
    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    EXPECT_EQ(selected->Value(), first);

    plans->SetValue({std::make_shared<G::TargetAction>(nullptr, G::TargetAction::DestroyableInfos{})});
    selected->SetValue(nullptr);
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);
    EXPECT_EQ(node->GetTargetActionSelected(), nullptr);
    EXPECT_EQ(selected->Value(), nullptr);

    plans->SetValue({});
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure) << "an empty list";
}

// What: the flight from commanders measures from W's centre to the commander's position.
// Actions: put A's position exactly 5.0, then 5.01, from W's centre; run the escape selector.
// Expected: 5.0 chooses the destination farthest from A; 5.01 fails.
TEST_F(SelectTargetTest, EscapeWorksUpToItsRangeFromTheCommandersPosition)
{
    const glm::vec3 centre = unit->GetCenterPosition();
    const Plans plans{MoveOn(r1, {5, 6}), MoveOn(r1, {4, 5})};
    struct Row {
        float away;
        TaskStatus status;
    };
    for (const Row& row : {Row{5.0f, TaskStatus::Success}, Row{5.01f, TaskStatus::Failure}}) {
        SCOPED_TRACE(row.away);
        a->SetPosition(centre + glm::vec3(0.0f, 0.0f, row.away));
        const Outcome outcome = Select("SelectEscapeForgewrightTarget", plans);
        EXPECT_EQ(outcome.status, row.status);
        if (row.status == TaskStatus::Success) {
            EXPECT_EQ(outcome.stored, plans[1]);
        }
    }
}

// What: the two-pass selectors: a target first, then a destination among that target's moves.
// Actions: run each over plans on W's enemies and on a 2 x 2 enemy T whose cells are (10..11, 10..11).
// Expected: the row's plan; MaxMoveRange measures to T's nearest cell: (10, 14) is 3 from it, (13, 13)
// 2.83 (to T's anchor cell, or its farthest one, (13, 13) would win).
TEST_F(SelectTargetTest, TwoPassSelectorsChooseATargetThenAMoveOnIt)
{
    namespace EN = Cindral::Dungeon::Entities;
    auto* t = dynamic_cast<NodeControllable*>(units.Spawn<EN::VexilWarrior>(
        *app, content.Named<EN::VexilWarriorDataBase>("Vexil Warrior Broad"), "T", At({10, 10}), cindral));
    ASSERT_NE(t, nullptr);
    t->Record().isActive = true;
    t->RefreshSearch();
    const std::vector<GridNode*> cells = t->GetGridNodes();
    ASSERT_EQ(cells.size(), 4u);
    for (const Cell& cell : {Cell{10, 10}, Cell{11, 10}, Cell{10, 11}, Cell{11, 11}}) {
        EXPECT_NE(std::find(cells.begin(), cells.end(), At(cell)), cells.end()) << cell.first << "," << cell.second;
    }
    SetLife(*t, 1, 0, 0);

    struct Row {
        std::string tree;
        Plans plans;
        int expected;
    };
    const std::vector<Row> rows{
        // Nearest target A; of A's moves the one nearest W; R2's nearer move is not A's.
        {"SelectClosestTargetAndClosestMove", {MoveOn(r2, {5, 6}), MoveOn(a, {5, 11}), MoveOn(a, {5, 8}), On(a)}, 2},
        {"SelectFurthestTargetAndClosestMove", {MoveOn(r2, {5, 13}), MoveOn(r2, {5, 10}), MoveOn(a, {5, 6})}, 1},
        // No move on the target: the target's own plan (the later of A's).
        {"SelectClosestTargetAndClosestMove", {On(r2), On(a), On(a)}, 2},
        {"SelectClosestTargetMaxMoveRange", {MoveOn(a, {5, 10}), MoveOn(a, {5, 1}), MoveOn(r2, {0, 19})}, 1},
        {"SelectFurthestTargetMaxMoveRange", {MoveOn(t, {13, 13}), MoveOn(t, {10, 14}), MoveOn(a, {0, 19}), On(t)}, 1},
        {"SelectLowestLifeTargetMaxMoveRange", {MoveOn(t, {10, 14}), MoveOn(t, {13, 13}), MoveOn(a, {0, 19})}, 0},
        // A and R2 tie on health: R2, the later; of its moves (5, 14) is 2 from it, (5, 13) 1.
        {"SelectHighestLifeTargetMaxMoveRange", {MoveOn(a, {0, 0}), MoveOn(t, {13, 13}), MoveOn(r2, {5, 14}), MoveOn(r2, {5, 13})}, 2},
        // Only the target is remembered: without a move on it nothing is chosen.
        {"SelectHighestLifeTargetMaxMoveRange", {On(a), On(r2)}, -1},
        {"SelectLowestLifeTargetMaxMoveRange", {On(t), MoveOn(a, {0, 19})}, -1},
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.tree + " row " + std::to_string(index));
        const Outcome outcome = Select(row.tree, row.plans);
        if (row.expected < 0) {
            EXPECT_EQ(outcome.status, TaskStatus::Failure);
            EXPECT_EQ(outcome.stored, nullptr);
        } else {
            EXPECT_EQ(outcome.status, TaskStatus::Success);
            EXPECT_EQ(outcome.stored, row.plans[static_cast<std::size_t>(row.expected)]);
        }
    }
}

// What: the most-impact selectors: one search of the skill from each destination, then the spread.
// Actions: give W a rally (allies within 2) and a blaster (enemies within 5); run both selectors.
// Expected: more found wins; among equals the rally takes the tightest group (the later of equal
// ones), the blaster the destination farthest out from the enemy units; no skill fails.
TEST_F(SelectTargetTest, MostImpactSelectorsCountWhatTheSkillReachesFromEachDestination)
{
    ASSERT_TRUE(Place(Kind::Warrior, {12, 2}) && Place(Kind::Warrior, {13, 2}));
    const auto nowhere = [this](Cell cell) { return MoveOn(nullptr, cell); };

    EXPECT_EQ(Select("SelectSkillMostImpactTargetWithMove", {nowhere({12, 3})}).status, TaskStatus::Failure)
        << "W has no rally yet";
    ASSERT_TRUE(Give(*unit, "Test Ai Rally"));
    ASSERT_TRUE(Give(*unit, "Test Ai Salvo"));

    struct Row {
        std::string tree;
        Plans plans;
        int expected;
    };
    const std::vector<Row> rows{
        // (12, 2) finds both allies within 1, (12, 3) both within 1.41, (14, 3) one.
        {"SelectSkillMostImpactTargetWithMove", {nowhere({14, 3}), nowhere({12, 2}), nowhere({12, 3})}, 1},
        {"SelectSkillMostImpactTargetWithMove", {nowhere({12, 2}), nowhere({12, 3}), nowhere({12, 2}), On(a)}, 2},
        // (4, 2) reaches R1 only; (6, 10) and (4, 11) reach A and R2, (4, 11) 11.05 from R1, (6, 10) 10.05.
        {"SelectSkillMostImpactSafestTargetWithMove", {MoveOn(r1, {4, 2}), MoveOn(a, {4, 11}), MoveOn(a, {6, 10})}, 1},
        {"SelectSkillMostImpactSafestTargetWithMove", {MoveOn(r1, {4, 2}), MoveOn(a, {6, 10}), MoveOn(a, {4, 11})}, 2},
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.tree + " row " + std::to_string(index));
        const Outcome outcome = Select(row.tree, row.plans);
        EXPECT_EQ(outcome.status, TaskStatus::Success);
        EXPECT_EQ(outcome.stored, row.plans[static_cast<std::size_t>(row.expected)]);
    }
}

} // namespace
