#include "tasks/mission/BlackboxManagerDebug.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "saves/GameConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Log/Console.h"
#include "framework/Utils/EngineDebug.h"
#include "framework/input/InputManager.h"
#include "platform/core/Log.h"
#include "saves/SaveDataBaseObject.h"
#include "saves/SaveResult.h"
#include "saves/SaveUtils.h"
#include "saves/TaskSaveGame.h"

#include <array>
#include <utility>

namespace Cindral::Dungeon::Blackbox {

using Brasswick::Log::Console;

namespace {

using Command = std::string (*)();

const std::array<std::pair<const char*, Command>, 13>& Commands()
{
    static const std::array<std::pair<const char*, Command>, 13> commands{{
        {"ReportSave", &BlackboxManagerDebug::ReportSave},
        {"InputManager", &BlackboxManagerDebug::LogInputManager},
        {"Blackbox", &BlackboxManagerDebug::LogTasks},
        {"Steps", &BlackboxManagerDebug::LogSteps},
        {"INodeBuffable Factory", &BlackboxManagerDebug::LogSearchINodeBuffableFactory},
        {"INodeDestroyable Factory", &BlackboxManagerDebug::LogSearchINodeDestroyableFactory},
        {"INodeSkillable Factory", &BlackboxManagerDebug::LogSearchINodeSkillableFactory},
        {"Node Factory", &BlackboxManagerDebug::LogSearchNodeFactory},
        {"Blackbox Routines", &BlackboxManagerDebug::LogBlackboxRoutineStacktrace},
        {"DefaultInfo", &Boot::GameConfig::ReportDefaultInfo},
        {"SaveDataBase", &Saves::SaveDataBaseObject::GetLogDataBase},
        {"Hierarchy", &Brasswick::Utils::EngineDebug::GetHierarchy},
        {"GameContext", &Brasswick::GameSystems::Contexts::GameContextSystem::GetLogStringContexts},
    }};
    return commands;
}

} // namespace

void BlackboxManagerDebug::AddCommands()
{
    for (const auto& [name, command] : Commands()) {
        Console::AddCommand(name, command);
    }
}

void BlackboxManagerDebug::RemoveCommands()
{
    for (const auto& [name, command] : Commands()) {
        Console::RemoveCommand(name);
    }
}

std::string BlackboxManagerDebug::ReportSave()
{
    Saves::SaveResult result;
    Saves::TaskSaveGame::Save(Saves::SaveState::Data::TYPE::REPORT, Saves::SaveUtils::SAVE_REPORT_INDEX, result);
    // The dump itself is the report slot; its text stays empty, so no dump file is written.
    if (!result.Succeeded()) Brasswick::Engine::Log::Error("Report save failed: " + result.error);
    return {};
}

std::string BlackboxManagerDebug::LogInputManager()
{
    return Brasswick::Input::InputManager::ContextsToString();
}

std::string BlackboxManagerDebug::LogTasks()
{
    return BlackboxManager::LogTasks();
}

std::string BlackboxManagerDebug::LogSteps()
{
    Timelines::Timeline* timeline = BlackboxManager::GetTimeline();
    return timeline ? timeline->LogSteps() : std::string();
}

std::string BlackboxManagerDebug::LogSearchINodeBuffableFactory()
{
    return "SearchINodeBuffableFactory.GetAll()\n";
}

std::string BlackboxManagerDebug::LogSearchINodeDestroyableFactory()
{
    return "SearchINodeDestroyableFactory.GetAll()\n";
}

std::string BlackboxManagerDebug::LogSearchINodeSkillableFactory()
{
    return "SearchINodeSkillableFactory.GetAll()\n";
}

std::string BlackboxManagerDebug::LogSearchNodeFactory()
{
    return "SearchNodeFactory.GetAll()\n";
}

std::string BlackboxManagerDebug::LogBlackboxRoutineStacktrace()
{
    return BlackboxManager::LogBlackboxRoutine();
}

} // namespace Cindral::Dungeon::Blackbox
