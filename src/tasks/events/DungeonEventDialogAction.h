#pragma once

#include "platform/serialization/Serializable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

namespace Tasks {
class ITaskDialogActionCanExecute;
class ITaskDialogActionTrigger;
}

// Base of every dialog action of an event, stored by kind inside events, choices and glyphs
// (and in the mission record's victory actions). It has no fields of its own.
class DungeonEventDialogAction : public Brasswick::Engine::Serializable {
public:
    enum class TYPE : std::int32_t { NEUTRAL = 0, BONUS = 1, MALUS = 2, FIGHT = 3, DAMAGED = 4, CINEMATIC = 5 };
    enum class ROOMTILE_REVEAL : std::int32_t { NONE = 0, ALL = 1, NEIGHBORS = 2 };
    using List = std::vector<std::shared_ptr<DungeonEventDialogAction>>;

    // A new task deciding whether the choice holding this action may be picked; always yes
    // unless a kind with a precondition answers otherwise.
    virtual std::shared_ptr<Tasks::ITaskDialogActionCanExecute> GetTaskCanExecute() const;
    // A new task that carries the action out, or null for a kind with nothing to run.
    virtual std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const;
    // The sort key of the action within a choice: lower runs first.
    virtual int GetPriorityLevel() const = 0;
    virtual TYPE GetActionType() const = 0;
    // The sprite name shown next to the choice; empty for none.
    virtual std::string GetEventActionRewardIcon() const;
    // Empty: no kind describes itself.
    virtual std::string GetActionDescription() const;

    // The actions to run, in the given order, each reward bundle replaced in place by the
    // rewards it enables (one level deep). Empty entries are dropped.
    static List GetActions(const List& actions);
};

} // namespace Cindral::Dungeon::Exploration
