#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Actions {

// An attack action, whose class a skill names as its attack template: each attack of the skill
// makes a new one, then gives it its attacker and its targets.
class IActionINodeAttack {
public:
    // The targets of one attack, shared with the skill that found them (never copied).
    using TargetInfos = std::shared_ptr<std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>>;

    virtual ~IActionINodeAttack() = default;

    virtual void SetNode(Entities::INode* node) = 0;
    virtual void SetTargets(TargetInfos targetInfos) = 0;
};

} // namespace Cindral::Dungeon::Actions
