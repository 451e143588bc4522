#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LaneReader.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepCameraCenter.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTask.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilUmbrathDataBase.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "tasks/enemy/HelmrikCellChoice.h"
#include "tasks/enemy/TaskSkillHelmrikAssist.h"
#include "tasks/enemy/TaskSkillHelmrikEscape.h"
#include "tasks/enemy/TaskSkillHelmrikSwap.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace GuardAbilitiesTests {
namespace {

using namespace SkillTaskBaseTests;

using HEALTH = Entities::EntityLife::TYPE;
using TAG = Data::SkillBehaviourTag::TAG;
using Enemy::Tasks::HelmrikCellChoice;
using Enemy::Tasks::TaskSkillHelmrikAssist;
using Enemy::Tasks::TaskSkillHelmrikEscape;
using Enemy::Tasks::TaskSkillHelmrikSwap;
using Grids::GridNode;

// The bodyguard of the test content, given the three test skills, beside the fixture's drudge (2, 2,
// the player's) and warrior (6, 2, the bodyguard's ally); every unit's cell held, as a battle
// holds them, and the two alive.
class GuardAbilitiesTest : public SkillTaskBaseFixture {
protected:
    template <class E, class D>
    auto* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return unit;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        Hold(*unit);
        return unit;
    }
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* folder : {"ai", "units"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        }
        helmrik = Unit<Entities::VexilHelmrik, Entities::VexilHelmrikDataBase>("TestUnit_VexilHelmrik", "Helmrik", 12, 8);
        ASSERT_NE(helmrik, nullptr);
        for (Entities::NodeControllable* unit : {static_cast<Entities::NodeControllable*>(drudge),
                                                 static_cast<Entities::NodeControllable*>(warrior)}) {
            unit->Record().isActive = true;
            unit->GetLife()->SetMax(HEALTH::HEALTH, 10);
            unit->GetLife()->Set(HEALTH::HEALTH, 10);
            unit->RefreshSearch();
            Hold(*unit);
        }
        assist = Give(*helmrik, "Test Ai Helmrik Assist");
        escape = Give(*helmrik, "Test Ai Helmrik Escape");
        swap = Give(*helmrik, "Test Ai Helmrik Swap");
        ASSERT_TRUE(assist && escape && swap);
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
        Brasswick::Engine::Random::InitState(7);
    }

    Entities::NodeVexilUmbrath* Umbrath(int x, int z)
    {
        return Unit<Entities::VexilUmbrath, Entities::VexilUmbrathDataBase>("TestUnit_VexilUmbrath", "Umbrath", x, z);
    }
    // The unit's cells marked taken, as its spawn onto the grid marks them.
    void Hold(Entities::INode& unit)
    {
        Blackbox::GameEffects::GameEffectINodeWalkable(&unit, false, true).Apply();
        for (int frame = 0; frame < 3; ++frame) app->Tick();
    }
    static void Kill(Entities::NodeControllable* unit) { unit->GetLife()->Set(HEALTH::HEALTH, 0); }
    GridNode* Cell(int x, int z) const { return grid->GetNode(x, z); }
    std::shared_ptr<Grids::TargetDestroyableInfo> AimAt(Entities::INodeDestroyable* target) const
    {
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(helmrik, target);
        const auto targeting = assist->Get<Data::SkillBehaviourTarget>();
        info->SetResearcher(targeting ? targeting->GetDefaultInfo() : nullptr);
        return info;
    }
    int Points() const { return Side(vexil)->GetNodePlayerData()->tacticalPoint; }
    static int Uses(const Data::ISkill* skill) { return skill->GetData()->nbUseTotal; }

    // The reader with the blink-shift steps written out, and the teleport destinations it saw.
    LaneReader Reader()
    {
        LaneReader lanes;
        lanes.Describe<Timelines::StepNodeVexilsBlinkShifting>([](const Timelines::StepNodeVexilsBlinkShifting& step) {
            const Entities::Node* node = step.GetNode();
            return (node ? node->GetGameObject()->Name() : std::string("none")) + " " + LaneReader::Number(step.GetDuration()) +
                   " to " + LaneReader::Number(step.GetTargetValue()) + (step.GetSound() ? " sound" : " silent");
        });
        lanes.Describe<Timelines::StepINodeTeleport>([](const Timelines::StepINodeTeleport& step) {
            return step.GetUnitName() + " " + LaneReader::Vector(step.GetDestination());
        });
        lanes.Describe<Blackbox::Steps::StepCameraCenter>([](const Blackbox::Steps::StepCameraCenter& step) {
            return LaneReader::Vector(step.GetPosition()) + " tolerance " + LaneReader::Number(step.GetTolerance());
        });
        return lanes;
    }
    // Frames until nothing is queued on the timeline.
    void PlayOut()
    {
        for (int frame = 0; frame < 3000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    }
    static bool Linked(const GridNode* from, const GridNode* to)
    {
        const auto& links = from->GetBFSConnectedNodes();
        return std::find(links.begin(), links.end(), to) != links.end();
    }

    Entities::NodeVexilHelmrik* helmrik = nullptr;
    Data::ISkill* assist = nullptr;
    Data::ISkill* escape = nullptr;
    Data::ISkill* swap = nullptr;
};

