#pragma once

#include "data/SkillBehaviour.h"

#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Data {

// The kinds of use a skill asset lists (a skill may list several): melee or ranged attack, a
// use that spends the unit's action (tested by the use checks, coloured on the bar), a passive,
// the commander discipline it belongs to (FARWENDER to ARDELION), display exclusions and a ranged
// attack exempt from the melee-aggro rule. Content and saves hold the numbers.
class SkillBehaviourType : public SkillBehaviour {
public:
    enum class TYPE : std::int32_t {
        ATTACK_MELEE = 0,
        ATTACK_RANGE = 1,
        ACTION = 2,
        PASSIVE = 3,
        SUPPORT = 4,
        FARWENDER = 5,
        BASTIMER = 6,
        ORVANDEL = 7,
        QUILLMOND = 8,
        TALLOWAIN = 9,
        ARDELION = 10,
        TROOP = 11,
        NOT_DISPLAYED = 12,
        IGNORE_MELEE_RULE = 13,
        NOT_DISPLAYED_IN_DUNGEON = 14,
        KYRATHI = 15
    };
    static bool IsValidType(TYPE value) { return value >= TYPE::ATTACK_MELEE && value <= TYPE::KYRATHI; }

    std::vector<TYPE> types;

    bool Is(TYPE type) const;

    // "types", each one of the members.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
