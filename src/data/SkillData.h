#pragma once

#include "hub/SLOT.h"

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

class ISkill;

// The use counters of one run-time skill, saved with it; the skill game effects change them.
class SkillData {
public:
    // Use amount of the current turn: 1 after an ordinary use; the move skill keeps here how
    // much of its movement it has used.
    float nbUse = 0.0f;
    int nbUseInTurn = 0;
    int nbUseInFight = 0;
    // Uses ever; never reset.
    int nbUseTotal = 0;
    // Cognition points committed to the current use.
    int nbCognitionPointSpent = 0;
    // Turns left before the skill can be used again; 0 when ready.
    int cooldown = 0;
    // The skill has made its opportunity attack this turn.
    bool hasOpportunityAttack = false;
    // Back reference to the run-time skill that holds these counters (not saved; last, so the
    // counters still read in field order).
    ISkill* skill = nullptr;

    void Initialize(ISkill& owner) { skill = &owner; }
    void Load(ISkill& owner) { skill = &owner; }
    // The slot of the skill's equipment; NONE (0) without one.
    Hub::SLOT GetEquipmentSlot() const;

    // Every field by its name; a field missing from an older save keeps its start value.
    void Serialize(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Data