const std::vector<std::string> kShownKinds{"StepUITurnEntitiesRefresh", "StepWait", "StepCameraCenter",
                                           "StepNodeVexilsBlinkShifting", "StepINodeTeleport", "StepHUDINodeTextInfoShow",
                                           "StepCameraCenterViewPointsStart", "StepCameraCenterViewPointsEnd"};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "\n    \"" + line + "\",";
    return text;
}

// What is tested: the distance and safety rules the bodyguard's destinations are made of.
// Actions: the nearest distance of a cell to lists of cells; the safest of candidate lists with
// the drudge as the one enemy, then with no enemy left.
// Expected: the largest float for no cell; the nearest otherwise; ties keep the first, a cell at
// 0 from an enemy is never taken; with no enemy, the first candidate.
TEST_F(GuardAbilitiesTest, DistancesAndTheSafestCellFollowTheirRules)
{
    struct DistanceRow {
        const char* what;
        std::vector<GridNode*> cells;
        float expected;
    };
    const std::vector<DistanceRow> distances{
        {"no cell", {}, 3.4028235e38f},
        {"one cell", {Cell(5, 2)}, 3.0f},
        {"the nearest of two", {Cell(5, 2), Cell(2, 4)}, 2.0f},
    };
    for (const DistanceRow& row : distances) {
        SCOPED_TRACE(row.what);
        EXPECT_FLOAT_EQ(TaskSkillHelmrikAssist::GetMinDistance(*Cell(2, 2), row.cells), row.expected);
        EXPECT_FLOAT_EQ(TaskSkillHelmrikEscape::GetMinDistance(*Cell(2, 2), row.cells), row.expected);
    }

    auto task = std::make_shared<TaskSkillHelmrikAssist>(helmrik, assist);
    struct SafestRow {
        const char* what;
        std::vector<GridNode*> candidates;
        GridNode* expected;
    };
    const std::vector<SafestRow> safest{
        {"equally far: the first", {Cell(2, 6), Cell(6, 2)}, Cell(2, 6)},
        {"equally far, the other first", {Cell(6, 2), Cell(2, 6)}, Cell(6, 2)},
        {"the farther wins", {Cell(3, 2), Cell(9, 9), Cell(8, 8)}, Cell(9, 9)},
        {"on the enemy: never", {Cell(2, 2)}, nullptr},
        {"on the enemy, then one beside", {Cell(2, 2), Cell(3, 2)}, Cell(3, 2)},
        {"no candidate", {}, nullptr},
    };
    for (const SafestRow& row : safest) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(task->GetSafest(row.candidates), row.expected);
    }
    Kill(drudge);
    EXPECT_EQ(task->GetSafest({Cell(3, 2), Cell(9, 9)}), Cell(3, 2)) << "no enemy: every cell infinitely safe";
}

