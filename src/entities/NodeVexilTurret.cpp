/*
 * Connects the turret to the generic interactive-destroyable machinery. It instantiates the shared
 * templates for the turret's types, loads and installs its behaviour tree, and supplies the
 * turret's own actions and tasks through the factory overrides. Each factory call builds a new
 * object bound to this turret, whereas the execute predicate is a single shared one. LoadFields
 * has to run before Prepare, which reads the tree name it stores.
 */
#include "entities/NodeVexilTurret.h"

#include "actions/ActionNodeVexilTurretDisintegrate.h"
#include "actions/ActionNodeVexilTurretKilled.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeInteractiveDestroyable.inl"
#include "entities/NodeVexilTurretData.h"
#include "entities/NodeVexilTurretModel.h"
#include "entities/VexilTurret.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretDisable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretEnable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretInitialize.h"

namespace Cindral::Dungeon::Entities {

// Explicit instantiations: the template member definitions come from the included .inl, so the
// code for the turret's types is emitted in this translation unit. A change to the template
// arguments in the class declaration has to be repeated in these three lines.
template class NodeMapObject<NodeVexilTurret, NodeVexilTurretData, VexilTurret>;
template class NodeSkilledMapObject<NodeVexilTurret, NodeVexilTurretData, VexilTurret>;
template class NodeInteractiveDestroyable<NodeVexilTurret, NodeVexilTurretData, VexilTurret, NodeVexilTurretModel>;

using Interactive::Tasks::TaskINodeInteractiveVexilTurretExecute;

NodeVexilTurret::NodeVexilTurret() = default;
NodeVexilTurret::~NodeVexilTurret() = default;

void NodeVexilTurret::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeInteractiveDestroyable::LoadFields(fields);
    // Passes the current value as the default, so a scene without this field leaves the name as it
    // was.
    behaviourTree = fields.GetString("behaviourTree", behaviourTree);
}

void NodeVexilTurret::Prepare()
{
    NodeInteractiveDestroyable::Prepare();
    // An empty name means no tree is wanted, so the object's tree component is left untouched and
    // nothing is logged.
    if (!behaviourTree.empty()) {
        auto* tree = GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
        // The lookup is skipped when the object has no tree component; in that case the name is
        // ignored without an error.
        auto asset = tree ? NodeControllableData::FindBehaviourTree(behaviourTree) : nullptr;
        if (tree && asset) {
            // The component receives an instance made from the asset, not the asset found by the
            // lookup, and is initialised only once that instance is in place.
            tree->SetExternalBehaviour(asset->Instantiate());
            tree->Initialize();
        } else if (tree) {
            // Reached only when the component exists but the name matches no asset. Preparation
            // still completes, with no external behaviour set here.
            Brasswick::Engine::Log::Error(Describe() + ": behaviourTree: no behaviour tree '" + behaviourTree + "'");
        }
    }
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilTurret::GetActionKill()
{
    // The action receives this turret as a raw pointer, as do the disintegrate action and the four
    // tasks below.
    return std::make_shared<Actions::ActionNodeVexilTurretKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilTurret::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilTurretDisintegrate>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretInitialize>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveVexilTurretExecute>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretEnable>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretDisable>(this);
}

std::function<bool(INodeInteractive*)> NodeVexilTurret::CanExecute() const
{
    // A function-local static is initialised once, on the first call, even with several threads.
    // Callers get a copy of the std::function, so reassigning theirs does not affect the shared
    // one.
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveVexilTurretExecute::CanExecute;
    return shared;
}

} // namespace Cindral::Dungeon::Entities
