#pragma once

#include "platform/util/Color.h"

#include <memory>
#include <string>

namespace Brasswick::Libraries {
class ShapeLibrary;
}
namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Data {
class ISkill;
class SkillBehaviourTargetInfo;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The reach of an ability around its owner as the aims show it: the skill's default rule, its
// search from the owner, the disc of the rule's reach and the cells the search touched.
class AbilityReach {
public:
    using Step = std::shared_ptr<Blackbox::Steps::IStep>;
    using Shape = std::string Brasswick::Libraries::ShapeLibrary::*;

    // The skill's first targeting rule; null without a target behaviour or a rule.
    static std::shared_ptr<Data::SkillBehaviourTargetInfo> DefaultRule(const Data::ISkill* skill);
    // The default rule's search from the owner, run with its touched cells collected; null
    // without a rule.
    static std::shared_ptr<Grids::TargetDestroyableSearch> Search(Entities::INodeSkillable* owner, const Data::ISkill* skill);
    // The shape library's disc under the id, at the owner's centre and facing it, (2R, 1, 2R)
    // across where R is the upper bound of the default rule's reach (0 without a rule).
    static Step Disc(const std::string& id, Shape shape, const Entities::INodeSkillable* owner, const Data::ISkill* skill);
    // The search's touched cells, each lit in the colour.
    static Step Cells(const Grids::TargetDestroyableSearch& search, Brasswick::Engine::Color colour);
    static Step HideCells(const Grids::TargetDestroyableSearch& search);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
