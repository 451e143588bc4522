#pragma once

#include "entities/NodeSkilledMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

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
class NodeVexilSkillOwner : public NodeSkilledMapObject<Self, Record, Entity>,
                            public Brasswick::Triggers::IPreparable {
public:
    // The model among its children, inactive ones included.
    void Prepare() override;
    // Set up: registered, the kind's own hook, then the record bound to it. Not set up: its
    // model stays under the parent as scenery and the object goes.
    void Initialize() override;
    // The Node's registry entries, then the skill owners and saved entities; despawning leaves both.
    void RefreshSearch() override;
    void Despawn() override;

    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }

protected:
    // Between the registration and the record's Init; nothing here.
    virtual void OnInitialize() {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
};

} // namespace Cindral::Dungeon::Entities
