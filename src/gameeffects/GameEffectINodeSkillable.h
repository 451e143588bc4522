#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Data {
class SkillContainer;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The base of the effects on a unit's skill container; applies nothing itself.
class GameEffectINodeSkillable : public GameEffect {
public:
    explicit GameEffectINodeSkillable(Entities::INodeSkillable* nodeSkillable) : nodeSkillable(nodeSkillable) {}
    void Apply() override {}

protected:
    // The unit's container, or a GameEffectError naming the unit or the container missing.
    Data::SkillContainer& RequireSkills() const;

    Entities::INodeSkillable* nodeSkillable;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
