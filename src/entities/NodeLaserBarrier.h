#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Entities {

// What the laser barrier and the barrier wall share, beside their Node: a line of cells closed
// while the laser is on, the laser stretched between two fences; an interactive, awakable map
// object that content can trigger and that switches itself on a cycle once it runs by itself.
// Every answer tolerates a missing record. Saved with the battle (its record, then the Node's).
//
// Scene fields: "player" (the side asset); the parts by their paths below this object:
// "leftFence", "rightFence" (each holding a `Fence`), "containerLaser" (the object holding the
// laser's lines), "objectCollider"; "isEnable", "autoExecute" (bools, default false).
//
// Each kind names itself by `Self::kindName` in its warnings, plays `Self::START_EVENT` and
// `Self::STOP_EVENT`, joins its own kind's registry and brings its own tasks. The member
// definitions live in NodeLaserBarrier.inl, which each kind's .cpp includes and instantiates.
template <class Self, class Record, class Entity, class Fence>
class NodeLaserBarrier : public NodeMapObject<Self, Record, Entity>,
                         public Brasswick::Triggers::IPreparable,
                         public virtual INodeInteractive,
                         public virtual INodeAwakable {
public:
    std::shared_ptr<Player> player;
    // Found when prepared; null when not authored or not found.
    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }
    Fence* GetLeftFence() const { return leftFence.Get(); }
    Fence* GetRightFence() const { return rightFence.Get(); }
    Brasswick::Engine::GameObject* GetContainerLaser() const { return containerLaser.Get(); }
    Brasswick::Engine::GameObject* GetObjectCollider() const { return objectCollider.Get(); }

    // The authored paths of the parts (empty when not authored).
    std::string objectColliderPath;
    std::string rightFencePath;
    std::string leftFencePath;
    std::string containerLaserPath;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Setup(Entity* entity) override;
    // Registered and its record bound to it.
    void Initialize() override;
    // The Node's registry entries, then the interactive objects, the awakables, the saved
    // entities and the kind's own registry; despawning leaves the same.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: the side node of `player`.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // INodeInteractive: active while awake and not switched off; executed on room entry once it
    // switches by itself, as often as asked, together with others, without moving the camera.
    bool IsActive() const override;
    bool GetDisable() const override;
    void SetDisable(bool value) override;
    bool CanDisable() const override { return true; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override;
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override;
    bool AutoExecuteWhenEnterRoom() const override;
    bool GetHasAutoExecuteWhenEnterRoom() const override;
    void SetHasAutoExecuteWhenEnterRoom(bool value) override;
    int GetNbFullTurnSinceAwake() const override;
    void SetNbFullTurnSinceAwake(int value) override;
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override;
    int GetCurrentExecution() const override;
    void IncreaseCurrentExecution() override;
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggeredSimultaneously() const override { return true; }
    bool NeedEnableOnFirstExecution() const override { return false; }

    // INodeAwakable: the record's awake state and level; no tasks.
    bool IsAwake() const override;
    void SetAwake(bool value) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

protected:
    // Finds the model and the four parts and collapses the laser; answers what is missing of
    // the fences and the laser ("" when all is there).
    std::string PrepareLaser();
    // The one warning, naming the object, about the parts in `missing`; nothing when empty.
    void WarnMissingParts(const std::string& missing) const;
    // The laser opens out (on) or folds away in 0.3 s, the fences light up or go dark, and the
    // kind's start or stop sound plays on the object.
    void SwitchLaser(bool on);
    // The kind's own registry.
    virtual void JoinKindRegistry() = 0;
    virtual void LeaveKindRegistry() = 0;

    std::string Describe() const;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
    Brasswick::Engine::ObjectRef<Fence> leftFence;
    Brasswick::Engine::ObjectRef<Fence> rightFence;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerLaser;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> objectCollider;
};

} // namespace Cindral::Dungeon::Entities
