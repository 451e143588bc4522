#pragma once

#include "data/SkillBehaviourTag.h"

#include <string_view>

namespace Brasswick::Engine {
class BehaviourFieldReader;
}

namespace Cindral::Dungeon::AI {

// A node's skill tag field, written as the tag's number the way skill files list their tags.
// Left out, it reads as no tag (a node finds no skill and fails); a number that is no tag, or
// anything but a number, throws ContentError naming the file, the node and the field.
class SkillTagField {
public:
    static Data::SkillBehaviourTag::TAG Read(const Brasswick::Engine::BehaviourFieldReader& fields,
                                             std::string_view name);
};

} // namespace Cindral::Dungeon::AI
