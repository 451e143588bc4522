#pragma once

namespace Cindral::Dungeon::Blackbox::Tasks {

// A task that listens to input or shows controls while active; the manager switches it.
class ITaskActive {
public:
    virtual ~ITaskActive() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