// What is tested: where the rescue and the escape go, near an allied support unit or not.
// Actions: with a support unit at (10, 5), ask both for their cell; without one (dead), draw the
// rescue's fallback over several seeds; with no enemy and no support unit, ask once more.
// Expected: near the support unit, the cell within 5 of it farthest from the drudge, (14, 7),
// for both; without it, walkable cells strictly beyond half the greatest distance from the
// enemies' centre, not always the same; with no enemy, none.
TEST_F(GuardAbilitiesTest, TheDestinationIsNearTheSupportUnitElseFarFromTheEnemies)
{
    auto* umbrath = Umbrath(10, 5);
    ASSERT_NE(umbrath, nullptr);
    auto rescue = std::make_shared<TaskSkillHelmrikAssist>(helmrik, assist);
    auto flight = std::make_shared<TaskSkillHelmrikEscape>(helmrik, escape);
    EXPECT_EQ(rescue->FindGridNodeNearUmbrath(), Cell(14, 7));
    EXPECT_EQ(flight->FindGridNodeNearUmbrath(), Cell(14, 7));

    Kill(umbrath);
    EXPECT_EQ(rescue->FindGridNodeNearUmbrath(), nullptr) << "a dead support unit is no refuge";
    EXPECT_EQ(flight->FindGridNodeNearUmbrath(), nullptr);
    const glm::vec3 centre = drudge->GetPosition();
    float greatest = 0.0f;
    for (GridNode* cell : grid->GetNodes()) {
        if (cell->Walkable()) greatest = std::max(greatest, glm::distance(centre, cell->Position()));
    }
    std::set<GridNode*> drawn;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Brasswick::Engine::Random::InitState(seed);
        GridNode* cell = rescue->FindGridNode();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->Walkable());
        EXPECT_GT(glm::distance(centre, cell->Position()), greatest * 0.5f);
        EXPECT_TRUE(TaskSkillHelmrikAssist::HasFreeNodeNearby(*cell));
        drawn.insert(cell);
    }
    EXPECT_GT(drawn.size(), 1u) << "a random cell, not a fixed one";

    Kill(drudge);
    EXPECT_EQ(rescue->FindGridNode(), nullptr) << "no enemy: no centre, no cell";
    EXPECT_EQ(HelmrikCellChoice::FindGridNode(helmrik, false), nullptr);
}

// What is tested: with no cell to go to, the abilities pay and nobody moves.
// Actions: run the rescue and the escape with no enemy and no support unit left; run the rescue
// with a support unit but no target given, then for a target in a corner whose neighbours are held.
// Expected: each use counted and its point spent; the payment's refresh and nothing else; every
// unit on its cell.
TEST_F(GuardAbilitiesTest, WithNowhereToGoTheAbilitiesPayAndNobodyMoves)
{
    using Task = std::shared_ptr<Blackbox::Tasks::ITask>;
    struct Row {
        const char* what;
        std::function<Task()> make;
        Data::ISkill* skill;
    };
    const std::vector<Row> rows{
        {"rescue, no enemy and no support unit",
         [&]() -> Task {
             auto task = std::make_shared<TaskSkillHelmrikAssist>(helmrik, assist);
             task->AddTargetInfo(AimAt(warrior));
             return task;
         },
         assist},
        {"escape, no enemy and no support unit", [&]() -> Task { return std::make_shared<TaskSkillHelmrikEscape>(helmrik, escape); },
         escape},
        {"rescue without a target",
         [&]() -> Task {
             EXPECT_NE(Umbrath(10, 5), nullptr);
             return std::make_shared<TaskSkillHelmrikAssist>(helmrik, assist);
         },
         assist},
        {"rescue of a target with no free cell beside it",
         [&]() -> Task {
             ContentUnits::Place(*warrior, Cell(0, 0));
             for (GridNode* cell : {Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(1, 1)}) cell->SetWalkable(false, true);
             for (int frame = 0; frame < 3; ++frame) app->Tick();
             auto task = std::make_shared<TaskSkillHelmrikAssist>(helmrik, assist);
             task->AddTargetInfo(AimAt(warrior));
             return task;
         },
         assist},
    };
    Kill(drudge);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int points = Points();
        const int uses = Uses(row.skill);
        LaneReader lanes = Reader();
        Task task = row.make();
        GridNode* guardCell = helmrik->GetGridNode();
        GridNode* warriorCell = warrior->GetGridNode();
        ASSERT_TRUE(lanes.Run(*app, task, 3000));
        PlayOut();
        const auto shown = lanes.TextsOf(kShownKinds);
        EXPECT_EQ(shown, (std::vector<std::string>{"StepUITurnEntitiesRefresh"})) << Joined(shown);
        EXPECT_EQ(Points(), points - 1);
        EXPECT_EQ(Uses(row.skill), uses + 1);
        EXPECT_EQ(helmrik->GetGridNode(), guardCell);
        EXPECT_EQ(warrior->GetGridNode(), warriorCell);
    }
}

