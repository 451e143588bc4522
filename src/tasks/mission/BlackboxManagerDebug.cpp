/*
 * Gives the developer console a fixed set of named commands, each bound to a function that takes
 * nothing and returns its report as text. One table drives both registration and removal, so a
 * command listed there is added and later taken away under the same name. Most functions forward
 * to a report built by another class. The four registry dumps share one formatter, which turns
 * entries of different interface types into object names and ids. The save command differs: it
 * acts by writing a save and returns empty text.
 */
#include "tasks/mission/BlackboxManagerDebug.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "saves/GameConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Log/Console.h"
#include "framework/Utils/EngineDebug.h"
#include "framework/input/InputManager.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeSkillableFactory.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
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

// One registry entry of a dump: its object's name (a prefab or content name, never a path or
// anything the player typed) and its node's unique id, or "no id".
template <class T>
std::string EntryText(T* entry)
{
    // The registries hold different interface types, so the node is reached by a runtime cast. A
    // null entry, or one that is no INode, gives null here and falls through to the next steps.
    auto* node = dynamic_cast<Entities::INode*>(entry);
    Entities::Node* grid = node ? node->Get() : nullptr;
    // An entry that leads to no grid node may still be a component itself, and its own object is
    // then used instead.
    const auto* component = grid ? grid : dynamic_cast<const Brasswick::Engine::Component*>(entry);
    Brasswick::Engine::GameObject* object = component ? component->GetGameObject() : nullptr;
    // An entry without an object still gets its line, so the dump has as many lines as the
    // registry has entries.
    if (!object) return "(none) [no id]";
    Saves::UniqueId* id = object->GetComponent<Saves::UniqueId>();
    // A missing id component and an empty guid both read as "no id". An object named Door without
    // a guid gives "Door [no id]".
    const bool known = id && !id->GetGuid().IsEmpty();
    return object->Name() + " [" + (known ? id->GetGuid().ToString() : std::string("no id")) + "]";
}

// The heading, then one entry per line in the factory's order.
template <class List>
std::string Dump(const char* heading, const List& entries)
{
    // The heading has to bring its own line break, since none is added here. An empty registry
    // gives the heading alone.
    std::string text = heading;
    for (auto* entry : entries) text += EntryText(entry) + "\n";
    return text;
}

// The single list of commands, walked by both AddCommands and RemoveCommands. Its order is the
// order of registration.
const std::array<std::pair<const char*, Command>, 13>& Commands()
{
    // The count 13 stands here and in the return type, and both must change with the entries. One
    // entry too many does not compile, but one too few does: the last pair would then hold a null
    // name and a null function.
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
    // Removal goes by name alone, so a name must stay the same between adding and removing.
    for (const auto& [name, command] : Commands()) {
        Console::RemoveCommand(name);
    }
}

std::string BlackboxManagerDebug::ReportSave()
{
    Saves::SaveResult result;
    // The outcome comes back through the result object, not a return value. A failure is logged
    // below because the returned text is empty in either case.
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
    // There may be no timeline, in which case the report is empty text.
    Timelines::Timeline* timeline = BlackboxManager::GetTimeline();
    return timeline ? timeline->LogSteps() : std::string();
}

std::string BlackboxManagerDebug::LogSearchINodeBuffableFactory()
{
    return Dump("SearchINodeBuffableFactory.GetAll()\n", Config::SearchINodeBuffableFactory::GetAll());
}

std::string BlackboxManagerDebug::LogSearchINodeDestroyableFactory()
{
    return Dump("SearchINodeDestroyableFactory.GetAll()\n", Config::SearchINodeDestroyableFactory::GetAll());
}

std::string BlackboxManagerDebug::LogSearchINodeSkillableFactory()
{
    return Dump("SearchINodeSkillableFactory.GetAll()\n", Config::SearchINodeSkillableFactory::GetAll());
}

std::string BlackboxManagerDebug::LogSearchNodeFactory()
{
    return Dump("SearchNodeFactory.GetAll()\n", Config::SearchNodeFactory::GetAll());
}

std::string BlackboxManagerDebug::LogBlackboxRoutineStacktrace()
{
    return BlackboxManager::LogBlackboxRoutine();
}

} // namespace Cindral::Dungeon::Blackbox
