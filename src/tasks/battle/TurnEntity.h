#pragma once

#include "tasks/battle/ITurnEntity.h"

#include <cstdint>

namespace Cindral::Dungeon::Battle {

// The base of every turn entry: initiative, whether and how often it has played, and its
// delay. A kind supplies its tasks; GetTask* give none while the kind cannot execute.
class TurnEntity : public ITurnEntity {
public:
    TurnEntity() = default;
    explicit TurnEntity(std::int32_t initiative) : initiative(initiative) {}

    std::int32_t initiative = 0;
    bool isExecuted = false;
    std::int32_t nbExecuted = 0;
    bool delayed = false;
    std::int32_t delayedIndex = 0;

    void Load() override {}
    bool IsExecuted() const override { return isExecuted; }
    void IsExecuted(bool value) override { isExecuted = value; }
    int GetNbExecution() const override { return nbExecuted; }
    void Execute() override { ++nbExecuted; }
    int GetInitiative(int /*nbExecution*/) const override { return initiative; }
    bool IsDelayed() const override { return delayed; }
    void IsDelayed(bool value) override { delayed = value; }
    int DelayIndex() const override { return delayedIndex; }
    void DelayIndex(int value) override { delayedIndex = value; }
    bool CanExecute(int /*offsetExecution*/) const override { return true; }
    std::shared_ptr<Blackbox::Tasks::ITask> GetTaskBegin() override;
    std::shared_ptr<Blackbox::Tasks::ITask> GetTask() override;
    std::shared_ptr<Blackbox::Tasks::ITask> GetTaskEnd() override;
    bool DisplayInTimeline() const override { return true; }

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    virtual std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskBegin() { return nullptr; }
    virtual std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() { return nullptr; }
    virtual std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskEnd() { return nullptr; }
};

} // namespace Cindral::Dungeon::Battle
