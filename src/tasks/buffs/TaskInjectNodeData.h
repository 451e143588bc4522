#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Saves {
class ISaveable;
class SavedNode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a saved scene object its saved data back: each saved data object goes to the saveable
// at its own position, then the entity's own inject task runs when it has one. The saved data
// comes from a file, so a data object at a position the saveable does not have, an empty one, or
// one of another class than the object holds there is refused: the error names the node's GUID
// and the position, the object keeps its fresh data there, and the rest goes on. Then each
// capability's injector makes the scene show the saved state, and last the kind's own one.
class TaskInjectNodeData : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskInjectNodeData(Saves::ISaveable* saveable, std::shared_ptr<Saves::SavedNode> savedNode);
    ~TaskInjectNodeData() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Saves::ISaveable* saveable;
    std::shared_ptr<Saves::SavedNode> savedNode;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
