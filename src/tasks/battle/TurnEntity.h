#pragma once

#include "tasks/battle/ITurnEntity.h"

#include <cstdint>
#include <string>

namespace Brasswick::Engine {
class Guid;
}

namespace Cindral::Dungeon::Entities {
class INode;
}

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

    // The entries of a unit keep its scene node's GUID as text (the empty GUID's without a node
    // or id). A text that is no GUID is looked up as the empty GUID, which finds no unit.
    static std::string UnitGuidText(Entities::INode* unit);
    static Brasswick::Engine::Guid ParseUnitGuid(const std::string& text);
    // Reads or writes the text under `name`; a read text that is no GUID fails the load (the
    // unit itself may be gone, but the game only ever writes GUID texts).
    static void SerializeUnitGuid(Brasswick::Engine::Archive& archive, const char* name, std::string& text);

protected:
    virtual std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskBegin() { return nullptr; }
    virtual std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() { return nullptr; }
    virtual std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskEnd() { return nullptr; }
};

} // namespace Cindral::Dungeon::Battle
