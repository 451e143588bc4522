#pragma once

#include <cstdint>
#include <string>

namespace Cindral::Dungeon::Blackbox::Tasks {

class TaskConfig {
public:
    // The kind of a sub-task; the task manager keeps one list of active sub-tasks per kind.
    enum class SUBTASK_TYPE : std::int32_t {
        NONE = 0,
        CONTROL = 1,
        INTERACT = 2,
        SKILL = 3,
        ACTION = 4,
        UI = 5,
        CAMERA = 6,
        LUMIVELL = 7,
    };

    // The kind of an attack, kept on its hit for the actions that show and answer it.
    enum class TASK_ATTACK_TYPE : std::int32_t {
        NONE = 0,
        NORMAL = 1,
        OPPORTUNITY = 2,
        COUNTER_ATTACK = 3,
        SPECIAL = 4,
    };

    // The member name, or the number for a value that names no member.
    static std::string ToString(SUBTASK_TYPE type);
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
