#pragma once

#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/MapObjectDestroyableAnswer.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class AshbaradPillar;
class NodeAshbaradPillarData;
class NodeAshbaradPillarModel;
class NodeOrbdronePoints;

// The lord Ashbarad's pillar, beside its Node: a destroyable grid object with its own record and
// glowing model, saved with the battle (its record, then the Node's). It never revives and is
// never despawned by its death: a destroyed pillar keeps blocking its cells and, once
// disintegrated, is reported to the living lord. It answers for its buffs without joining the
// buffables. Left without a record (a wrong one given to Data), every read answers as for an
// empty pillar. Scene field: "player" (the side asset).
class NodeAshbaradPillar : public NodeMapObject<NodeAshbaradPillar, NodeAshbaradPillarData, AshbaradPillar>,
                           public Brasswick::Triggers::IPreparable,
                           public MapObjectDestroyableAnswer,
                           public virtual INodeBuffable,
                           public virtual INodeSkillable,
                           public virtual INodeOrbdroneFollowable {
public:
    static constexpr const char* nodeName = "NodeAshbaradPillar";

    NodeAshbaradPillar();
    ~NodeAshbaradPillar() override;

    std::shared_ptr<NodeAshbaradPillarData> GetNodeAshbaradPillarData() const { return data; }

    // The side the pillar belongs to.
    std::shared_ptr<Player> player;

    // Found when prepared, inactive ones included.
    NodeAshbaradPillarModel* GetModel() const { return model.Get(); }
    NodeOrbdronePoints* GetOrbdronePoints() const { return orbdronePoints.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    void Prepare() override;
    // Registered, its four hit points made, then its record bound to it.
    void Initialize() override;
    // The Node's registry entries, then the destroyables, skillables, saved entities and
    // data-net objects; despawning leaves the four.
    void RefreshSearch() override;
    void Despawn() override;

    // ISaveable: a loaded record of another class at index 0 or 1 is refused with an error naming
    // the pillar; the held record stays.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    // INodePlayer
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // The record's containers; the Get forms throw std::logic_error naming the pillar without a
    // record, the Find forms answer null.
    Data::AttributeModifierContainer& GetAttributes() override;
    Data::AttributeModifierContainer* FindAttributes() override;
    Data::BuffContainer& GetBuffs() override;
    Data::BuffContainer* FindBuffs() override;
    Data::SkillContainer& GetSkills() override;
    Data::SkillContainer* FindSkills() override;
    Data::EquipmentContainer& GetEquipments() override;

    // INodeSkillable: the first "_SEARCH_" point, else its own object.
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override;
    bool CanDoAction() const override { return true; }
    bool CanUseTacticalPoint() const override { return false; }

    // INodeLumivellable: always active; setting "in range" latches the matching has-been flag.
    bool GetInMainLumivellRange() const override;
    void SetInMainLumivellRange(bool value) override;
    bool GetInWeakLumivellRange() const override;
    void SetInWeakLumivellRange(bool value) override;
    bool GetHasBeenInMainLumivell() const override;
    void SetHasBeenInMainLumivell(bool value) override;
    bool GetHasBeenInWeakLumivell() const override;
    void SetHasBeenInWeakLumivell(bool value) override;
    bool IsActive() const override { return true; }

    // INodeDestroyable; its body answers are MapObjectDestroyableAnswer's.
    std::string GetName() const override;
    EntityLife* GetLife() override;
    bool IsDestroyable() const override { return true; }
    // The renderer's "_HIT_" points, the first as default.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    // A new TaskSkillLordAshbaradPillarDestroy for this pillar.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override;
    // A new ActionNodeAshbaradPillarKilled / ActionNodeAshbaradPillarDisintegrate on every call.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeOrbdroneFollowable: the drone points' node and their index-th point (zero offset and
    // null without drone points).
    Brasswick::Engine::GameObject* GetContainer() const override;
    glm::vec3 GetOffset(int index) const override;
    Brasswick::Engine::GameObject* GetLookAtTarget(int index) const override;

private:
    std::string Describe() const;

    Brasswick::Engine::ObjectRef<NodeAshbaradPillarModel> model;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
    mutable std::optional<std::vector<Brasswick::Engine::GameObject*>> searchPoints;
};

} // namespace Cindral::Dungeon::Entities
