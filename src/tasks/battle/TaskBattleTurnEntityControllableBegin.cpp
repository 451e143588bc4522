/*
 * Opens a unit's turn entry: it queues the presentation steps, filters out entries that must not
 * begin, then passes the bare unit on to TaskBattleTurnBegin. The entry is only needed to find the
 * unit and to tell whether its turn was delayed. The steps are appended without a wait, so the
 * unit's turn begins while they may still be playing.
 */
#include "tasks/battle/TaskBattleTurnEntityControllableBegin.h"

#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/INodeControllable.h"
#include "entities/INodeControllableExtension.h"
#include "framework/camera/CameraContainer.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTurnBegin.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "timelines/StepUITurnVexilHide.h"

#include <optional>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleTurnEntityControllableBegin::TaskBattleTurnEntityControllableBegin(std::shared_ptr<TurnEntityControllable> turnEntity)
    : turnEntity(std::move(turnEntity))
{
}

TaskBattleTurnEntityControllableBegin::~TaskBattleTurnEntityControllableBegin() = default;

Brasswick::Engine::Routine TaskBattleTurnEntityControllableBegin::Execute()
{
    // Queued ahead of the early returns, so the banner also goes for a delayed turn and for an
    // entry that is missing or has no unit.
    AppendStep(std::make_shared<Timelines::StepUITurnVexilHide>());
    if (!turnEntity) {
        Brasswick::Engine::Log::Warning("[TaskBattleTurnEntityControllableBegin] no turn entry: the unit's turn does not begin");
        co_return;
    }
    // A delayed turn that comes back has begun already.
    if (turnEntity->IsDelayed()) co_return;
    Entities::INodeControllable* unit = turnEntity->NodeControllable();
    if (!unit) {
        // The entry keeps the unit's guid as text, so the warning can name the unit even when it
        // can no longer be found.
        Brasswick::Engine::Log::Warning("Turn entry of unit " + turnEntity->nodeControllableGuid +
                                        ": no unit; its turn does not begin");
        co_return;
    }
    const std::optional<std::string> sound = Entities::INodeControllableExtension::GetSfxSelection(unit);
    // An absent sound and an empty event name are treated alike: no step is queued and the turn
    // begins without a sound.
    if (sound && !sound->empty()) {
        Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(*sound, rig ? rig->GetGameObject() : nullptr, 0.0f));
    }
    co_yield Task::Execute(std::make_shared<TaskBattleTurnBegin>(unit));
}

} // namespace Cindral::Dungeon::Battle::Tasks