// What is tested: the rescue's whole sequence near a support unit.
// Actions: the bodyguard at (12, 8) rescues the warrior at (6, 2); a support unit stands at (10, 5).
// Expected: paid first; out, beside the warrior on a free cell linked to its cell, in again;
// both out, the bodyguard beside the safe cell (14, 7) and the warrior on it, both in again;
// the cells left free, the cells taken held.
TEST_F(GuardAbilitiesTest, TheRescueCarriesTheTargetToTheSafeCell)
{
    ASSERT_NE(Umbrath(10, 5), nullptr);
    GridNode* guardFrom = helmrik->GetGridNode();
    GridNode* warriorFrom = warrior->GetGridNode();
    GridNode* safe = Cell(14, 7);
    auto task = std::make_shared<TaskSkillHelmrikAssist>(helmrik, assist);
    task->AddTargetInfo(AimAt(drudge));
    task->AddTargetInfo(AimAt(warrior));
    EXPECT_EQ(task->GetAttackType(), TASK_ATTACK_TYPE::NONE);
    task->SetAttackType(TASK_ATTACK_TYPE::COUNTER_ATTACK);
    EXPECT_EQ(task->GetAttackType(), TASK_ATTACK_TYPE::NONE) << "the kind set is ignored";
    EXPECT_TRUE(task->CanExecute());
    LaneReader lanes = Reader();
    std::vector<glm::vec3> destinations;
    lanes.Describe<Timelines::StepINodeTeleport>([&destinations](const Timelines::StepINodeTeleport& step) {
        destinations.push_back(step.GetDestination());
        return step.GetUnitName() + " " + LaneReader::Vector(step.GetDestination());
    });
    ASSERT_TRUE(lanes.Run(*app, task, 3000));
    PlayOut();

    ASSERT_EQ(destinations.size(), 3u);
    GridNode* besideCell = grid->GetNode(destinations[0]);
    ASSERT_NE(besideCell, nullptr);
    EXPECT_TRUE(Linked(warriorFrom, besideCell)) << "the bodyguard took shape beside the warrior";
    GridNode* guardTo = helmrik->GetGridNode();
    ASSERT_NE(guardTo, nullptr);
    EXPECT_EQ(warrior->GetGridNode(), safe) << "the warrior on the safe cell";
    EXPECT_TRUE(Linked(safe, guardTo)) << "the bodyguard beside it";
    const std::string beside = LaneReader::Vector(besideCell->Position());
    const std::string at = LaneReader::Vector(guardTo->Position());
    const std::string safeAt = LaneReader::Vector(safe->Position());
    const std::string centreBeside = beside;
    const auto shown = lanes.TextsOf(kShownKinds);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "StepUITurnEntitiesRefresh",
                         "StepCameraCenter " + LaneReader::Vector(guardFrom->Position()) + " tolerance 2",
                         "StepNodeVexilsBlinkShifting Helmrik 0.4 to 0 sound",
                         "StepWait 0.4",
                         "StepINodeTeleport Helmrik " + beside,
                         "StepCameraCenter " + centreBeside + " tolerance 2",
                         "StepNodeVexilsBlinkShifting Helmrik 0.4 to 1 sound",
                         "StepWait 1.4",
                         "StepNodeVexilsBlinkShifting Helmrik 0.4 to 0 sound",
                         "StepNodeVexilsBlinkShifting Warrior 0.4 to 0 sound",
                         "StepWait 0.4",
                         "StepINodeTeleport Helmrik " + at,
                         "StepINodeTeleport Warrior " + safeAt,
                         "StepCameraCenter " + at + " tolerance 2",
                         "StepNodeVexilsBlinkShifting Helmrik 0.4 to 1 sound",
                         "StepNodeVexilsBlinkShifting Warrior 0.4 to 1 sound",
                         "StepWait 0.4",
                     }))
        << Joined(shown);
    EXPECT_TRUE(guardFrom->Walkable());
    EXPECT_TRUE(warriorFrom->Walkable());
    EXPECT_FALSE(guardTo->Walkable());
    EXPECT_FALSE(safe->Walkable());
    EXPECT_EQ(Uses(assist), 1);
    EXPECT_EQ(Points(), 4);
}

