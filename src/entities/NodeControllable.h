#pragma once

#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}
namespace Brasswick::Sound {
class IFmodAttachable;
}

namespace Cindral::Dungeon::Entities {

class EntityControllableDataBase;
class NodeControllableData;
class NodeOrbdronePoints;
struct UnitTraits;

// The unit base shared by every kind that takes turns. Grid operations go to the Node beside
// it, battle state to its record (NodeControllableData), and the scene parts it finds at
// preparation (model, path seeker, traversal rule, drone points). Every kind is destroyable and
// holds buffs, with the same bodies, so those live here too. A kind supplies its record class
// (AcceptsData), its preparation and initialisation hooks and its further registry entries.
class NodeControllable : public NodeAttachment,
                         public virtual INodeControllable,
                         public virtual INodeOrbdroneFollowable,
                         public virtual INodeDestroyable,
                         public virtual INodeBuffable,
                         public Brasswick::Triggers::IPreparable,
                         public Brasswick::Triggers::IInitializable {
public:
    NodeControllable();
    ~NodeControllable() override;

    // The record every delegated operation uses; throws std::logic_error naming the unit when
    // it has none (a record of another kind was given to Data).
    NodeControllableData& Record() const;
    // The row of the unit's kind in the trait table (the standard one for a class without a
    // row), looked up once.
    const UnitTraits& Traits() const;

    Data::AttributeModifierContainer& GetAttributes() override;
    // The record's containers, null without a record (the Get forms throw).
    Data::AttributeModifierContainer* FindAttributes() override;
    Data::SkillContainer* FindSkills() override;
    Data::BuffContainer* FindBuffs() override;

    // INode: the record; the setter keeps a record of the kind's data class only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // ISaveable: a loaded record of another class than the held one is refused (the current
    // one stays, an error names unit and class); otherwise as for every node attachment.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    // INodeSaveable: the record's entity; no kind here needs a task.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // INodePlayer: the side asset from the template, and the mission's first side of its
    // faction type (null without either).
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }
    void SetPlayer(std::shared_ptr<Player> value) { player = std::move(value); }

    // INodeSkillable
    Data::SkillContainer& GetSkills() override;
    Data::EquipmentContainer& GetEquipments() override;
    // By the row: the unit's own object, or the template's "defaultSearchPoint".
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;
    // Every attachment point of the renderer whose name holds "_SEARCH_", found once.
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override;
    bool CanDoAction() const override;
    bool CanUseTacticalPoint() const override { return false; }
    std::vector<std::shared_ptr<Data::IEquipment>> GetEquipedEquipments() const override;
    std::vector<std::shared_ptr<Data::ISkill>> GetEquipedSkills() const override;

    // INodeMovable
    Grids::GridManager::GRID GetGrid() const override { return grid; }
    Brasswick::Engine::Seeker* GetSeeker() const override { return seeker; }
    // Null when the unit carries none.
    NodeTraversalProvider* GetTraversalProvider() const override { return traversalProvider.Get(); }

    // INodeOrbdroneFollowable: from the drone points; throw std::logic_error naming the unit
    // when it carries none.
    Brasswick::Engine::GameObject* GetContainer() const override;
    glm::vec3 GetOffset(int index) const override;
    Brasswick::Engine::GameObject* GetLookAtTarget(int index) const override;

    // INodeLumivellable: setting "in range" latches the matching has-been flag at true; the
    // has-been flags themselves are plain.
    bool GetInMainLumivellRange() const override;
    void SetInMainLumivellRange(bool value) override;
    bool GetInWeakLumivellRange() const override;
    void SetInWeakLumivellRange(bool value) override;
    bool GetHasBeenInMainLumivell() const override;
    void SetHasBeenInMainLumivell(bool value) override;
    bool GetHasBeenInWeakLumivell() const override;
    void SetHasBeenInWeakLumivell(bool value) override;

    // INodeControllable: the record's flags and counters.
    bool IsActive() const override;
    void SetActive(bool value) override;
    void SetEndedTurn(bool value) override;
    bool HasEndedTurn() const override;
    void SetAiActivated(bool value) override;
    bool AiActivated() const override;
    // Counts against this turn and against the AI budget.
    void DoAction() override;
    void ResetAction() override;
    int GetNbAction() const override;
    const std::shared_ptr<GridNodeSet>& GetMainLumivellRange() const override;
    const std::shared_ptr<GridNodeSet>& GetWeakLumivellRange() const override;
    void SetLumivellRange(std::shared_ptr<GridNodeSet> mainNodes, std::shared_ptr<GridNodeSet> weakNodes) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    // The record's portraits (a UI sprite name or a picture in the content), looked up when
    // asked; null when the record names none.
    Brasswick::Engine::Sprite* GetAvatarNormal() const override;
    Brasswick::Engine::Sprite* GetAvatarDisable() const override;
    Brasswick::Engine::Material* GetAvatarMaterial() const override { return nullptr; }
    // One entry for the unit, made once.
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() override;
    Brasswick::Engine::Guid GetEntityDataGuid() const override;

