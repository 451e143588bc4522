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

class NodeVexilTurretCrossData;
class NodeVexilTurretCrossModel;
class VexilTurretCross;

// The enemy's cross turret, beside its Node: an awakable, interactive, destroyable map object with
// up to four fixed weapons, one per side. At every full turn it fires once along each active side
// that has a unit in reach.
// Saved with the battle (its record, then the Node's). Scene field: "player" (the side asset).
class NodeVexilTurretCross
    : public NodeInteractiveDestroyable<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross,
                                        NodeVexilTurretCrossModel>,
      public LumivellAlwaysSeenAnswer {
public:
    static constexpr const char* nodeName = "NodeVexilTurretCross";
    static constexpr const char* kindName = "Cross turret";

    NodeVexilTurretCross();
    ~NodeVexilTurretCross() override;

    std::shared_ptr<NodeVexilTurretCrossData> GetNodeVexilTurretCrossData() const { return data; }

    // The weapon meshes of the four sides, by their paths below this object (scene fields of the
    // same names); empty when not authored.
    std::string weaponTop;
    std::string weaponRight;
    std::string weaponBottom;
    std::string weaponLeft;
    Brasswick::Engine::GameObject* GetWeapon(const std::string& path) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The point of that name on its renderer, or null; the renderer's points are logged first.
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const;

    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeInteractive: it fires at every full turn without moving the camera.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override;
    // One predicate made once and shared by every turret of the kind; it always holds.
    std::function<bool(INodeInteractive*)> CanExecute() const override;
    bool CenterOnNodeWhenExecuted() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
