#pragma once

#include "hub/Objective.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
}
namespace Cindral::Dungeon::Blackbox::Actions {
class Action;
}
namespace Cindral::Dungeon::Battle::Tasks {
class ITaskTriggerable;
}

namespace Cindral::Hub {

class ObjectiveBattleData;
class ObjectiveBattleMarks;

// One objective of a battle room, played in the room's order and found by its GUID (battle saves
// keep its record). It hands the battle flow its tasks, its marker actions and its victory
// banner; each kind says what it counts and when it is complete. The base is an objective that
// is complete once its record says so and hands out nothing.
class ObjectiveBattle : public Dungeon::Exploration::Objective {
public:
    using Action = Dungeon::Blackbox::Actions::Action;
    using ITask = Dungeon::Blackbox::Tasks::ITask;
    using ITaskTriggerable = Dungeon::Battle::Tasks::ITaskTriggerable;

    ObjectiveBattle();
    ~ObjectiveBattle() override;

    // Run once the objective is complete; none when unset.
    std::optional<std::vector<std::shared_ptr<ITaskTriggerable>>> tasks;

    // Created on first read, carrying this objective's GUID (made when still empty).
    const std::shared_ptr<ObjectiveBattleData>& Data();
    // Replaces the record, as a restored battle does.
    void Data(std::shared_ptr<ObjectiveBattleData> value);

    // SUCCESS once the record says completed; the kinds add their own test.
    STATE GetState() override;
    bool IsStarted() override;

    // The markers shown while the player acts; none here.
    virtual std::shared_ptr<Action> GetActiveAction() { return nullptr; }
    virtual std::shared_ptr<Action> GetDeactiveAction() { return nullptr; }
    // The marks this objective's marker actions have up, shared by its active and deactive
    // actions; created on first read.
    ObjectiveBattleMarks& Marks();
    // The steps of the battle's objective check; none means the step is skipped. New objects at
    // each call.
    virtual std::shared_ptr<ITask> GetTaskShowTitle() { return nullptr; }
    // Restores the kind's derived state after a battle was loaded.
    virtual std::shared_ptr<ITask> GetTaskLoad() { return nullptr; }
    virtual std::shared_ptr<ITask> GetTaskStart() { return nullptr; }
    virtual std::shared_ptr<ITask> GetTaskComplete() { return nullptr; }
    // Localisation term of the victory banner when this objective is the room's last.
    virtual std::string GetVictoryBannerText() const { return {}; }

    // Every task of `tasks` in order, each reset first; nothing when `tasks` is unset.
    std::vector<std::shared_ptr<ITaskTriggerable>> GetTriggerableTasks() const;

    // The current objective's marker actions (the first of the room not completed); a new empty
    // action when there is none or it has none.
    static std::shared_ptr<Action> GetCurrentActiveAction();
    static std::shared_ptr<Action> GetCurrentDeactiveAction();

protected:
    // The kind's name: its configured name filled in with the remaining count.
    std::string NameWithCount(int remaining) const;

private:
    std::shared_ptr<ObjectiveBattleData> data;
    std::shared_ptr<ObjectiveBattleMarks> marks;
};

} // namespace Cindral::Hub
