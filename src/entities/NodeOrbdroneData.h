#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::Entities {

class IEntity;
class Orbdrone;
class INode;
class INodeOrbdroneFollowable;
class NodeForgewright;

// A drone's saved record, in its least form. Here: whom it belongs to and whom it follows, by
// their nodes' unique ids, which follow point it takes, and what its data setup takes from its
// entity (the entity itself, its radius, speed and skills); its collection comes with the drone
// work.
class NodeOrbdroneData : public Saves::ISavedInjectable {
public:
    // Stores the GUID of the commander's node (the empty GUID for null or a node without one).
    void Owner(NodeForgewright* commander);
    // Null: the empty GUID and nothing to follow; otherwise the node's GUID and its followable
    // component (none when the object has none).
    void Follow(INode* node);
    // The followable set by Follow; null once its object is gone.
    INodeOrbdroneFollowable* GetFollowable() const;

    // The loaded record keeps the followable link when it follows the same node.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // Stores the entity, runs its one-time setup, then copies the copy's radius and speed and
    // fills the skills from the copy (its skills, then its movement skill); null changes nothing.
    void Setup(Orbdrone* value);

    // Run-time, rebuilt by the data setup and taken over on a restore.
    IEntity* entity = nullptr;
    Data::AttributeModifierContainer attributes;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    float characterRadius = 1.0f;
    float movementSpeed = 0.0f;

    Brasswick::Engine::Guid owner;
    Brasswick::Engine::Guid follow;
    int indexFollowPoint = 0;

private:
    // A handle: the followed unit may be destroyed first.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> followable;
};

} // namespace Cindral::Dungeon::Entities
