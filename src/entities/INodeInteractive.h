/*
 * Describes a map object whose actions are handed out as tasks, among them initialising,
 * executing, enabling and disabling, so that the caller decides when they run. An execution can be
 * tied to the awake gauge rising, to entering a room, to a turn interval or to listed turns. The
 * counters and flags that such triggers rely on are kept by the object itself.
 */
#pragma once

#include "entities/INodePlayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITaskINodeInteractive;
}

namespace Cindral::Dungeon::Entities {

// A map object that acts. A null task means there is nothing to run.
class INodeInteractive : public virtual INodePlayer {
public:
    virtual bool IsActive() const = 0;
    virtual bool GetDisable() const = 0;
    virtual void SetDisable(bool value) = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() = 0;
    // Whether it can execute now.
    virtual std::function<bool(INodeInteractive*)> CanExecute() const = 0;
    virtual bool CanDisable() const = 0;
    // This rule has no setter, while the matching Has flag does, so the flag is the part that
    // callers can record; the room trigger below follows the same pattern.
    virtual bool AutoExecuteWhenAwakeGaugeIncreased() const = 0;
    virtual bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const = 0;
    virtual void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) = 0;
    virtual bool AutoExecuteWhenEnterRoom() const = 0;
    virtual bool GetHasAutoExecuteWhenEnterRoom() const = 0;
    virtual void SetHasAutoExecuteWhenEnterRoom(bool value) = 0;
    virtual int GetNbFullTurnSinceAwake() const = 0;
    virtual void SetNbFullTurnSinceAwake(int value) = 0;
    // Below 1: no periodic execution.
    virtual int GetAutoExecuteEveryXTurn() const = 0;
    // An empty list names no turn.
    virtual std::vector<int> GetAutoExecuteAtTurns() const = 0;
    virtual int GetMaxExecution() const = 0;
    virtual int GetCurrentExecution() const = 0;
    // Through this interface the count can only be raised, not reset.
    virtual void IncreaseCurrentExecution() = 0;
    // No value is distinct from a rotation of 0.
    virtual std::optional<float> GetCameraRotation() const = 0;
    virtual bool CenterOnNodeWhenExecuted() const = 0;
    virtual bool CanBeTriggeredSimultaneously() const = 0;
    // Its enable task runs before its first execution.
    virtual bool NeedEnableOnFirstExecution() const = 0;
};

} // namespace Cindral::Dungeon::Entities
