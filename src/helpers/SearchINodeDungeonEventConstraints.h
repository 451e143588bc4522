#pragma once

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Config {

// Whether an exploration event marker may still run, by hand or by itself.
class SearchINodeDungeonEventConstraints {
public:
    // True for null: a missing marker never runs.
    static bool IsEnded(Dungeon::Entities::INodeDungeonEvent* marker);
    static bool CanExecute(Dungeon::Entities::INodeDungeonEvent* marker);
    // CanExecute and its event runs by itself; false without an event.
    static bool CanAutoExecute(Dungeon::Entities::INodeDungeonEvent* marker);
};

} // namespace Cindral::Config
