/*
 * Sorts the object by dynamic casts: one that is no INode gives a null item, on which Save does
 * nothing, and a null save task is skipped.
 */
#include "saves/TaskSaveNodeData.h"

#include "blackbox/ITaskSaveData.h"
#include "entities/INode.h"
#include "entities/INodeSaveable.h"
#include "saves/ISaveable.h"
#include "saves/TaskSaveDataINode.h"

namespace Cindral::Saves {

void TaskSaveNodeData::Save(ISaveable* saveable)
{
    if (!saveable) return;
    TaskSaveDataINode(dynamic_cast<Dungeon::Entities::INode*>(saveable)).Save();
    if (auto* nodeSaveable = dynamic_cast<Dungeon::Entities::INodeSaveable*>(saveable)) {
        if (const auto task = nodeSaveable->GetSaveTask()) task->Save();
    }
}

} // namespace Cindral::Saves
