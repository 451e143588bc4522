#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/MapObjectDestroyableAnswer.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeSkillable.h"
#include "entities/InteractiveActiveAnswers.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeOrbdronePoints;

// What the enemy's turrets, shield generator and static fireball share: an awakable, interactive,
// destroyable map object with skills, equipment, attributes and buffs of its own, followed by
// drones, beside its Node and saved with the battle (its record, then the Node's). Scene field:
// "player" (the side asset).
//
// Each kind names itself by `Self::kindName` in its errors and brings its own tasks, actions and
// execute predicate; its data-net answers come from a mixin beside it (LumivellAlwaysSeenAnswer,
// or LumivellAlwaysActiveAnswer with answers of its own). The member definitions live in
// NodeInteractiveDestroyable.inl, which each kind's .cpp includes and instantiates.
template <class Self, class Record, class Entity, class Model>
class NodeInteractiveDestroyable : public NodeMapObject<Self, Record, Entity>,
                                   public Brasswick::Triggers::IPreparable,
                                   public MapObjectDestroyableAnswer,
                                   public virtual INodeBuffable,
                                   public virtual INodeSkillable,
                                   public virtual INodeAwakable,
                                   public virtual INodeOrbdroneFollowable,
                                   public InteractiveActiveAnswer {
public:
    // The side the object belongs to.
    std::shared_ptr<Player> player;

    // Found when prepared: the first model and drone points below it, inactive ones included.
    Model* GetModel() const { return model.Get(); }
    NodeOrbdronePoints* GetOrbdronePoints() const { return orbdronePoints.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    void Prepare() override;
    // Set up: registered, its four hit points made, its record bound to it, then the kind's own
    // hook. Not set up: its model stays under the parent as scenery and the object goes.
    void Initialize() override;
    // The Node's registry entries, then the awakables, destroyables, skillables, saved entities,
    // interactive objects and data-net objects; despawning leaves all six in that order.
    void RefreshSearch() override;
    void Despawn() override;

    // ISaveable: a loaded record of another class at index 0 or 1 is refused with an error naming
    // the object; the held record stays.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The point of that name on its renderer, or null.
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const;

    // INodePlayer: the side node of `player`.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // The record's containers; the Get forms throw std::logic_error naming the object without a
    // record, the Find forms answer null.
    Data::AttributeModifierContainer& GetAttributes() override;
    Data::AttributeModifierContainer* FindAttributes() override;
    Data::BuffContainer& GetBuffs() override;
    Data::BuffContainer* FindBuffs() override;
    Data::SkillContainer& GetSkills() override;
    Data::SkillContainer* FindSkills() override;
    Data::EquipmentContainer& GetEquipments() override;

    // INodeSkillable: the renderer's first "_SEARCH_" point, else its own object.
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override;
    bool CanDoAction() const override { return true; }
    bool CanUseTacticalPoint() const override { return false; }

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

    // INodeAwakable: the record's awake state and level; no tasks.
    bool IsAwake() const override;
    void SetAwake(bool value) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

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

    std::string Describe() const;
    // Throws std::logic_error naming the object when it has no record.
    Record& Required() const;

private:
    Brasswick::Engine::ObjectRef<Model> model;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
};

} // namespace Cindral::Dungeon::Entities
