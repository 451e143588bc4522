/*
 * Calls Initialize on the components found under the director's object, in one pass without
 * suspending.
 */
#include "tasks/battle/TaskBattleTimelineInitialize.h"

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/GameObject.h"
#include "platform/timeline/PlayableDirector.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTimelineInitialize::Execute()
{
    // A null director and a director without an object both give null here, so one test covers
    // them.
    Brasswick::Engine::GameObject* object = item ? item->GetGameObject() : nullptr;
    if (!object) co_return;
    for (auto* initializable : object->GetComponentsInChildren<Brasswick::Triggers::IInitializable>(true)) {
        initializable->Initialize();
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
