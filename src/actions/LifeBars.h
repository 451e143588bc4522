#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeDestroyableHealthSet;
}
namespace Cindral::Dungeon::Entities {
class EntityLife;
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// What the life actions share: the unit's life, or one error naming the action and the unit
// when it has none; and the life bars shown after a change of life.
class LifeBars {
public:
    // The unit's life; null (after an error "<action>: <unit> has no life; nothing changed")
    // for a null unit or a unit without life.
    static Entities::EntityLife* LifeOf(Entities::INodeDestroyable* unit, std::string_view action);
    // The unit's life bar set to its current values and maxima (read now); none without life.
    static std::shared_ptr<Timelines::StepHUDINodeDestroyableHealthSet> HealthSet(Entities::INodeDestroyable* unit);
    // HealthSet (made instant when asked), then the character panel refresh when the unit is of
    // the player's side.
    static std::vector<std::shared_ptr<Blackbox::Steps::IStep>> Steps(Entities::INodeDestroyable* unit,
                                                                      bool instantBar = false);
};

} // namespace Cindral::Dungeon::Actions
