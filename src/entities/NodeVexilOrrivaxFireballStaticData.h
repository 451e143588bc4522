#pragma once

#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

// The star-god boss's static fireball's saved record, in its least form. Here: its attributes,
// its life and its data-net flags; the set-up from its entity (name, skills, awake level) comes
// with the boss work.
class NodeVexilOrrivaxFireballStaticData : public Saves::ISavedInjectable {
public:
    // Nothing to take over: the record has no run-time links yet.
    void Inject(Saves::ISavedInjectable* /*old*/, Saves::ISavedInjectable* /*loaded*/) override {}
    void Serialize(Brasswick::Engine::Archive& archive) override;

    Data::AttributeModifierContainer attributes;
    EntityLife life;
    bool inMainLumivellRange = false;
    bool inWeakLumivellRange = false;
    bool hasBeenInMainLumivell = false;
    bool hasBeenInWeakLumivell = false;
};

} // namespace Cindral::Dungeon::Entities
