#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class NodeOrbdronePoints;
class NodeVexilOrrivaxFireballStaticData;
class NodeVexilOrrivaxFireballStaticModel;
class VexilOrrivaxFireballStatic;

// The fireball's two "active" answers belong to two contracts: as an interactive object it acts
// while awake and not disabled, while the data net always sees it. Each base answers for its own.
class FireballStaticInteractiveActive : public virtual INodeInteractive {
public:
    bool IsActive() const final { return IsInteractiveActive(); }

protected:
    virtual bool IsInteractiveActive() const = 0;
};
class FireballStaticLumivellActive : public virtual INodeLumivellable {
public:
    bool IsActive() const final { return true; }
};

// The star-god's static fireball, beside its Node: not a unit but an object that stands on its
// cell, can be shot and destroyed, and as an interactive object burns its area at every full turn
// while awake. It is never revived and stays in the scene when it dies. Summoned, it is set up
// from a copy of the boss's fireball entity; one placed by hand was never set up, and at its
// initialisation it leaves only its model under its parent.
// Saved with the battle (its record, then the Node's). Scene field: "player" (the side asset).
class NodeVexilOrrivaxFireballStatic
    : public NodeMapObject<NodeVexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticData, VexilOrrivaxFireballStatic>,
      public Brasswick::Triggers::IPreparable,
      public virtual INodeDestroyable,
      public virtual INodeBuffable,
      public virtual INodeSkillable,
      public virtual INodeAwakable,
      public virtual INodeOrbdroneFollowable,
      public FireballStaticInteractiveActive,
      public FireballStaticLumivellActive {
public:
    static constexpr const char* nodeName = "NodeVexilOrrivaxFireballStatic";
    static constexpr const char* PRESENCE_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Loop_presence";
    static constexpr float PRESENCE_START_FADE = 1.0f;
    static constexpr float PRESENCE_STOP_FADE = 0.3f;

    NodeVexilOrrivaxFireballStatic();
    ~NodeVexilOrrivaxFireballStatic() override;

    std::shared_ptr<NodeVexilOrrivaxFireballStaticData> GetNodeVexilOrrivaxFireballStaticData() const { return data; }

    // The side the fireball belongs to.
    std::shared_ptr<Player> player;
    // Its looping presence sound: made at preparation, started (1 s fade) at initialisation and
    // stopped (0.3 s) when it is destroyed; an empty wrapper, silent, before preparation.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

    // Found when prepared, inactive ones included.
    NodeVexilOrrivaxFireballStaticModel* GetModel() const { return model.Get(); }
    NodeOrbdronePoints* GetOrbdronePoints() const { return orbdronePoints.Get(); }
    // What its sounds follow: the world position of its object.
    Brasswick::Sound::IFmodAttachable& GetFmodAttachable() { return fmodAttachable; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Finds its model and drone points and makes its presence sound.
    void Prepare() override;
    // Set up: registered, its four hit points made, its record bound to it and its presence
    // sound started. Not set up: its model stays under the parent and the fireball goes.
    void Initialize() override;
    // The Node's registry entries, then the awakables, destroyables, skillables, saved entities,
    // interactive objects and data-net objects; despawning leaves all six.
    void RefreshSearch() override;
    void Despawn() override;

    // ISaveable: a loaded record of another class at index 0 or 1 is refused with an error naming
    // the fireball; the held record stays.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    // INodePlayer: the side node of `player`.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // The record's containers; the Get forms throw std::logic_error naming the fireball without a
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

    // INodeLumivellable: always seen; the setters change nothing.
    bool GetInMainLumivellRange() const override { return true; }
    void SetInMainLumivellRange(bool /*value*/) override {}
    bool GetInWeakLumivellRange() const override { return true; }
    void SetInWeakLumivellRange(bool /*value*/) override {}
    bool GetHasBeenInMainLumivell() const override { return true; }
    void SetHasBeenInMainLumivell(bool /*value*/) override {}
    bool GetHasBeenInWeakLumivell() const override { return true; }
    void SetHasBeenInWeakLumivell(bool /*value*/) override {}

    // INodeDestroyable
    std::string GetName() const override;
    EntityLife* GetLife() override;
    int GetRandomHpDamageWhenInit() const override { return 0; }
    int GetArmorWhenInit() override { return 0; }
    EntityControllableDataBase::ARMOR_TYPE GetArmorTypeWhenInit() const override
    {
        return EntityControllableDataBase::ARMOR_TYPE::RANDOM_SINGLE;
    }
    bool IsDestroyable() const override { return true; }
    bool IsReviveable() const override { return false; }
    bool IsMetalic() const override { return false; }
    bool HasBlood() const override { return false; }
    int GetRevivedTimes() const override { return 0; }
    int GetReviveCountdown() const override { return 0; }
    void SetReviveCountdown(int /*value*/) override {}
    void Revive() override {}
    void Die() override {}
    bool CanDespawn() const override { return false; }
    // The renderer's "_HIT_" points, the first as default.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override { return nullptr; }
    // ActionNodeVexilOrrivaxFireballStaticKilled and ActionNodeVexilOrrivaxFireballStaticDisintegrate.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeInteractive: it burns at every full turn while awake and not disabled, as often as
    // it is asked, the camera centred on it, alone, enabled before its first burn.
    bool GetDisable() const override;
    void SetDisable(bool value) override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    // One predicate made once and shared by every static fireball.
    std::function<bool(INodeInteractive*)> CanExecute() const override;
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
    bool IsInteractiveActive() const override;
    void Update() override { fmodAttachable.RaiseOnUpdate(); }
    // Leaves the registry and stops the presence sound (0.3 s).
    void OnDestroy() override;

private:
    std::string Describe() const;
    // Throws std::logic_error naming the fireball when it has no record.
    NodeVexilOrrivaxFireballStaticData& Record() const;

    ComponentFmodAttachable fmodAttachable;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireballStaticModel> model;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
};

} // namespace Cindral::Dungeon::Entities
