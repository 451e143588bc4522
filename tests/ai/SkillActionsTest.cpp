#include "ActionNodesFixture.h"

#include "data/BuffDisarm.h"
#include "data/BuffContainer.h"
#include "data/BuffImmobilize.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/UnitStandIn.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "platform/core/LogType.h"
#include "blackbox/BlackboxManager.h"
#include "tasks/attacks/TaskSkillKyrathiAxeAreaDmgMeleeExecute.h"
#include "tasks/attacks/TaskSkillPyrelanceExecute.h"
#include "tasks/attacks/TaskSkillTalvicFlamerExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

namespace D = Cindral::Dungeon::Data;
namespace E = Cindral::Dungeon::Entities;
namespace G = Cindral::Dungeon::Grids;

constexpr auto R = Brasswick::Engine::TaskStatus::Running;
constexpr auto S = Brasswick::Engine::TaskStatus::Success;
constexpr auto F = Brasswick::Engine::TaskStatus::Failure;

// A cognition source placed by hand.
class Source : public Brasswick::Engine::Component,
               public EntityTests::UnitStandIn,
               public virtual E::INodeTacticalPointCollectable {
public:
    bool GetActive() const override { return true; }
    void SetActive(bool) override {}
    void Reset() override {}
    bool CanBeCollected() const override { return true; }
    void Collect(int) override {}
    void Refill(int) override {}
    int GetTacticalPoint() const override { return 3; }
    int GetTacticalPointMax() const override { return 3; }
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override { return {}; }
    bool IsProps() const override { return true; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }
};

namespace SkillActionsTests {

// The attack execution running when the first attack gets past its checks.
struct RunningAttack {
    using Attack = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute;
    RunningAttack() { Attack::OnAttack.Add({this, &RunningAttack::Heard}); }
    ~RunningAttack() { Attack::OnAttack.Remove({this, &RunningAttack::Heard}); }
    RunningAttack(const RunningAttack&) = delete;
    RunningAttack& operator=(const RunningAttack&) = delete;
    void Heard(E::INodeSkillable*, D::ISkill*, G::TargetDestroyableInfo*, Attack::VessantType)
    {
        if (!task) task = Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask();
    }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task;
};

} // namespace SkillActionsTests

std::string PointText(const glm::vec3& point)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", point.x, point.y, point.z);
    return text;
}

// An enemy warrior W on (5, 5), the commander A on (5, 8), 3 cells up.
class SkillActionsTest : public ActionNodesFixture {
protected:
    void SetUp() override
    {
        ActionNodesFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Place(Kind::Warrior, {5, 5});
        aldren = Place(Kind::Aldren, {5, 8});
        ASSERT_TRUE(unit && aldren);
    }

    std::shared_ptr<D::ISkill> Skill(D::SkillBehaviourTag::TAG tag) const { return unit->GetSkills().Get(tag); }

    NodeControllable* unit = nullptr;
    NodeControllable* aldren = nullptr;
};

using TAG = D::SkillBehaviourTag::TAG;

} // namespace

