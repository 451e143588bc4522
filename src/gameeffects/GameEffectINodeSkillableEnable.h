#pragma once

#include "gameeffects/GameEffectINodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Appends a skill to the unit's enabled list and takes it once out of the disabled list (null
// is ignored).
class GameEffectINodeSkillableEnable : public GameEffectINodeSkillable {
public:
    GameEffectINodeSkillableEnable(Entities::INodeSkillable* nodeSkillable, std::shared_ptr<Data::ISkill> skill);
    void Apply() override;

protected:
    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
