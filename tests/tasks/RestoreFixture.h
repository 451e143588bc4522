#pragma once

#include "blackbox/BlackboxTestSupport.h"
#include "support/StandInNotes.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include "blackbox/ITaskInjectData.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/StandInCalls.h"
#include "entities/INodeSaveable.h"
#include "helpers/Search.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "saves/ISavedInjectable.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <string>
#include <vector>

namespace RestoreTests {

namespace Engine = Brasswick::Engine;
namespace Saves = Cindral::Saves;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
namespace BlackboxTasks = Cindral::Dungeon::Blackbox::Tasks;

// A saved record of a test object: a count the save carries, and the run-time owner it does
// not, which a loaded record takes over from the record in use.
class CounterRecord : public Saves::ISavedInjectable {
public:
    explicit CounterRecord(int count = 0) : count(count) {}
    int count;
    const void* owner = nullptr;

    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override
    {
        auto* held = dynamic_cast<CounterRecord*>(old);
        auto* fresh = dynamic_cast<CounterRecord*>(loaded);
        if (held && fresh) fresh->owner = held->owner;
    }
    void Serialize(Engine::Archive&) override {}
};

// The entity's own inject task: notes what its object holds when it runs.
class NoteInjectTask : public BlackboxTasks::Task, public BlackboxTasks::ITaskInstant, public BlackboxTasks::ITaskInjectData {
public:
    explicit NoteInjectTask(std::function<std::string()> what) : what(std::move(what)) {}
    using Task::Execute;
    Engine::Routine Execute() override
    {
        StandInCalls::Note("NoteInjectTask " + what());
        co_return;
    }

private:
    std::function<std::string()> what;
};

// A saved scene object: its records in GetData order, handed back the way entity components do
// (the loaded record takes over the one in use, then replaces it). Notes whether its object was
// active at each injection.
class SaveableStandIn : public Engine::Component, public Cindral::Dungeon::Entities::INodeSaveable {
public:
    SaveableStandIn()
    {
        auto own = std::make_shared<CounterRecord>(1);
        own->owner = this;
        records = {own, std::make_shared<CounterRecord>(2)};
    }

    std::vector<std::shared_ptr<Saves::ISavedInjectable>> records;
    std::vector<bool> activeAtInject;
    std::shared_ptr<BlackboxTasks::ITaskInjectData> injectTask;

    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override { return records; }
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> data) override
    {
        data->Inject(records.at(static_cast<std::size_t>(index)).get(), data.get());
        records.at(static_cast<std::size_t>(index)) = std::move(data);
        activeAtInject.push_back(GetGameObject()->ActiveInHierarchy());
    }
    bool IsSaveable() const override { return true; }
    Cindral::Dungeon::Entities::IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<BlackboxTasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<BlackboxTasks::ITaskInjectData> GetInjectTask() override { return injectTask; }
    std::shared_ptr<BlackboxTasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<BlackboxTasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    int Count(std::size_t index) const { return dynamic_cast<const CounterRecord&>(*records.at(index)).count; }
};

// A mission's task manager over a temporary content folder, with the game's components and the
// shipped content; the mission's state is forgotten after each test.
class RestoreFixture : public ::testing::Test, public BlackboxTests::ManagerFixture {
public:
    RestoreFixture()
    {
        GameContent::RegisterComponents(app->Components());
        StandInCalls::Clear();
    }
    ~RestoreFixture()
    {
        Cindral::Dungeon::Exploration::DungeonManager::Clean();
        Cindral::Dungeon::Battle::BattleManager::despawnedNodesGuid.clear();
        Cindral::Config::Search::Clear();
        StandInCalls::Clear();
    }

    // Runs the task as the restore runs its children and ticks frames until it has ended;
    // false when it has not ended within `frames`.
    bool Run(std::shared_ptr<BlackboxTasks::ITask> task, int frames = 30)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) Tick();
        return *done;
    }

    // The stand-in notes that begin with one of the prefixes, in order.
    static std::vector<std::string> Notes(const std::vector<std::string>& prefixes) { return StandInNotes::Notes(prefixes); }

    LogCapture log;
    GameContent gameContent;
};

} // namespace RestoreTests