// What is tested: the escape's sequence, near a support unit and without one.
// Actions: the bodyguard escapes with a support unit at (10, 5); again once it is dead.
// Expected: paid first; out, teleported, the object put there, the camera on it, in again; the
// first time onto (14, 7), the second onto a cell far from the drudge.
TEST_F(GuardAbilitiesTest, TheEscapePhasesTheBodyguardAloneToSafety)
{
    auto* umbrath = Umbrath(10, 5);
    ASSERT_NE(umbrath, nullptr);
    const auto expected = [](const std::string& to) {
        return std::vector<std::string>{
            "StepUITurnEntitiesRefresh",
            "StepNodeVexilsBlinkShifting Helmrik 0.4 to 0 sound",
            "StepWait 0.4",
            "StepINodeTeleport Helmrik " + to,
            "StepINodeTeleport Helmrik " + to,
            "StepCameraCenter " + to + " tolerance 2",
            "StepNodeVexilsBlinkShifting Helmrik 0.4 to 1 sound",
            "StepWait 0.4",
        };
    };
    GridNode* from = helmrik->GetGridNode();
    LaneReader near = Reader();
    ASSERT_TRUE(near.Run(*app, std::make_shared<TaskSkillHelmrikEscape>(helmrik, escape), 3000));
    PlayOut();
    EXPECT_EQ(near.TextsOf(kShownKinds), expected(LaneReader::Vector(Cell(14, 7)->Position())));
    EXPECT_EQ(helmrik->GetGridNode(), Cell(14, 7));
    EXPECT_TRUE(from->Walkable());
    EXPECT_FALSE(Cell(14, 7)->Walkable());

    Kill(umbrath);
    LaneReader far = Reader();
    ASSERT_TRUE(far.Run(*app, std::make_shared<TaskSkillHelmrikEscape>(helmrik, escape), 3000));
    PlayOut();
    GridNode* to = helmrik->GetGridNode();
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(far.TextsOf(kShownKinds), expected(LaneReader::Vector(to->Position())));
    EXPECT_GT(glm::distance(to->Position(), drudge->GetPosition()), 10.0f);
    EXPECT_EQ(Uses(escape), 2);
    EXPECT_EQ(Points(), 3);
}

