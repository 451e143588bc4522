/*
 * Copies the pivot's local Euler angles into the Node's record; item needs no null test here
 * because the base's Save calls Setup only when one is held.
 */
#include "saves/TaskSaveDataINode.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Saves {

void TaskSaveDataINode::Setup()
{
    Dungeon::Entities::Node* node = item->Get();
    const auto record = node ? node->GetNodeData() : nullptr;
    Brasswick::Engine::GameObject* pivot = node ? node->GetPivot() : nullptr;
    if (!record || !pivot) return;
    record->localEulerRotation = pivot->GetTransform().LocalEulerAngles();
}

} // namespace Cindral::Saves
