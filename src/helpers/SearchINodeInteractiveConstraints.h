#pragma once

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Config {

// Whether a map object may act now, by hand or by itself.
class SearchINodeInteractiveConstraints {
public:
    using INodeInteractive = Dungeon::Entities::INodeInteractive;

    // False for null.
    static bool IsActive(INodeInteractive* object);
    // Active, under its maximum of executions (a negative maximum is unlimited, 0 never runs),
    // and passing its own check (none given: it passes).
    static bool CanExecute(INodeInteractive* object);
    // Set to run on room entry (on the gauge rising), not yet done so, and CanExecute.
    static bool CanAutoExecuteWhenEnterRoom(INodeInteractive* object);
    static bool CanAutoExecuteWhenAwakeGaugeIncreased(INodeInteractive* object);
};

} // namespace Cindral::Config
