#pragma once

#include "platform/util/Guid.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
}
namespace Cindral::Dungeon::Blackbox::Actions {
class Action;
}

namespace Cindral::Hub {

class ObjectiveBattleData;

// A battle objective of a room template, found by its GUID. Here its run-time record and the
// load task of its kind; the objective kinds come with the objectives work.
class ObjectiveBattle {
public:
    ObjectiveBattle();
    virtual ~ObjectiveBattle();

    Brasswick::Engine::Guid guid;

    // Created on first read, carrying this objective's GUID.
    const std::shared_ptr<ObjectiveBattleData>& Data();
    void Data(std::shared_ptr<ObjectiveBattleData> value) { data = std::move(value); }
    // The kind's task that restores its derived state after a save was loaded; none here.
    virtual std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> GetTaskLoad() { return nullptr; }
    // The actions a unit's turn adds when the player takes control and when control ends, for
    // the objective's current state; none here (the caller adds an empty action).
    virtual std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> GetCurrentActiveAction() { return nullptr; }
    virtual std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> GetCurrentDeactiveAction() { return nullptr; }

private:
    std::shared_ptr<ObjectiveBattleData> data;
};

} // namespace Cindral::Hub
