#pragma once

#include "support/BattleGridFixture.h"
#include "support/ContentUnits.h"
#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/NodeDrudge.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "helpers/Search.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "saves/GameplayConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {

using namespace Cindral::Dungeon;
using Blackbox::BlackboxManager;
using Blackbox::StandInCalls;
using Exploration::DungeonManager;
using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using TASK_ATTACK_TYPE = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;

// An execution of a skill as the skill tasks of later work derive it: it runs the base's
// payment, then remembers the last step on its own lane.
class SampleExecution : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute, public Blackbox::Tasks::ITaskInstant {
public:
    SampleExecution(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        // The base routine has to finish before the lane is read, because the steps queued by the
        // payment are what is being looked for.
        co_yield TaskINodeSkillableSkillExecute::Execute();
        const auto layer = GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER);
        auto& lane = BlackboxManager::GetTimeline()->GetLayer(layer);
        // An empty lane gives null, so the last step is asked for only once the count is above
        // zero.
        lastOnLane = lane.GetNbSteps(SUB_LAYER::DEFAULT) ? lane.GetLastStep(SUB_LAYER::DEFAULT) : nullptr;
    }

    // Shared ownership keeps the step alive after the lane has played it, so a test can still
    // check its type once the run is over.
    std::shared_ptr<Blackbox::Steps::IStep> lastOnLane;
};

// The same for an attack of a given kind.
class SampleAttackExecution : public SampleExecution, public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack {
public:
    SampleAttackExecution(Entities::INodeSkillable* owner, Data::ISkill* skill, TASK_ATTACK_TYPE type)
        : SampleExecution(owner, skill)
    {
        // Inside a constructor this virtual call resolves to this class's own override. It runs
        // after the member's default, so the kind passed in replaces NORMAL.
        SetAttackType(type);
    }
    void SetAttackType(TASK_ATTACK_TYPE type) override { attackType = type; }
    TASK_ATTACK_TYPE GetAttackType() const override { return attackType; }
    bool CanExecute() const override { return true; }

private:
    TASK_ATTACK_TYPE attackType = TASK_ATTACK_TYPE::NORMAL;
};

// The battle room of the grid tests with its task manager (and the configuration scenes it
// loads: the story library among them), the mission's player and enemy sides, and a drudge of
// the player's and a warrior of the enemy's spawned from the content set.
class SkillTaskBaseFixture : public BattleGridFixture {
protected:
    void SetUp() override
    {
        BattleGridFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure must
        // be checked here before its scene is used.
        if (HasFatalFailure()) return;
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        manager_ = scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        // These frames let the manager wake and load its scenes before anything below relies on
        // them.
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        units.LoadBehaviourTrees();
        BuildGrids();
        grid = manager->GetGrid(GRID::Grid_1x1);
        ASSERT_NE(grid, nullptr);
        auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<Entities::CindralLibrary>();
        library->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        cindral = content.Named<Entities::Player>("Player_Cindral");
        vexil = content.Named<Entities::Player>("Player_Vexil");
        ASSERT_TRUE(library->gameplayConfig && cindral && vexil);
        for (const auto& asset : {cindral, vexil}) {
            auto* side = scene->CreateGameObject(asset->name + " side")->AddComponent<Entities::NodePlayer>();
            side->GetNodePlayerData()->player = asset;
            // The player's side is entered first and the enemy's second.
            DungeonManager::players.push_back(side);
        }
        drudge = units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Drudge",
                                               grid->GetNode(2, 2), cindral);
        warrior = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                      "Warrior", grid->GetNode(6, 2), vexil);
        ASSERT_TRUE(drudge && warrior);
        // Drops what the setup itself noted, so a test reads only its own calls.
        StandInCalls::Clear();
    }

    void TearDown() override
    {
        skills.clear();
        units.Clear();
        // The list is static and SetUp appends to it: left uncleared, a second test would see four
        // sides instead of two.
        DungeonManager::players.clear();
        // The payment test ends on a row that leaves this at ROOM.
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        StandInCalls::Clear();
        BattleGridFixture::TearDown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    // A run-time skill of the content asset, given to the unit's container and enabled.
    Data::ISkill* Give(Entities::INodeSkillable& unit, const std::string& name, Data::IEquipment* item = nullptr)
    {
        const auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        // ASSERT cannot be used in a function that returns a value, so a missing asset is recorded
        // as a failure above and null is returned by hand.
        if (!asset) return nullptr;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(item, &unit);
        unit.GetSkills().Add(skill);
        unit.GetSkills().Enable(skill);
        // The caller gets a raw pointer; this reference keeps it valid until TearDown.
        skills.push_back(skill);
        return skill.get();
    }

    // Dispatches the task as a parent does and ticks frames until it has ended.
    bool Run(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 30)
    {
        // The flag lives on the heap because a routine that outlasts the frame limit still holds
        // it after Run has returned.
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) app->Tick();
        // Lets the queued steps play.
        for (int frame = 0; frame < 5; ++frame) app->Tick();
        // Read after the five extra frames, so with the default limit a task that ends in frame 33
        // still counts as ended.
        return *done;
    }

    static std::vector<std::string> Notes(const std::vector<std::string>& prefixes) { return StandInNotes::Notes(prefixes); }

    Entities::NodePlayer* Side(const std::shared_ptr<Entities::Player>& asset) const
    {
        for (auto* side : DungeonManager::players) {
            // Compares asset pointers, not names, so the asset must be the same object SetUp
            // assigned to the side.
            if (side->GetNodePlayerData()->player == asset) return side;
        }
        return nullptr;
    }

    GameContent content;
    ContentUnits units;
    BlackboxManager* manager_ = nullptr;
    const Grids::Grid* grid = nullptr;
    std::shared_ptr<Entities::Player> cindral;
    std::shared_ptr<Entities::Player> vexil;
    Entities::NodeDrudge* drudge = nullptr;
    Entities::NodeVexilWarrior* warrior = nullptr;
    std::vector<std::shared_ptr<Data::ISkill>> skills;
};

} // namespace SkillTaskBaseTests
