/*
 * Joins the cross turret node to the interactive and destroyable base templates. The base code
 * asks it for an action or a task through the getters, and each call answers with a new object
 * built around this node. The four weapon paths come from the scene fields and are turned into
 * child objects on demand, which is how the model's RefreshWeapons reaches them.
 */
#include "entities/NodeVexilTurretCross.h"

#include "actions/ActionNodeVexilTurretCrossDisintegrate.h"
#include "actions/ActionNodeVexilTurretCrossKilled.h"
#include "entities/NodeInteractiveDestroyable.inl"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "entities/VexilTurretCross.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossDisable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossEnable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossInitialize.h"

namespace Cindral::Dungeon::Entities {

// These explicit instantiations emit the base templates' members in this translation unit, where
// the .inl bodies and the full data, entity and model types are included. Code that includes just
// the header links against them.
template class NodeMapObject<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross>;
template class NodeSkilledMapObject<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross>;
template class NodeInteractiveDestroyable<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross,
                                          NodeVexilTurretCrossModel>;

using Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossExecute;

NodeVexilTurretCross::NodeVexilTurretCross() = default;
NodeVexilTurretCross::~NodeVexilTurretCross() = default;

void NodeVexilTurretCross::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeInteractiveDestroyable::LoadFields(fields);
    // Each member is passed as its own fallback, so a field absent from the scene leaves the path
    // as it was.
    weaponTop = fields.GetString("weaponTop", weaponTop);
    weaponRight = fields.GetString("weaponRight", weaponRight);
    weaponBottom = fields.GetString("weaponBottom", weaponBottom);
    weaponLeft = fields.GetString("weaponLeft", weaponLeft);
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetWeapon(const std::string& path) const
{
    // An empty path stands for a side without a weapon and gives null without a lookup, so callers
    // must test the result.
    return path.empty() ? nullptr : GetGameObject()->FindChild(path);
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetPoint(const std::string& name) const
{
    // The node is looked up first, so the renderer is asked for only when there is one. Without a
    // renderer only the logging is skipped.
    if (Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr) {
        renderer->LogPoints();
    }
    // The call must stay qualified: a plain GetPoint(name) would call this method again without
    // end.
    return NodeInteractiveDestroyable::GetPoint(name);
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilTurretCross::GetActionKill()
{
    // The node goes in as a plain pointer: the shared_ptr owns the action, not the turret.
    return std::make_shared<Actions::ActionNodeVexilTurretCrossKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilTurretCross::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilTurretCrossDisintegrate>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossInitialize>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveVexilTurretCrossExecute>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossEnable>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossDisable>(this);
}

std::function<bool(INodeInteractive*)> NodeVexilTurretCross::CanExecute() const
{
    // Built on the first call and returned by value, so each caller holds its own copy. It wraps a
    // static function and captures no turret, so a copy stays usable after this node is gone.
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveVexilTurretCrossExecute::CanExecute;
    return shared;
}

} // namespace Cindral::Dungeon::Entities
