/*
 * Turns sub-task kinds into text for people to read.
 */
#include "blackbox/TaskConfig.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

std::string TaskConfig::ToString(SUBTASK_TYPE type)
{
    // Without a default label the compiler can warn about a kind left out here. A value such as 9
    // matches no case and comes back as "9".
    switch (type) {
    case SUBTASK_TYPE::NONE: return "NONE";
    case SUBTASK_TYPE::CONTROL: return "CONTROL";
    case SUBTASK_TYPE::INTERACT: return "INTERACT";
    case SUBTASK_TYPE::SKILL: return "SKILL";
    case SUBTASK_TYPE::ACTION: return "ACTION";
    case SUBTASK_TYPE::UI: return "UI";
    case SUBTASK_TYPE::CAMERA: return "CAMERA";
    case SUBTASK_TYPE::LUMIVELL: return "LUMIVELL";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace Cindral::Dungeon::Blackbox::Tasks
