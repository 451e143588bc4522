#pragma once

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class Faction;
class INodeDestroyable;
class INodeSkillable;
}

namespace Cindral::Dungeon::AI {

// The splash test of the overload filters: a search by the unit with the skill's second
// targeting rule, centred on the target, the target itself left out and the melee lock off;
// how many of the units found have a side whose faction passes `counts`. 0 when the skill has
// no second rule.
class SplashCount {
public:
    static int Count(Entities::INodeSkillable& unit, const Data::ISkill& skill, Entities::INodeDestroyable& target,
                     const std::function<bool(const Entities::Faction&)>& counts);
};

} // namespace Cindral::Dungeon::AI
