#pragma once

namespace Brasswick::Engine {

// The status of a behaviour-tree node: Inactive before it has run in the current run of its
// tree, Running while it is under way, then Failure or Success.
enum class TaskStatus { Inactive, Failure, Success, Running };

inline const char* TaskStatusName(TaskStatus status)
{
    switch (status) {
    case TaskStatus::Inactive: return "Inactive";
    case TaskStatus::Failure: return "Failure";
    case TaskStatus::Success: return "Success";
    case TaskStatus::Running: return "Running";
    }
    return "?";
}

} // namespace Brasswick::Engine
