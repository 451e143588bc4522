#pragma once

#include "gameeffects/GameEffectINodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes a skill out of the unit's skill set and once out of its enabled and disabled lists.
class GameEffectINodeSkillableRemove : public GameEffectINodeSkillable {
public:
    GameEffectINodeSkillableRemove(Entities::INodeSkillable* nodeSkillable, std::shared_ptr<Data::ISkill> skill);
    void Apply() override;

protected:
    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
