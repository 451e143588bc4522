#pragma once

namespace Cindral::Dungeon::Blackbox::Tasks {

// With ITaskSubMultiple: at most one sub-task of the same class per kind.
class ITaskSingleInstance {
public:
    virtual ~ITaskSingleInstance() = default;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
