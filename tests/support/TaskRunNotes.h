#pragma once

// Which battle reactions ran, in run order, in the same log as the stand-in notes. While a
// TaskRunNotes lives, each dispatch of one of the rules below adds "<class> <what it was given>"
// to the installed stand-in log, so a test reads those runs interleaved with its own hooks' notes:
//   TaskRaggantBleedingTargetRefresh <source|none> <target|none> <true|false>
//   TaskRaggantBleedingTargetRemove
//   TaskSepulchanShieldBerserk <guard>
//   TaskBattleDialogUnitStart
//   TaskBattleDialogCrawlithSpawn <unit>, TaskBattleDialogSepulchanShieldCounterAttack <unit>
//   TaskEmergePlatformOnBattleInitialized <platform object>
//   TaskGridManagerScan <number of cells|all>

#include "blackbox/ITask.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/TaskRunObserver.h"
#include "entities/EmergePlatform.h"
#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/TaskBattleDialogCrawlithSpawn.h"
#include "tasks/battle/TaskBattleDialogSepulchanShieldCounterAttack.h"
#include "tasks/battle/TaskBattleDialogUnitStart.h"
#include "tasks/battle/TaskEmergePlatformOnBattleInitialized.h"
#include "tasks/battle/TaskGridManagerScan.h"
#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"
#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"
#include "tasks/battle/TaskSepulchanShieldBerserk.h"

#include <optional>
#include <string>
#include <utility>

namespace SupportTests {

class TaskRunNotes {
public:
    TaskRunNotes() : previous(Cindral::Dungeon::Blackbox::TaskRunObserver::Install(&TaskRunNotes::Note)) {}
    ~TaskRunNotes() { Cindral::Dungeon::Blackbox::TaskRunObserver::Install(std::move(previous)); }
    TaskRunNotes(const TaskRunNotes&) = delete;
    TaskRunNotes& operator=(const TaskRunNotes&) = delete;

    // The note for a run of one of the rules above; none for any other task.
    static std::optional<std::string> Describe(const Cindral::Dungeon::Blackbox::Tasks::ITask& task)
    {
        namespace T = Cindral::Dungeon::Battle::Tasks;
        if (const auto* refresh = dynamic_cast<const T::TaskRaggantBleedingTargetRefresh*>(&task)) {
            return "TaskRaggantBleedingTargetRefresh " + Name(refresh->GetSource()) + " " + Name(refresh->GetTarget()) +
                   (refresh->GetForceRefresh() ? " true" : " false");
        }
        if (dynamic_cast<const T::TaskRaggantBleedingTargetRemove*>(&task)) return "TaskRaggantBleedingTargetRemove";
        if (const auto* berserk = dynamic_cast<const T::TaskSepulchanShieldBerserk*>(&task)) {
            return "TaskSepulchanShieldBerserk " + Name(berserk->GetGuard());
        }
        if (dynamic_cast<const T::TaskBattleDialogUnitStart*>(&task)) return "TaskBattleDialogUnitStart";
        if (const auto* spawn = dynamic_cast<const T::TaskBattleDialogCrawlithSpawn*>(&task)) {
            return "TaskBattleDialogCrawlithSpawn " + Name(spawn->GetUnit());
        }
        if (const auto* counter = dynamic_cast<const T::TaskBattleDialogSepulchanShieldCounterAttack*>(&task)) {
            return "TaskBattleDialogSepulchanShieldCounterAttack " + Name(counter->GetUnit());
        }
        if (const auto* emerge = dynamic_cast<const T::TaskEmergePlatformOnBattleInitialized*>(&task)) {
            if (!emerge->GetPlatform()) return std::nullopt;
            return "TaskEmergePlatformOnBattleInitialized " + emerge->GetPlatform()->GetGameObject()->Name();
        }
        if (const auto* scan = dynamic_cast<const T::TaskGridManagerScan*>(&task)) {
            return "TaskGridManagerScan " + (scan->GetGridNodes() ? std::to_string(scan->GetGridNodes()->size()) : std::string("all"));
        }
        return std::nullopt;
    }

private:
    template <class N>
    static std::string Name(N* node)
    {
        return node ? Cindral::Config::NodeName::Of(dynamic_cast<Cindral::Dungeon::Entities::INode*>(node)) : std::string("none");
    }
    static void Note(const Cindral::Dungeon::Blackbox::Tasks::ITask& task)
    {
        if (auto text = Describe(task)) Cindral::Dungeon::Blackbox::StandInCalls::Note(*text);
    }

    Cindral::Dungeon::Blackbox::TaskRunObserver::Observer previous;
};

} // namespace SupportTests
