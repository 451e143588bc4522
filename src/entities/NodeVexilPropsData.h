#pragma once

#include "saves/ISavedInjectable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class VexilProps;

// The saved state of an enemy prop: whether a commander has scanned it, and whether it is out
// of play (on a platform that has not emerged yet). Its entity and the objects it triggers are
// run-time links.
class NodeVexilPropsData : public Saves::ISavedInjectable {
public:
    bool isScanned = false;
    bool isDisable = false;

    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> nodeInteractivesToTrigger;

    // Runs the entity's one-time setup, then copies its authored fields; null changes nothing.
    void Setup(VexilProps* value);
    // The loaded record takes over the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Run-time.
    IEntity* entity = nullptr;
};

} // namespace Cindral::Dungeon::Entities
