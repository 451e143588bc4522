#pragma once

#include "support/SnareZone.h"

#include "tasks/unitturn/SkillTaskBaseFixture.h"
#include "support/TimelineRecorder.h"
#include "support/UnitNodeHud.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StandInText.h"
#include "blackbox/Step.h"
#include "blackbox/StepCameraCenter.h"

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeMovementSpeed.h"
#include "data/SkillData.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IAreaTrigger.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepUICognitionPointsSpend.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepINodeMove.h"
#include "timelines/StepUIMouseInfoHide.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MoveTests {

using namespace SkillTaskBaseTests;
using Move = UnitTurn::Tasks::TaskINodeSkillableMove;
using Cell = std::pair<int, int>;

// A mission zone of the player's side over the cells the test gives it; it skips a unit that
// starts on it.
using Trap = SnareTests::SnareZone;

// A step that holds its lane for a few frames and notes "<name> done" when it ends; `onStart`
// runs when it starts.
class Blocker : public Blackbox::Steps::Step {
public:
    Blocker(std::string name, int frames, std::function<void()> onStart = {})
        : name(std::move(name)), frames(frames), onStart(std::move(onStart))
    {
    }

protected:
    void Start() override
    {
        if (onStart) onStart();
    }
    bool Update(float) override { return --frames <= 0; }
    void End() override { StandInCalls::Note(name + " done"); }

private:
    std::string name;
    int frames;
    std::function<void()> onStart;
};

// Notes every walk's report while it lives: "OnMove <unit> <distance>".
class MoveListener {
public:
    MoveListener() { Move::OnMove.Add({this, &MoveListener::Heard}); }
    ~MoveListener() { Move::OnMove.Remove({this, &MoveListener::Heard}); }
    MoveListener(const MoveListener&) = delete;
    MoveListener& operator=(const MoveListener&) = delete;

    void Heard(Entities::INodeSkillable* unit, float distance)
    {
        heard.emplace_back(Cindral::Config::NodeName::Of(unit), distance);
    }
    std::vector<std::pair<std::string, float>> heard;
};

// Runs a walk as its parent would, and notes "walk ended" once it has.
class NotedEnd : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit NotedEnd(std::shared_ptr<Blackbox::Tasks::ITask> walk) : walk(std::move(walk)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        co_yield Task::Execute(walk);
        StandInCalls::Note("walk ended");
    }

private:
    std::shared_ptr<Blackbox::Tasks::ITask> walk;
};

