#pragma once

namespace Cindral::Dungeon::Blackbox::Tasks {

// A save step of one entity: brings the entity's live values into its saved data objects, at
// once, before the mission save collects them. Not a task of the routine stack.
class ITaskSaveData {
public:
    virtual ~ITaskSaveData() = default;
    virtual void Save() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
