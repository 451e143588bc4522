#pragma once

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

class ITaskIAreaTriggerTask;

// The content tasks a trigger-all zone can be given, by class name, as room scenes name them.
class AreaTriggerTasks {
public:
    // A new task of that class; null for a name that is not listed.
    static std::shared_ptr<ITaskIAreaTriggerTask> Create(const std::string& name);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
