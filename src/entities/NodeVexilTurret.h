#pragma once

#include "entities/InteractiveActiveAnswers.h"
#include "entities/NodeInteractiveDestroyable.h"

#include <functional>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class NodeVexilTurretData;
class NodeVexilTurretModel;
class VexilTurret;

// The enemy's rotating turret, beside its Node: an awakable, interactive, destroyable map object
// with its own weapon. While awake and enabled it sweeps its pivot, and at every full turn it hands
// over to its behaviour tree when a unit is in reach of its weapon.
// Saved with the battle (its record, then the Node's). Scene field: "player" (the side asset).
class NodeVexilTurret
    : public NodeInteractiveDestroyable<NodeVexilTurret, NodeVexilTurretData, VexilTurret, NodeVexilTurretModel>,
      public LumivellAlwaysSeenAnswer {
public:
    static constexpr const char* nodeName = "NodeVexilTurret";
    static constexpr const char* kindName = "Turret";

    NodeVexilTurret();
    ~NodeVexilTurret() override;

    std::shared_ptr<NodeVexilTurretData> GetNodeVexilTurretData() const { return data; }

    // The behaviour tree its object runs when a unit is in reach (scene field "behaviourTree", a
    // name under behaviours/); set on the object's tree component at preparation.
    std::string behaviourTree;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // Its model and drone points, then its behaviour tree.
    void Prepare() override;

    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeInteractive: it fires at every full turn.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override;
    // One predicate made once and shared by every turret of the kind; it always holds.
    std::function<bool(INodeInteractive*)> CanExecute() const override;
};

} // namespace Cindral::Dungeon::Entities
