#include "tasks/buffs/TaskInjectNodeData.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/ITaskInjectData.h"
#include "blackbox/StandInCalls.h"
#include "entities/INodeSaveable.h"
#include "platform/core/Log.h"
#include "saves/ISaveable.h"
#include "saves/ISavedInjectable.h"
#include "saves/SavedNode.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

void Refuse(const Saves::SavedNode& node, std::size_t position, const std::string& why)
{
    Brasswick::Engine::Log::Error("[TaskInjectNodeData] saved node " + node.guid.ToString() + ", data at position " +
                                  std::to_string(position) + ": " + why + "; the object keeps its own data there");
}

} // namespace

TaskInjectNodeData::TaskInjectNodeData(Saves::ISaveable* saveable, std::shared_ptr<Saves::SavedNode> savedNode)
    : saveable(saveable), savedNode(std::move(savedNode))
{
}

TaskInjectNodeData::~TaskInjectNodeData() = default;

Brasswick::Engine::Routine TaskInjectNodeData::Execute()
{
    Blackbox::StandInCalls::Note("TaskInjectNodeData " + (savedNode ? savedNode->guid.ToString() : std::string("(none)")));
    if (!saveable || !savedNode) co_return;
    const std::vector<std::shared_ptr<Saves::ISavedInjectable>> held = saveable->GetData();
    for (std::size_t position = 0; position < savedNode->data.size(); ++position) {
        const std::shared_ptr<Saves::ISavedInjectable>& loaded = savedNode->data[position];
        if (position >= held.size()) {
            Refuse(*savedNode, position, "the object holds only " + std::to_string(held.size()) + " data objects");
            continue;
        }
        if (!loaded) {
            Refuse(*savedNode, position, "nothing was saved there");
            continue;
        }
        const std::shared_ptr<Saves::ISavedInjectable>& current = held[position];
        if (current && typeid(*current) != typeid(*loaded)) {
            Refuse(*savedNode, position,
                   "a " + Blackbox::BlackboxText::TypeName(typeid(*loaded)) + " where the object holds a " +
                       Blackbox::BlackboxText::TypeName(typeid(*current)));
            continue;
        }
        saveable->Inject(static_cast<int>(position), loaded);
    }
    auto* entity = dynamic_cast<Entities::INodeSaveable*>(saveable);
    if (std::shared_ptr<Blackbox::Tasks::ITaskInjectData> own = entity ? entity->GetInjectTask() : nullptr) {
        co_yield Task::Execute(std::move(own));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
