#pragma once

#include "entities/AutoExecuteSettings.h"
#include "saves/ISavedInjectable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class IEntity;
class Sarcophagus;
class IEntityVexil;

// The saved record of the sarcophagus: the authored fields of its entity, copied by the data setup.
// The entity and the linked objects are run-time links a loaded record takes over.
class NodeSarcophagusData : public Saves::ISavedInjectable, public AutoExecuteAtTurnsSettings {
public:
    // Runs the entity's one-time setup, then copies its settings and spawn override; null changes nothing.
    void Setup(Sarcophagus* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    std::shared_ptr<IEntityVexil> overrideSpawn;
};

} // namespace Cindral::Dungeon::Entities