// The skill-task battle with the move test content: the drudge alive, holding the move skill,
// with a move range of 6 and a speed of 4; units in the registry; the steps of the timeline
// recorded by class. Walks run on row z = 1 from x = 10, away from the fixture's warrior.
class MoveFixture : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "move");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        // The content's drudge has no life of its own: a walker without one counts as dead.
        drudgeDefinition = std::make_shared<Entities::DrudgeDataBase>(*content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
        drudgeDefinition->life = Entities::EntityLife(10, 0, 0);
        drudgeDefinition->life.hp = 10;
        drudge->Record().Setup(drudge->GetEntity(), drudgeDefinition, Exploration::AWAKE_LEVEL::LEVEL_0);
        ASSERT_NE(drudge->GetLife(), nullptr);
        for (Entities::NodeControllable* unit : {static_cast<Entities::NodeControllable*>(drudge),
                                                 static_cast<Entities::NodeControllable*>(warrior)}) {
            unit->Record().isActive = true;
            unit->RefreshSearch();
        }
        move = Prepare(*drudge);
        ASSERT_NE(move, nullptr);
        ContentUnits::Place(*drudge, At({10, 1}));
        StandInCalls::Clear();
    }

    void TearDown() override
    {
        ClearZones();
        SkillTaskBaseFixture::TearDown();
    }

    // The drudge back as SetUp left it, for the next case of a table: on the first cell, alive,
    // range 6, no buffs, the row open, no zones; nothing noted or recorded.
    void Reset()
    {
        ClearZones();
        drudge->GetBuffs() = Data::BuffContainer();
        drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
        SetRange(*drudge, 6.0f);
        for (int x = 10; x <= 14; ++x) At({x, 1})->SetWalkable(true, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        ContentUnits::Place(*drudge, At({10, 1}));
        StandInCalls::Clear();
        steps.clear();
        facings.clear();
        barStates.clear();
        hudHides.clear();
    }
    void ClearZones()
    {
        for (const auto& trap : traps) Cindral::Config::Search::IAreaTriggers.Remove(trap.get());
        traps.clear();
    }

    Grids::GridNode* At(Cell cell) const { return grid->GetNode(cell.first, cell.second); }
    void Open(const std::vector<Cell>& cells) const
    {
        for (const Cell& cell : cells) At(cell)->SetWalkable(true, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }

    // The unit's move skill given, its move range and speed set.
    Data::ISkill* Prepare(Entities::NodeControllable& unit, float range = 6.0f)
    {
        Data::ISkill* skill = Give(unit, "Test Move");
        SetRange(unit, range);
        Set<Data::AttributeMovementSpeed>(unit, 4.0f);
        return skill;
    }
    static void SetRange(Entities::NodeControllable& unit, float range) { Set<Data::AttributeMovementRangeMax>(unit, range); }
    // The unit's attribute of that kind set to the value, added when the unit has none (a
    // record set up again after the unit's spawn holds no attributes).
    template <class Kind>
    static void Set(Entities::NodeControllable& unit, float value)
    {
        if (const auto held = unit.GetAttributes().Has<Kind>()) {
            held->SetValue(value);
            return;
        }
        Kind attribute(value);
        unit.GetAttributes().Add(attribute);
    }

    // A path over the cells, one point per cell. A walk blocks the cell it ends on, and the
    // tests put their units back by hand: the cells are opened first, as a path the game plans
    // only crosses open cells.
    Grids::GridPath PathOf(const std::vector<Cell>& cells) const
    {
        Open(cells);
        Grids::GridPath path;
        path.CreatePath();
        for (const Cell& cell : cells) path.AddNode(At(cell));
        path.UpdateStartAndEndPoint();
        return path;
    }

    // A live, active enemy warrior on the cell that may strike once on the way.
    Entities::NodeVexilWarrior* Attacker(const std::string& name, Cell cell)
    {
        auto* unit = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                         name, At(cell), vexil);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        EXPECT_NE(Give(*unit, "Test Opportunity Strike"), nullptr);
        StandInCalls::Clear();
        return unit;
    }

    // The player's commander on the cell, alive and holding the move skill.
    Entities::NodeForgewright* Commander(Cell cell)
    {
        auto* unit = dynamic_cast<Entities::NodeForgewright*>(units.Spawn<Entities::Forgewright>(
            *app, content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren"), "Aldren", At(cell), cindral));
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        EXPECT_NE(Prepare(*unit), nullptr);
        StandInCalls::Clear();
        return unit;
    }

    // A store of 3 cognition points on the cell.
    Entities::NodeTacticalPointVexilArchive* Archive(Cell cell)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("Archive");
        object->AddComponent<Entities::Node>();
        auto* store = object->AddComponent<Entities::NodeTacticalPointVexilArchive>();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        UnitNodeHud::Give(*object);
        store->tacticalPointMax = 3;
        store->SetTacticalPoint(3);
        store->SetActive(true);
        ContentUnits::Place(*store, At(cell));
        store->RefreshSearch();
        return store;
    }

    // A zone of the player's side over the cells, in the registry.
    Trap* Zone(const std::vector<Cell>& cells)
    {
        std::vector<Grids::GridNode*> over;
        for (const Cell& cell : cells) over.push_back(At(cell));
        auto trap = std::make_unique<Trap>("Trap", std::move(over), std::vector<std::shared_ptr<Entities::Player>>{cindral});
        trap->whenAlreadyOn = false;
        Cindral::Config::Search::IAreaTriggers.Add(trap.get());
        traps.push_back(std::move(trap));
        return traps.back().get();
    }

    // Runs the walk (or the task that walks) to its end, the steps recorded by class; "walk
    // ended" is noted when it has.
    bool Walk(const std::shared_ptr<Blackbox::Tasks::ITask>& walk, int frames = 600)
    {
        moveXs.clear();
        cameraCentres.clear();
        moveSpeeds.clear();
        spends.clear();
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            const Blackbox::Steps::IStep& played = *step;
            steps.push_back(Blackbox::BlackboxText::TypeName(typeid(played)));
            if (const auto* centre = dynamic_cast<const Blackbox::Steps::StepCameraCenter*>(&played)) {
                cameraCentres.emplace_back(centre->GetPosition(), centre->GetTolerance());
            }
            if (const auto* walk = dynamic_cast<const Timelines::StepINodeMove*>(&played); walk && !walk->GetPath().empty()) {
                moveXs.push_back(Blackbox::StandInText::Number(walk->GetPath().back().x));
                moveSpeeds.push_back(Blackbox::StandInText::Number(walk->GetSpeed()));
            }
            if (const auto* spend = dynamic_cast<const Timelines::StepUICognitionPointsSpend*>(&played)) {
                spends.push_back("StepUICognitionPointsSpend " + spend->GetSideName() + " " + std::to_string(spend->GetAmount()));
            }
            if (const auto* look = dynamic_cast<const Timelines::StepINodeLookAt*>(&played)) {
                facings.push_back(look->GetNodeName() + " " + std::to_string(static_cast<int>(look->GetDegreesPerSecond())));
            }
            if (const auto* bar = dynamic_cast<const Timelines::StepHUDINodeDestroyableHealthSetStateNormal*>(&played)) {
                barStates.push_back(Cindral::Config::NodeName::Of(bar->GetUnit()));
            }
            if (const auto* cursor = dynamic_cast<const Timelines::StepHUDCursorHide*>(&played)) {
                hudHides.push_back("StepHUDCursorHide " + std::to_string(cursor->GetIndex()));
            } else if (const auto* line = dynamic_cast<const Timelines::StepHUDLineHide*>(&played)) {
                hudHides.push_back("StepHUDLineHide " + line->GetId());
            } else if (dynamic_cast<const Timelines::StepUIMouseInfoHide*>(&played)) {
                hudHides.push_back("StepUIMouseInfoHide");
            }
        });
        return recorder.Run(*app, std::make_shared<NotedEnd>(walk), frames);
    }
    // Began and ended actions in order, as "B" and "E": a walk that pauses at a cell shows "BE"
    // once more.
    static std::string Walking()
    {
        std::string marks;
        for (const std::string& note : Notes({"ActionINodeSkillableMoveBeganFactory", "ActionINodeSkillableMoveEndedFactory"})) {
            marks += note.find("Began") != std::string::npos ? "B" : "E";
        }
        return marks;
    }
    // How many recorded steps are of the class.
    int StepsOf(const std::string& name) const
    {
        int count = 0;
        for (const std::string& step : steps) count += step.find(name) != std::string::npos ? 1 : 0;
        return count;
    }
    // The walk's queued step lane: a step appended to the timeline's default lane.
    static void Queue(std::shared_ptr<Blackbox::Steps::IStep> step)
    {
        BlackboxManager::GetTimeline()->GetLayer(LAYER::DEFAULT).Append(std::move(step), SUB_LAYER::DEFAULT);
    }

    std::shared_ptr<Entities::DrudgeDataBase> drudgeDefinition;
    Data::ISkill* move = nullptr;
    std::vector<std::unique_ptr<Trap>> traps;
    std::vector<std::string> steps;
    // Where each camera centring of the last walk aims, and its tolerance.
    std::vector<std::pair<glm::vec3, float>> cameraCentres;
    // The x of the point each move step of the last walk goes to, in order.
    std::vector<std::string> moveXs;
    // The cognition spends the last walk queued, "StepUICognitionPointsSpend <side> <amount>".
    std::vector<std::string> spends;
    // The speed of each of those move steps.
    std::vector<std::string> moveSpeeds;
    // The units turned to face someone, with the turn's speed: "<unit> <degrees per second>".
    std::vector<std::string> facings;
    // The units whose life bar was put in its normal state (a state refresh of a living unit), in order.
    std::vector<std::string> barStates;
    // The cursor, line and tooltip hides queued, in order: "StepHUDCursorHide <slot>",
    // "StepHUDLineHide <line id>", "StepUIMouseInfoHide".
    std::vector<std::string> hudHides;
};

} // namespace MoveTests
