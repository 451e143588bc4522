#pragma once

#include <string>

namespace Cindral::Dungeon::Blackbox {

// The task engine's console commands, registered by the task manager while a mission is loaded.
class BlackboxManagerDebug {
public:
    // The commands in registration order.
    static void AddCommands();
    static void RemoveCommands();

    // Writes the report save; the save task comes with the save work, so nothing is written yet.
    static std::string ReportSave();
    static std::string LogInputManager();
    static std::string LogTasks();
    static std::string LogSteps();
    // The registry's lists; the registry comes with the registry work and lists nothing yet.
    static std::string LogSearchINodeBuffableFactory();
    static std::string LogSearchINodeDestroyableFactory();
    static std::string LogSearchINodeSkillableFactory();
    static std::string LogSearchNodeFactory();
    static std::string LogBlackboxRoutineStacktrace();
};

} // namespace Cindral::Dungeon::Blackbox
