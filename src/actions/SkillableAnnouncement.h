#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// What the counter and opportunity actions show of an attack made out of turn: the opportunity
// sound attached to the unit, then over it for 2 s a text whose second line is the term's
// translation in white.
class SkillableAnnouncement {
public:
    static std::vector<std::shared_ptr<Blackbox::Steps::IStep>> Steps(Entities::INodeSkillable* unit, const char* term);
};

} // namespace Cindral::Dungeon::Actions