// What: the skill actions' pre-checks, first failure winning, and the start when all pass.
// Actions: per row, prepare the warrior (skills, life, buffs, counters) and run the row's tree
//          on a plan against the commander (none where the row says).
// Expected: Failure in the first update with nothing started, or Running in that update and
//           Success once the strike's presentation has played.
TEST_F(SkillActionsTest, PreChecksFailInOrderAndStartNothing)
{
    NodeControllable* current = nullptr;
    auto skillOf = [&](TAG tag) { return current->GetSkills().Get(tag); };
    auto give = [&](const char* skill) { return [&, skill] { ASSERT_NE(Give(*current, skill), nullptr); }; };
    auto disarm = [&] { dynamic_cast<E::INodeBuffable&>(*current).GetBuffs().Add(std::make_shared<D::BuffDisarm>()); };
    struct Row {
        const char* what;
        const char* tree;
        std::function<void()> prepare;
        bool withPlan;
        bool runs;
    };
    const std::vector<Row> rows = {
        {"no skill with the tag", "ActionStrike", [] {}, true, false},
        {"the skill with the tag disabled", "ActionStrike",
         [&] {
             give("Test Ai Strike")();
             current->GetSkills().Disable(skillOf(TAG::HOLLOW_BLADE));
         },
         true, false},
        {"a dead unit", "ActionStrike",
         [&] {
             give("Test Ai Strike")();
             current->GetLife()->hp = 0;
         },
         true, false},
        {"the use check passes", "ActionStrike", give("Test Ai Strike"), true, true},
        {"the use check answers CANT_ACTION", "ActionStrike",
         [&] {
             give("Test Ai Strike")();
             disarm();
         },
         true, false},
        {"CANT_ACTION with ignoreCantDoActionError", "ActionStrikeIgnoringCantAct",
         [&] {
             give("Test Ai Strike")();
             disarm();
         },
         true, true},
        {"the use limit reached, even with ignoreCantDoActionError", "ActionLimitedStrikeIgnoringCantAct",
         [&] {
             give("Test Ai Limited Strike")();
             skillOf(TAG::CUTTING_BEAM)->GetData()->nbUseInTurn = 1;
         },
         true, false},
        {"the action's own check: no plan", "ActionStrike", give("Test Ai Strike"), false, false},
    };
    int column = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A warrior of its own per row, along the row z = 6.
        current = Place(Kind::Warrior, {2 * column++, 6});
        ASSERT_NE(current, nullptr);
        row.prepare();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();

        BehaviourTree* tree = nullptr;
        const std::vector<TaskStatus> statuses = Run(*current, row.tree, row.withPlan ? On(current, aldren) : nullptr, 1, &tree);

        ASSERT_FALSE(statuses.empty());
        if (row.runs) {
            EXPECT_EQ(statuses.front(), R);
            for (int frame = 0; frame < kStrikeFrames && tree->IsRunning(); ++frame) Tick();
            EXPECT_EQ(tree->Status(), S);
            EXPECT_EQ(Notes({"Strike"}).size(), 1u);
        } else {
            EXPECT_EQ(statuses.front(), F);
            EXPECT_TRUE(Notes({"Strike"}).empty());
        }
    }
}

// What: the base attack's check and run, and a skill without an attack template.
// Actions: run the attack tree on a plan against the commander, listening to the attack task.
// Expected: one strike, by a task that holds the plan's own result, which now carries the
//           skill's default rule; a skill with no attack template fails before anything runs.
TEST_F(SkillActionsTest, AttackRunsAFreshTaskOnThePlansOwnResult)
{
    ASSERT_NE(Give(*unit, "Test Ai Strike"), nullptr);
    const Plan plan = On(unit, aldren);
    const auto info = plan->TargetDestroyableInfo();
    EXPECT_EQ(info->GetResearcher(), nullptr);
    std::vector<G::TargetDestroyableInfo*> struck;
    auto listen = [&](E::INodeSkillable*, D::ISkill*, G::TargetDestroyableInfo* target,
                      Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute::VessantType) {
        struck.push_back(target);
    };
    using Attack = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute;
    struct Listener {
        std::function<void(E::INodeSkillable*, D::ISkill*, G::TargetDestroyableInfo*, Attack::VessantType)> heard;
        void Heard(E::INodeSkillable* a, D::ISkill* b, G::TargetDestroyableInfo* c, Attack::VessantType d) { heard(a, b, c, d); }
    } listener{listen};
    Attack::OnAttack.Add({&listener, &Listener::Heard});

    EXPECT_EQ(RunToResult(*unit, "ActionAttack", plan), S);
    Attack::OnAttack.Remove({&listener, &Listener::Heard});

    EXPECT_EQ(struck, std::vector<G::TargetDestroyableInfo*>{info.get()});
    const auto targeting = Skill(TAG::HOLLOW_BLADE)->Get<D::SkillBehaviourTarget>();
    EXPECT_EQ(info->GetResearcher(), targeting->GetDefaultInfo());

    D::ISkill* study = Give(*unit, "Test Ai Study");
    ASSERT_NE(study, nullptr);
    Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    EXPECT_EQ(Run(*unit, "ActionAttackUnknownClass", On(unit, aldren), 1), std::vector<TaskStatus>{F});
    EXPECT_TRUE(StandInNotes::Notes({"Strike"}).empty());
    EXPECT_EQ(study->GetData()->nbUseTotal, 0) << "no study ran";
}

