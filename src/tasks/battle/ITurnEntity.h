#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
}

namespace Cindral::Dungeon::Battle {

// One entry of the battle's turn order. Entries are saved whole with the battle and re-bind
// their run-time links in Load once the battle is restored.
class ITurnEntity : public Brasswick::Engine::Serializable {
public:
    virtual void Load() = 0;
    virtual bool IsExecuted() const = 0;
    virtual void IsExecuted(bool value) = 0;
    virtual int GetNbExecution() const = 0;
    virtual void Execute() = 0;
    virtual int GetInitiative(int nbExecution) const = 0;
    virtual bool IsDelayed() const = 0;
    virtual void IsDelayed(bool value) = 0;
    virtual int DelayIndex() const = 0;
    virtual void DelayIndex(int value) = 0;
    virtual bool CanExecute(int offsetExecution) const = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITask> GetTaskBegin() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITask> GetTask() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITask> GetTaskEnd() = 0;
    virtual bool DisplayInTimeline() const = 0;
};

} // namespace Cindral::Dungeon::Battle
