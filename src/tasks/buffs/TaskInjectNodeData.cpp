/*
 * Restores one object in two passes. The first pairs saved data objects with the object's own by
 * index and injects those that pass three checks; the second yields an injector for each
 * capability in a fixed order, then the entity's own task if it supplies one. Injection comes
 * first because the injectors read the entity's data to decide what to show. A refused position is
 * logged and stops neither pass.
 */
#include "tasks/buffs/TaskInjectNodeData.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/ITaskInjectData.h"
#include "entities/IAreaTrigger.h"
#include "entities/INode.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "platform/core/Log.h"
#include "saves/ISaveable.h"
#include "saves/ISavedInjectable.h"
#include "saves/SavedNode.h"
#include "tasks/buffs/TaskInjectDataIAreaTrigger.h"
#include "tasks/buffs/TaskInjectDataINode.h"
#include "tasks/buffs/TaskInjectDataINodeAwakable.h"
#include "tasks/buffs/TaskInjectDataINodeControllable.h"
#include "tasks/buffs/TaskInjectDataINodeDestroyable.h"
#include "tasks/buffs/TaskInjectDataINodeInteractive.h"
#include "tasks/buffs/TaskInjectDataINodeSkillable.h"
#include "tasks/buffs/TaskInjectDataINodeTacticalPointCollectable.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// Only writes the error; the caller has to skip the position itself with continue. The position is
// the zero-based index in the saved list.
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
    // Without an object or a record the whole task ends, so the injectors below do not run either.
    if (!saveable || !savedNode) co_return;
    // The list is copied once, before any injection, so the size and class checks compare with
    // what the object held at the start and not with data injected during the loop.
    const std::vector<std::shared_ptr<Saves::ISavedInjectable>> held = saveable->GetData();
    for (std::size_t position = 0; position < savedNode->data.size(); ++position) {
        const std::shared_ptr<Saves::ISavedInjectable>& loaded = savedNode->data[position];
        // Has to come before held is indexed. With 3 objects held and 5 saved, positions 0 to 2 go
        // on to the other checks while 3 and 4 are refused. If fewer were saved than are held, the
        // loop ends early and the remaining ones stay untouched.
        if (position >= held.size()) {
            Refuse(*savedNode, position, "the object holds only " + std::to_string(held.size()) + " data objects");
            continue;
        }
        // Has to come before the class check, which dereferences loaded.
        if (!loaded) {
            Refuse(*savedNode, position, "nothing was saved there");
            continue;
        }
        const std::shared_ptr<Saves::ISavedInjectable>& current = held[position];
        // Classes must match exactly, so even a class derived from the held one is refused. An
        // empty slot on the object's side has no class to compare with, so whatever was saved
        // there is injected.
        if (current && typeid(*current) != typeid(*loaded)) {
            Refuse(*savedNode, position,
                   "a " + Blackbox::BlackboxText::TypeName(typeid(*loaded)) + " where the object holds a " +
                       Blackbox::BlackboxText::TypeName(typeid(*current)));
            continue;
        }
        saveable->Inject(static_cast<int>(position), loaded);
    }
    // One injector per capability, in this order; each does nothing for a capability the entity lacks.
    co_yield Task::Execute(std::make_shared<TaskInjectDataINode>(dynamic_cast<Entities::INode*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataINodeDestroyable>(dynamic_cast<Entities::INodeDestroyable*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataINodeControllable>(dynamic_cast<Entities::INodeControllable*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataINodeSkillable>(dynamic_cast<Entities::INodeSkillable*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataINodeTacticalPointCollectable>(
        dynamic_cast<Entities::INodeTacticalPointCollectable*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataINodeInteractive>(dynamic_cast<Entities::INodeInteractive*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataINodeAwakable>(dynamic_cast<Entities::INodeAwakable*>(saveable)));
    co_yield Task::Execute(std::make_shared<TaskInjectDataIAreaTrigger>(dynamic_cast<Entities::IAreaTrigger*>(saveable)));
    auto* entity = dynamic_cast<Entities::INodeSaveable*>(saveable);
    // Comes after the general injectors, so a kind can build on what they have already set up. An
    // entity that is not an INodeSaveable, or one that returns no task, simply ends here.
    if (std::shared_ptr<Blackbox::Tasks::ITaskInjectData> own = entity ? entity->GetInjectTask() : nullptr) {
        co_yield Task::Execute(std::move(own));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
