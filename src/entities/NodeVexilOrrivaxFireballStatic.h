#pragma once

#include "entities/INodeDestroyable.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilOrrivaxFireballStatic;
class NodeVexilOrrivaxFireballStaticData;

// The star-god boss's static fireball, beside its Node, in its least form: a destroyable object,
// not a unit. It is never revivable, not metallic, bloodless, without armour or random damage, and
// never despawns. Here: its record, life and data-net flags and its registry entries as a
// destroyable, saved, data-net object (it counts as set up once initialised), set up from its
// entity; it dies and disintegrates by its own actions.
class NodeVexilOrrivaxFireballStatic : public NodeAttachment,
                                       public virtual INodeDestroyable,
                                       public virtual INodeSaveable,
                                       public Brasswick::Triggers::IInitializable,
                                       public INodeSetupable<VexilOrrivaxFireballStatic> {
public:
    NodeVexilOrrivaxFireballStatic();
    ~NodeVexilOrrivaxFireballStatic() override;

    std::shared_ptr<NodeVexilOrrivaxFireballStaticData> GetNodeVexilOrrivaxFireballStaticData() const { return data; }

    // INode: the setter keeps a NodeVexilOrrivaxFireballStaticData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(VexilOrrivaxFireballStatic* entity) override;

    // Binds its life, then registers it.
    void Initialize() override;
    // The node's registry entries, then the destroyables, saved entities and data-net objects.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: it belongs to no side.
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
    Data::AttributeModifierContainer& GetAttributes() override;

    // INodeLumivellable: as a unit's, the "in range" setters latch the has-been flags.
    bool GetInMainLumivellRange() const override;
    void SetInMainLumivellRange(bool value) override;
    bool GetInWeakLumivellRange() const override;
    void SetInWeakLumivellRange(bool value) override;
    bool GetHasBeenInMainLumivell() const override;
    void SetHasBeenInMainLumivell(bool value) override;
    bool GetHasBeenInWeakLumivell() const override;
    void SetHasBeenInWeakLumivell(bool value) override;
    bool IsActive() const override { return true; }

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
    // The renderer's "_HIT_" points.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override { return nullptr; }
    // ActionNodeVexilOrrivaxFireballStaticKilled and ActionNodeVexilOrrivaxFireballStaticDisintegrate.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // Its looping presence sound; empty until the boss's sounds are made.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

    // INodeSaveable: the entity it was set up from (none before); no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override;

private:
    // Throws std::logic_error naming the object when it has no record.
    NodeVexilOrrivaxFireballStaticData& Record() const;

    std::shared_ptr<NodeVexilOrrivaxFireballStaticData> data;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
