#pragma once

namespace Cindral::Dungeon::Blackbox::Tasks {

// Dispatch is skipped when CanExecute answers false.
class ITaskRestricted {
public:
    virtual ~ITaskRestricted() = default;
    virtual bool CanExecute() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
