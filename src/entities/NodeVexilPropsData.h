#pragma once

#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "saves/ISavedInjectable.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class INodeInteractive;
class NodeVexilProps;
class VexilProps;

// The saved state of an enemy prop: its attributes and life, whether a commander has scanned it,
// whether it was set up from an entity, and whether it is out of play (on a platform that has
// not emerged yet). The objects it triggers, its component, its name and its entity are taken
// from the live record on restore.
class NodeVexilPropsData : public Saves::ISavedInjectable {
public:
    // One entry per object of the entity's list; null where the object has no interactive part.
    std::vector<INodeInteractive*> nodeInteractivesToTrigger;
    NodeVexilProps* node = nullptr;
    // Localisation key of the display name.
    std::string name;
    Data::AttributeModifierContainer attributes;
    EntityLife life;
    bool isScanned = false;
    bool isSetuped = false;
    bool isDisable = false;

    // Runs the entity's one-time setup, then fills the record from it: fresh attributes, its name,
    // its trigger list and its data copy's life; null changes nothing. An entity without a data
    // asset, or whose data asset has no life (under 1 health), is logged as an error and leaves
    // the record unset, the decoration plain scenery.
    void Setup(VexilProps* value);
    // Remembers the component and binds the life to it.
    void Init(NodeVexilProps* owner);
    // The loaded record takes over the run-time links; its component binds the life once it holds it.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Run-time.
    IEntity* entity = nullptr;
};

} // namespace Cindral::Dungeon::Entities
