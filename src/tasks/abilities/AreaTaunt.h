#pragma once

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffAggro;
class ISkill;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The taunt an area taunt gives its owner, read from the skill, and the armour it shows over
// the owner while aimed and once taken.
class AreaTaunt {
public:
    // The first taunt buff among the skill's owner buffs; none is one content error naming the
    // skill.
    static std::shared_ptr<Data::BuffAggro> ReadBuff(const Data::ISkill* skill);
    // The taunt's physical armour on line 1 and its energy armour on line 2, each in its armour
    // colour; both lines empty without a taunt.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Text(Entities::INode* unit, const Data::BuffAggro* buff,
                                                                     float duration);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
