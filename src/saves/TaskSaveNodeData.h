#pragma once

namespace Cindral::Saves {

class ISaveable;

// Brings one saveable object's live values into its data objects, before the mission save
// collects them: a grid entity's pivot rotation, then the entity's own save task when it has
// one.
class TaskSaveNodeData {
public:
    // Nothing for null.
    static void Save(ISaveable* saveable);
};

} // namespace Cindral::Saves