// What: the six weapon actions, one after another in a sequence, on the same plan.
// Actions: run the weapons tree on a plan against the commander.
// Expected: each aims with the unit and the skill, selects the commander from its search and
//           takes the attack from it, which strikes the commander once.
TEST_F(SkillActionsTest, WeaponActionsAimThroughTheirWeaponWithoutInput)
{
    ASSERT_NE(Give(*unit, "Test Ai Strike"), nullptr);
    BehaviourTree* tree = GiveTree(*unit, "WeaponActions");
    Variable<Cindral::Dungeon::AI::SharedTargetAction>(tree, "Plan")->SetValue(On(unit, aldren));
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Running);
    for (int frame = 0; frame < 6 * kStrikeFrames && tree->IsRunning(); ++frame) Tick();
    EXPECT_EQ(tree->Status(), S);

    // One strike per weapon, each on the one result its aim selected: the commander.
    const std::vector<std::string> expected(6, "Strike Warrior 5,5 Test Ai Strike 1 Aldren 5,8");
    EXPECT_EQ(Notes({"TaskSkill", "Strike"}), expected);
}

// What: the flamer on a plan with and without its cone.
// Actions: run the flamer's tree on a plan against the commander, then on a cone plan.
// Expected: without the cone, Failure and nothing built; with it, the flamer's aim builds the
//           sweep, which holds the cone's result and the plan's aimed point.
TEST_F(SkillActionsTest, FlamerHandsThePlansConeToItsAim)
{
    ASSERT_NE(Give(*unit, "Test Ai Flamer"), nullptr);
    EXPECT_EQ(Run(*unit, "ActionTalvicFlammer", On(unit, aldren), 1), std::vector<TaskStatus>{F});
    EXPECT_TRUE(Notes({"TaskSkill", "Strike"}).empty());

    const auto rule = Skill(TAG::HOLLOW_BLADE)->Get<D::SkillBehaviourTarget>()->GetDefaultInfo();
    auto cone = std::make_shared<G::TargetDestroyableSearch>(unit, rule);
    cone->AddExcludedTarget(dynamic_cast<E::INodeDestroyable*>(unit));
    cone->SearchTarget(false);
    ASSERT_EQ(cone->GetTargets().size(), 1u);
    const glm::vec3 aimed = aldren->GetPosition();
    auto plan = std::make_shared<G::TargetAction>(nullptr, cone, aimed);
    SkillActionsTests::RunningAttack running;
    log.entries.clear();

    EXPECT_EQ(RunToResult(*unit, "ActionTalvicFlammer", plan), S);

    const auto sweep = std::dynamic_pointer_cast<Cindral::Dungeon::Attacks::Tasks::TaskSkillTalvicFlamerExecute>(running.task);
    ASSERT_NE(sweep, nullptr);
    ASSERT_EQ(sweep->GetTargetInfos().size(), 1u);
    EXPECT_EQ(sweep->GetTargetInfos()[0], cone->GetTargets()[0]);
    ASSERT_TRUE(sweep->GetTargetPoint().has_value());
    EXPECT_EQ(*sweep->GetTargetPoint(), aimed);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// What: the pyrelance's line through a target 2 cells up, reach 6.
// Actions: move the commander to (5, 7); run the lance's tree on a plan against it.
// Expected: the lance's execution, built from its aim's line test, strikes the commander alone
//           and runs its line to 6 up from the unit's centre.
TEST_F(SkillActionsTest, PyrelanceLineEndsAtTheRulesReach)
{
    ASSERT_NE(Give(*unit, "Test Ai Strike"), nullptr);
    Move(*aldren, {5, 7});
    const glm::vec3 end = unit->GetCenterPosition() + glm::vec3(0.0f, 0.0f, 6.0f);
    SkillActionsTests::RunningAttack running;

    EXPECT_EQ(RunToResult(*unit, "ActionPyrelance", On(unit, aldren)), S);

    const auto lance = std::dynamic_pointer_cast<Cindral::Dungeon::Attacks::Tasks::TaskSkillPyrelanceExecute>(running.task);
    ASSERT_NE(lance, nullptr);
    ASSERT_EQ(lance->GetTargetInfos().size(), 1u);
    EXPECT_EQ(lance->GetTargetInfos()[0]->GetTarget(), dynamic_cast<E::INodeDestroyable*>(aldren));
    EXPECT_EQ(PointText(lance->GetDestination()), PointText(end));
}

// What: an area melee sweep around its target, with an ally of the unit and a second enemy near.
// Actions: place a ranger at (6, 8) and a second warrior at (4, 5); run the axe's tree.
// Expected: the axe's execution holds the two enemies in range, the commander and the ranger,
//           the unit and its ally left out, and the search it was handed.
TEST_F(SkillActionsTest, AreaMeleeSweepsEveryEnemyTheSearchFinds)
{
    ASSERT_NE(Give(*unit, "Test Ai Strike"), nullptr);
    auto* ranger = Place(Kind::Ranger, {6, 8});
    ASSERT_NE(ranger, nullptr);
    ASSERT_NE(Place(Kind::Warrior, {4, 5}), nullptr);
    SkillActionsTests::RunningAttack running;

    EXPECT_EQ(RunToResult(*unit, "ActionKyrathiAxe", On(unit, aldren)), S);

    const auto axe = std::dynamic_pointer_cast<Cindral::Dungeon::Attacks::Tasks::TaskSkillKyrathiAxeAreaDmgMeleeExecute>(running.task);
    ASSERT_NE(axe, nullptr);
    std::vector<E::INodeDestroyable*> struck;
    for (const auto& info : axe->GetTargetInfos()) struck.push_back(info->GetTarget());
    EXPECT_THAT(struck, ::testing::UnorderedElementsAre(dynamic_cast<E::INodeDestroyable*>(aldren), dynamic_cast<E::INodeDestroyable*>(ranger)));
    ASSERT_NE(axe->GetSearch(), nullptr);
    EXPECT_EQ(axe->GetSearch()->GetTargets(), axe->GetTargetInfos());
}

// What: the skill actions that hand the plan's target or destination to the skill's execution.
// Actions: give the warrior the study, the strike and the phase; run each row's tree on its plan.
// Expected: the execution runs with the plan's source (the warrior collects nothing, so the study
//           reads as its paid use; without a source it ends unpaid) or the destination cell's
//           position, or the action fails before anything runs when the execution is of the
//           wrong kind.
TEST_F(SkillActionsTest, ExecutionsReceiveThePlansSourceOrDestination)
{
    auto* source = scene->CreateGameObject("Source")->AddComponent<Source>();
    const Plan onSource = std::make_shared<G::TargetAction>(
        nullptr, std::make_shared<G::TargetTacticalPointCollectableInfo>(nullptr, source, std::vector<glm::vec3>{}));
    const Plan onCell = Along({{5, 6}, {6, 7}});
    D::ISkill* study = Give(*unit, "Test Ai Study");
    ASSERT_NE(study, nullptr);
    for (const char* skill : {"Test Ai Strike", "Test Ai Phase"}) ASSERT_NE(Give(*unit, skill), nullptr);
    struct Row {
        const char* what;
        const char* tree;
        Plan plan;
        TaskStatus result;
        std::vector<std::string> notes;
        int studies = 0;
        // The cell the warrior stands on afterwards, when the row moves it (then put back).
        std::optional<Cell> landsOn = std::nullopt;
    };
    const std::vector<Row> rows = {
        {"an executable runs without target", "ActionExecutable", nullptr, S, {}},
        {"a teleport goes to the destination cell", "ActionTeleport", onCell, S, {}, 0, Cell{6, 7}},
        {"a teleport without a plan", "ActionTeleport", nullptr, F, {}},
        {"an execution that takes no source", "ActionCollectWithStrike", onSource, F, {}},
        // The studies last: each pays one of the warrior's actions of the turn.
        {"a collectable execution gets the plan's source", "ActionCollect", onSource, S, {}, 1},
        {"the scanner builds its study on the plan's source", "ActionScanner", onSource, S, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
        const int usesBefore = study->GetData()->nbUseTotal;

        EXPECT_EQ(RunToResult(*unit, row.tree, row.plan), row.result);
        EXPECT_EQ(Notes({"TaskSkill", "Strike"}), row.notes);
        EXPECT_EQ(study->GetData()->nbUseTotal - usesBefore, row.studies);
        if (row.landsOn) {
            EXPECT_EQ(unit->GetGridNode(), At(*row.landsOn));
            At(*row.landsOn)->SetWalkable(true, true);
            unit->SetGridNode(At({5, 5}));
            unit->SetPosition(At({5, 5})->Position());
            At({5, 5})->SetWalkable(false, true);
            // The teleport is paid once it has arrived: the action it took is given back for the rows after it.
            unit->ResetAction();
        }
    }
}

// What: a teleport whose skill's execution is no teleport.
// Actions: give the warrior the study only; run the teleport tree on a plan with a destination.
// Expected: Failure at the pre-check, the two errors logged, nothing run.
TEST_F(SkillActionsTest, TeleportWithAnotherExecutionFailsWithTwoErrors)
{
    ASSERT_NE(Give(*unit, "Test Ai Study"), nullptr);
    log.entries.clear();

    EXPECT_EQ(Run(*unit, "ActionTeleportWithStudy", Along({{5, 6}}), 3), (std::vector<TaskStatus>{F, F, F}));

    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 2);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Act:"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error,
                        {"TaskSkillStudyOfPainExecute", " must implement the ITaskINodeSkillableTeleport"}),
              1);
    EXPECT_TRUE(Notes({"TaskSkill"}).empty());
    EXPECT_TRUE(TimelineEmpty());
}

