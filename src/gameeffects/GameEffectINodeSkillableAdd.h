#pragma once

#include "gameeffects/GameEffectINodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds a skill to the unit's skill set (a null or held skill is ignored).
class GameEffectINodeSkillableAdd : public GameEffectINodeSkillable {
public:
    GameEffectINodeSkillableAdd(Entities::INodeSkillable* nodeSkillable, std::shared_ptr<Data::ISkill> skill);
    void Apply() override;

protected:
    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