    // Uniform over the definition's armour range, both ends included.
    int GetArmor() const;

    // INodeDestroyable: the record's name, life, flags and counters, the definition's damage
    // and armour values.
    std::string GetName() const override;
    // Null when the record holds no life: the unit then counts as dead.
    EntityLife* GetLife() override;
    int GetRandomHpDamageWhenInit() const override;
    int GetArmorWhenInit() override { return GetArmor(); }
    EntityControllableDataBase::ARMOR_TYPE GetArmorTypeWhenInit() const override;
    // Only an active unit can be destroyed.
    bool IsDestroyable() const override;
    // By the row's rule: at most once and only when the definition allows it (the standard),
    // always, or by the unit's reanimation buff.
    bool IsReviveable() const override;
    // By the row: the record's flag, or never.
    bool IsMetalic() const override;
    bool HasBlood() const override;
    int GetRevivedTimes() const override;
    int GetReviveCountdown() const override;
    void SetReviveCountdown(int value) override;
    // Counts the revival; the revive task and actions do the rest.
    void Revive() override;
    void Die() override {}
    bool CanDespawn() const override { return true; }
    // The renderer's "_HIT_" points, asked anew on each call (the four corner points among them).
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    // By the row: the first hit point (null without one), or the template's "defaultHitPoint".
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override { return nullptr; }
    // A new death of the row's class and a new default disintegration for the unit on each call.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeBuffable: the record's buffs.
    Data::BuffContainer& GetBuffs() override;

    // Lifecycle: finds the scene parts (inactive ones too), then the kind's preparation.
    void Prepare() override;
    // Registers the unit, adds its four hit points, then the kind's initialisation (which
    // initialises the record). Throws std::logic_error naming the unit without a Node.
    void Initialize() override;
    // Enters the Node's registry entries, the unit's four, then the buffables and destroyables;
    // a kind with more capabilities adds them after this.
    void RefreshSearch() override;
    // Leaves them in the same order, then the kind's own (DespawnKind).
    void Despawn() override;

    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model; }

    // Template fields "defaultHitPoint" and "defaultSearchPoint": child paths under the unit's
    // object, read by kinds whose row takes those points from the template (a path naming
    // nothing fails the load). Such a kind's template without one gets a warning naming unit
    // and field at preparation; the unit then answers as the standard does.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The sound side of a kind whose sounds follow it (NodeControllableFmodAttachable); null for
    // the others.
    virtual Brasswick::Sound::IFmodAttachable* FindFmodAttachable() { return nullptr; }

protected:
    void OnDestroy() override;
    // The kind's hooks; the default initialisation initialises the record with the unit.
    virtual void PrepareKind() {}
    virtual void InitializeKind();
    virtual void DespawnKind() {}
    // Whether a record is of the kind's data class.
    virtual bool AcceptsData(const Saves::ISavedInjectable& record) const;
    // The data setup's link: the record remembers the entity, and the unit keeps it alive for as
    // long as the unit lives (a restored unit's entity has no other owner once the save record
    // that made it is replaced). Throws std::logic_error (naming the kind) when the unit has no
    // record.
    void BindEntity(IEntity* entity, const char* kind);
    // The data setup every kind runs: bind, set the entity up (which makes its definition copy)
    // and copy that copy into the record.
    template <class E>
    void SetupFrom(E* entity, const char* kind)
    {
        BindEntity(entity, kind);
        if (!entity) return;
        entity->Setup();
        SetupRecord(entity, entity->baseData, entity->awakeLevel);
    }
    void SetupRecord(IEntity* entity, const std::shared_ptr<EntityControllableDataBase>& definition,
                     Exploration::AWAKE_LEVEL awakeLevel);
    // "'name'" of the unit's object, for messages.
    std::string Describe() const;
    // A child of the unit's object by the template's path; with no path, or none there, a
    // warning naming the unit and the field, and null.
    Brasswick::Engine::GameObject* FindTemplatePoint(const std::string& path, const char* field) const;

    std::shared_ptr<Saves::ISavedInjectable> data;

private:
    std::shared_ptr<IEntity> entityOwner;
    std::shared_ptr<Player> player;
    Grids::GridManager::GRID grid = Grids::GridManager::GRID::Grid_1x1;
    Brasswick::Rendering::NodeRenderer3DModel* model = nullptr;
    Brasswick::Engine::Seeker* seeker = nullptr;
    // Handles: both may sit on child objects destroyed before the unit.
    Brasswick::Engine::ObjectRef<NodeTraversalProvider> traversalProvider;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
    NodeOrbdronePoints& RequireOrbdronePoints() const;
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> turnEntities;
    mutable const UnitTraits* traits = nullptr;
    std::string defaultHitPointPath;
    std::string defaultSearchPointPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> defaultHitPoint;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> defaultSearchPoint;
    mutable std::optional<std::vector<Brasswick::Engine::GameObject*>> searchPoints;
};

} // namespace Cindral::Dungeon::Entities
