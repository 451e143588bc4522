#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "framework/Utils/ValueRange.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"

#include <memory>

namespace Brasswick::Engine {
class Component;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
}
namespace Cindral::Dungeon::Grids {
class TargetResearcherLumivell;
}

namespace Cindral::Dungeon::Entities {

class IEntity;
class Orbdrone;
class INode;
class INodeOrbdroneFollowable;
class Node;
class NodeForgewright;
class NodeOrbdrone;

// A drone's saved record: its attributes, items and skills, what it collected this turn, and
// whom it belongs to and follows. Both links are node GUIDs resolved through the registry on
// every read, so a saved drone finds its commander again after a load.
class NodeOrbdroneData : public Saves::ISavedInjectable {
public:
    NodeOrbdroneData();
    ~NodeOrbdroneData() override;
    NodeOrbdroneData(const NodeOrbdroneData& other);
    NodeOrbdroneData& operator=(const NodeOrbdroneData&) = delete;

    // The registered commander with ownerGuid, or null.
    NodeForgewright* Owner() const;
    // Stores the GUID of the commander's node (the empty GUID for null or a node without one).
    void Owner(NodeForgewright* commander);
    // Null for the empty GUID, else the registered node with followGuid (null when none is).
    Node* Follow() const;
    // Null: the empty GUID and no followable; otherwise the node's GUID and its followable
    // component (none when the object has none).
    void Follow(INode* node);
    // The followable set by Follow; null once its object is gone.
    INodeOrbdroneFollowable* GetFollowable() const;

    // The owner's first item, in its container's order, whose drone data names this drone;
    // null without an owner, its record or such an item.
    std::shared_ptr<Data::IEquipment> GetEquipment() const;
    // 0 to the data-net radius attribute (0 while it is absent); the given range is ignored.
    Brasswick::Utils::ValueRangeFloat GetLumivellRange(const Brasswick::Utils::ValueRangeFloat& ignored);

    // Stores the entity, runs its one-time setup, then fresh containers: no attributes, no
    // items, the copy's skills; the copy's radius and speed; a new data-net researcher. Null
    // changes nothing.
    void Setup(Orbdrone* value);
    // Links the drone, adds its movement speed attribute, binds items and skills to it.
    void Init(NodeOrbdrone* drone);

    // Called on the loaded record: takes entity and drone from the record in use, makes its own
    // researcher and rebinds its items and skills. Nothing unless both are drone records. The
    // followable stays unset: the load task follows again.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Run-time: set up from the entity, taken over on a restore.
    IEntity* entity = nullptr;
    Data::AttributeModifierContainer attributes;
    float characterRadius = 1.0f;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    // Run-time: rebuilt at setup and at inject.
    std::shared_ptr<Grids::TargetResearcherLumivell> lumivellRadius;
    float movementSpeed = 0.0f;
    int nbCollectThisTurn = 0;
    Brasswick::Engine::Guid ownerGuid;
    Brasswick::Engine::Guid followGuid;
    int indexFollowPoint = 0;
    // Run-time: set at Init, taken over on a restore.
    NodeOrbdrone* node = nullptr;

private:
    std::shared_ptr<Grids::TargetResearcherLumivell> MakeResearcher();

    // A handle: the followed unit may be destroyed first.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> nodeOrbdroneFollowable;
    // The researcher's range function reads this record only while it lives: a caller may keep
    // the researcher after the record was replaced by a load.
    std::shared_ptr<char> alive = std::make_shared<char>();
};

} // namespace Cindral::Dungeon::Entities