// What: the move action over its plan's path.
// Actions: per row, prepare the warrior and run the move tree on the row's plan.
// Expected: Failure at once where the row says, else Success with the warrior on the row's cell.
TEST_F(SkillActionsTest, MoveWalksThePlansPathUnlessItCannot)
{
    if (!unit->GetSkills().GetSkillMove()) {
        ASSERT_NE(Give(*unit, "Test Ai Move"), nullptr);
    }
    SetRange(*unit, 4.0f);
    struct Row {
        const char* what;
        Plan plan;
        bool immobilised;
        TaskStatus result;
        Cell end;
    };
    const std::vector<Row> rows = {
        {"no plan", nullptr, false, F, {5, 5}},
        {"a plan without a path", On(unit, aldren), false, F, {5, 5}},
        {"a path ending on the unit's own cell", Along({{5, 6}, {5, 5}}), false, F, {5, 5}},
        {"an immobilised unit", Along({{5, 5}, {6, 5}, {7, 5}}), true, F, {5, 5}},
        {"an empty path", Along({}), false, S, {5, 5}},
        {"two cells to the right", Along({{5, 5}, {6, 5}, {7, 5}}), false, S, {7, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto& buffs = dynamic_cast<E::INodeBuffable&>(*unit).GetBuffs();
        std::shared_ptr<D::Buff> held;
        if (row.immobilised) held = buffs.Add(std::make_shared<D::BuffImmobilize>());

        const std::vector<TaskStatus> statuses = Run(*unit, "ActionMove", row.plan, 240);

        ASSERT_FALSE(statuses.empty());
        EXPECT_EQ(statuses.front(), row.result == F ? F : R);
        EXPECT_EQ(statuses.back(), row.result);
        const GridNode* cell = unit->GetGridNode();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Cell(cell->x, cell->z), row.end);
        if (held) buffs.Remove(held);
    }
}
