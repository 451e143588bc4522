#pragma once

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
// their nodes' unique ids, and which follow point it takes; its entity, attributes and skills
// come with the drone work.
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
    // Runs the entity's one-time setup, then takes what it needs of it; null changes nothing.
    void Setup(Orbdrone* value);

    // Run-time.
    IEntity* entity = nullptr;

    Brasswick::Engine::Guid owner;
    Brasswick::Engine::Guid follow;
    int indexFollowPoint = 0;

private:
    // A handle: the followed unit may be destroyed first.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> followable;
};

} // namespace Cindral::Dungeon::Entities