// What is tested: the swap's sequence and where both units end.
// Actions: the bodyguard at (12, 8) swaps with the warrior at (6, 2).
// Expected: paid first; both framed, 0.5 s, the swap's text for 1.5 s; both out over 1 s; the
// teleports twice; both in; the framing ended; each on the other's cell, both cells held.
TEST_F(GuardAbilitiesTest, TheSwapTradesCellsAndHoldsBoth)
{
    GridNode* guardCell = helmrik->GetGridNode();
    GridNode* warriorCell = warrior->GetGridNode();
    const std::string guardAt = LaneReader::Vector(guardCell->Position());
    const std::string warriorAt = LaneReader::Vector(warriorCell->Position());
    LaneReader lanes = Reader();
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskSkillHelmrikSwap>(helmrik, swap, warrior), 3000));
    PlayOut();

    const auto shown = lanes.TextsOf(kShownKinds);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "StepUITurnEntitiesRefresh",
                         "StepCameraCenterViewPointsStart " + guardAt + " " + warriorAt + " speed 10",
                         "StepWait 0.5",
                         "StepHUDINodeTextInfoShow Helmrik 1.5 | 1: Interpose (1, 1, 1, 1)",
                         "StepNodeVexilsBlinkShifting Helmrik 1 to 0 sound",
                         "StepNodeVexilsBlinkShifting Warrior 1 to 0 sound",
                         "StepWait 1",
                         "StepINodeTeleport Helmrik " + warriorAt,
                         "StepINodeTeleport Warrior " + guardAt,
                         "StepINodeTeleport Helmrik " + warriorAt,
                         "StepINodeTeleport Warrior " + guardAt,
                         "StepNodeVexilsBlinkShifting Helmrik 1 to 1 sound",
                         "StepNodeVexilsBlinkShifting Warrior 1 to 1 sound",
                         "StepWait 1",
                         "StepCameraCenterViewPointsEnd",
                     }))
        << Joined(shown);
    EXPECT_EQ(helmrik->GetGridNode(), warriorCell);
    EXPECT_EQ(warrior->GetGridNode(), guardCell);
    EXPECT_FALSE(guardCell->Walkable()) << "the bodyguard's old cell held by the warrior";
    EXPECT_FALSE(warriorCell->Walkable()) << "the warrior's old cell held by the bodyguard";
    EXPECT_EQ(Uses(swap), 1);
}

// What is tested: the shipped bodyguard carries its three abilities and its tree uses them.
// Actions: make the two executions by name; read the shipped definition's skills and tree.
// Expected: each class under its name; the rescue as the attack execution of the skill tagged
// ASSIST, the escape as the execution of the one tagged ESCAPE, a skill tagged SWAP; the
// "Vexil/Bodyguard" tree found, naming both tags.
TEST_F(GuardAbilitiesTest, TheShippedBodyguardCarriesItsAbilities)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillHelmrikAssist", "TaskSkillHelmrikEscape"}) {
        SCOPED_TRACE(name);
        const auto task = table.Create(name);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*task)), name);
    }
    const auto definition = content.Named<Entities::VexilHelmrikDataBase>("VexilHelmrik_Default");
    ASSERT_NE(definition, nullptr);
    std::vector<std::string> found;
    for (const auto& skill : definition->skills) {
        const auto tags = skill ? skill->Get<Data::SkillBehaviourTag>() : nullptr;
        const auto tasks = skill ? skill->Get<Data::SkillBehaviourTask>() : nullptr;
        if (!tags) continue;
        if (tags->Has(TAG::SWAP)) found.push_back("swap");
        const auto execute = tasks ? tasks->GetTaskExecute() : nullptr;
        const auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
        if (tags->Has(TAG::ASSIST) && attack) found.push_back(Blackbox::BlackboxText::TypeName(typeid(*attack)));
        if (tags->Has(TAG::ESCAPE) && execute) found.push_back(Blackbox::BlackboxText::TypeName(typeid(*execute)));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"TaskSkillHelmrikAssist", "TaskSkillHelmrikEscape", "swap"}));
    ASSERT_EQ(definition->behaviors.size(), 1u);
    EXPECT_EQ(definition->behaviors.front().behaviorTree, "Vexil/Bodyguard");
    EXPECT_NE(Entities::NodeControllableData::FindBehaviourTree("Vexil/Bodyguard"), nullptr) << "the tree loads";
    std::ifstream file(SceneTests::ContentDir() / "behaviours" / "Vexil" / "Bodyguard.json");
    std::stringstream tree;
    tree << file.rdbuf();
    for (const char* tag : {"\"skillTag\": 191", "\"skillTag\": 192"}) {
        EXPECT_NE(tree.str().find(tag), std::string::npos) << tag;
    }
}

} // namespace
} // namespace GuardAbilitiesTests
