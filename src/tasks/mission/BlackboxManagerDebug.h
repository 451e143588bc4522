#pragma once

#include <string>

namespace Cindral::Dungeon::Blackbox {

// The task engine's console commands, registered by the task manager while a mission is loaded.
class BlackboxManagerDebug {
public:
    // The commands in registration order.
    static void AddCommands();
    static void RemoveCommands();

    // Writes the current campaign with the mission into the report slot; the text is empty.
    static std::string ReportSave();
    static std::string LogInputManager();
    static std::string LogTasks();
    static std::string LogSteps();
    // The registry's lists; it lists nothing.
    static std::string LogSearchINodeBuffableFactory();
    static std::string LogSearchINodeDestroyableFactory();
    static std::string LogSearchINodeSkillableFactory();
    static std::string LogSearchNodeFactory();
    static std::string LogBlackboxRoutineStacktrace();
};

} // namespace Cindral::Dungeon::Blackbox
