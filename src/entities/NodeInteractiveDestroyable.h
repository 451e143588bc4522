#pragma once

#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/InteractiveActiveAnswers.h"
#include "entities/MapObjectDestroyableAnswer.h"
#include "entities/NodeSkilledMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeOrbdronePoints;

// What the enemy's turrets, shield generator and static fireball share: a skilled map object
// (NodeSkilledMapObject) that is also interactive and destroyable and is followed by drones.
//
// Each kind names itself by `Self::kindName` in its errors and brings its own tasks, actions and
// execute predicate; its data-net answers come from a mixin beside it (LumivellAlwaysSeenAnswer,
// or LumivellAlwaysActiveAnswer with answers of its own). The member definitions live in
// NodeInteractiveDestroyable.inl, which each kind's .cpp includes and instantiates.
template <class Self, class Record, class Entity, class Model>
class NodeInteractiveDestroyable : public NodeSkilledMapObject<Self, Record, Entity>,
                                   public Brasswick::Triggers::IPreparable,
                                   public MapObjectDestroyableAnswer,
                                   public virtual INodeOrbdroneFollowable,
                                   public InteractiveActiveAnswer {
public:
    // Found when prepared: the first model and drone points below it, inactive ones included.
    Model* GetModel() const { return model.Get(); }
    NodeOrbdronePoints* GetOrbdronePoints() const { return orbdronePoints.Get(); }

    void Prepare() override;
    // Set up: registered, its four hit points made, its record bound to it, then the kind's own
    // hook. Not set up: its model stays under the parent as scenery and the object goes.
    void Initialize() override;
    // The Node's registry entries, then the awakables, destroyables, skillables, saved entities,
    // interactive objects and data-net objects; despawning leaves all six in that order.
    void RefreshSearch() override;
    void Despawn() override;

    // The point of that name on its renderer, or null.
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const;

    // INodeDestroyable; its body answers are MapObjectDestroyableAnswer's.
    std::string GetName() const override;
    EntityLife* GetLife() override;
    bool IsDestroyable() const override { return true; }
    // The renderer's "_HIT_" points, the first as default.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override { return nullptr; }

    // INodeInteractive: it acts at every full turn while awake and not disabled, as often as it
    // is asked, alone, the camera centred on it, enabled before its first execution.
    bool GetDisable() const override;
    void SetDisable(bool value) override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    bool CanDisable() const override { return true; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override;
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override;
    bool AutoExecuteWhenEnterRoom() const override { return false; }
    bool GetHasAutoExecuteWhenEnterRoom() const override;
    void SetHasAutoExecuteWhenEnterRoom(bool value) override;
    int GetNbFullTurnSinceAwake() const override;
    void SetNbFullTurnSinceAwake(int value) override;
    int GetAutoExecuteEveryXTurn() const override { return 1; }
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override;
    int GetCurrentExecution() const override;
    void IncreaseCurrentExecution() override;
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return true; }
    bool CanBeTriggeredSimultaneously() const override { return false; }
    bool NeedEnableOnFirstExecution() const override { return true; }

    // INodeOrbdroneFollowable: the drone points' node and their index-th point (zero offset and
    // null without drone points).
    Brasswick::Engine::GameObject* GetContainer() const override;
    glm::vec3 GetOffset(int index) const override;
    Brasswick::Engine::GameObject* GetLookAtTarget(int index) const override;

protected:
    // Awake and not disabled.
    bool IsInteractiveActive() const override;
    // After the record is bound at a set-up initialisation; nothing here.
    virtual void OnInitialized() {}

private:
    Brasswick::Engine::ObjectRef<Model> model;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
};

} // namespace Cindral::Dungeon::Entities
