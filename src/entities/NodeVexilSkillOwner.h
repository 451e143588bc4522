#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Entities {

// What the enemy archive and console share: a map object that owns skills, equipment,
// attributes and buffs as a unit does, registered only as a skill owner and a saved entity.
// It has no behaviour of its own. Never set up from content, it leaves its model behind as
// scenery. Scene field: "player" (the side asset). The member definitions live in
// NodeVexilSkillOwner.inl, which each kind's .cpp includes and instantiates.
template <class Self, class Record, class Entity>
class NodeVexilSkillOwner : public NodeMapObject<Self, Record, Entity>,
                            public Brasswick::Triggers::IPreparable,
                            public virtual INodeSkillable,
                            public virtual INodeBuffable,
                            public virtual INodeAwakable {
public:
    std::shared_ptr<Player> player;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // The model among its children, inactive ones included.
    void Prepare() override;
    // Set up: registered, the kind's own hook, then the record bound to it. Not set up: its
    // model stays under the parent as scenery and the object goes.
    void Initialize() override;
    // The Node's registry entries, then the skill owners and saved entities; despawning leaves both.
    void RefreshSearch() override;
    void Despawn() override;

    // ISaveable: a record of another class at index 0 or 1 is refused with an error naming the
    // object; the held record stays.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }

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

    // INodeAwakable: the record's flag and level; no tasks.
    bool IsAwake() const override;
    void SetAwake(bool value) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

protected:
    // Between the registration and the record's Init; nothing here.
    virtual void OnInitialize() {}
    std::string Describe() const;

private:
    Record& Required() const;

    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
};

} // namespace Cindral::Dungeon::Entities
