#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The hover highlight of an aim that picks one of its candidates: it leaves the candidate held
// when the pointer moves to anything else, and comes on a candidate hovered, again when the
// same one is hovered again. Other units and empty ground get nothing.
class HoverHighlight {
public:
    using Steps = std::vector<std::shared_ptr<Blackbox::Steps::IStep>>;

    // The steps of a hover of the unit (null: nothing under the pointer); `candidate` says
    // whether it is one the aim may pick.
    Steps Hover(Entities::INode* node, bool candidate);
    // The highlight taken off the held candidate, when there is one.
    Steps Clear();
    // The candidate highlighted now; null when none.
    Entities::INode* Current() const { return current; }

private:
    Entities::INode* current = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
