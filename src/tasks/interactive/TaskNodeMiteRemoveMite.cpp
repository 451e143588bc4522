/*
 * Removes one member through two actions added in a single pass, the first for the model and the
 * second for the swarm's life; both objects are held by reference and resolved only when the task
 * runs.
 */
#include "tasks/interactive/TaskNodeMiteRemoveMite.h"

#include "actions/ActionNodeMiteRemoveModel.h"
#include "actions/ActionNodeMiteRemoveModelUpdateLife.h"
#include "entities/NodeMites.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

TaskNodeMiteRemoveMite::TaskNodeMiteRemoveMite(Entities::NodeMites* mite, Brasswick::Engine::GameObject* miteModel)
    : TaskItem(mite), swarm(mite), miteModel(miteModel)
{
}

Brasswick::Engine::Routine TaskNodeMiteRemoveMite::Execute()
{
    Entities::NodeMites* mites = swarm.Get();
    Brasswick::Engine::GameObject* model = miteModel.Get();
    // Both must still exist, so the life is never lowered without a model to remove.
    if (!mites || !model) co_return;
    AddAction(std::make_shared<Actions::ActionNodeMiteRemoveModel>(mites, model));
    AddAction(std::make_shared<Actions::ActionNodeMiteRemoveModelUpdateLife>(mites));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
