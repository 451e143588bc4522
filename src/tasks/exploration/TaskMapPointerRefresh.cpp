#include "tasks/exploration/TaskMapPointerRefresh.h"

#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "entities/INodeControllable.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/core/Log.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskMapPointerRefresh::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapPointerRefresh] no map; no pointer is refreshed");
        co_return;
    }
    int shown = 0;
    for (NodeDungeonPointer* pointer : item->GetCindralPointers()) {
        if (!pointer || !pointer->nodeControllable) continue;
        const bool dead = Config::SearchAllConstraints::Dead(pointer->nodeControllable);
        if (dead || shown >= kMaxShown) {
            AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(pointer->GetGameObject()));
        } else {
            AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(pointer->GetGameObject()));
            ++shown;
        }
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
