#pragma once

namespace Cindral::Dungeon::Entities {
class INodeHacker;
class INodeTacticalPointCollectable;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// Predicates and amounts on cognition sources: whether they can give points, and how many a
// collector or the side would get, held to the room left in the gauge.
class SearchINodeTacticalPointCollectableConstraints {
public:
    using Source = Dungeon::Entities::INodeTacticalPointCollectable;

    // All false for null.
    static bool IsActive(Source* source);
    static bool CanBeCollected(Source* source);
    static bool IsProps(Source* source);
    static bool IsDeactiveProps(Source* source);
    // What the collector would get now: 0 when the source cannot be collected or the collector
    // cannot collect; else the gauge's room held to the collector's cap left this turn, then to
    // the source's points.
    static int GetTacticalPointCollectable(Dungeon::Entities::INodeHacker* collector, Source* source);
    // The gauge's room held to the source's points; the side node is not read.
    static int GetTacticalPointCollectable(const Dungeon::Entities::NodePlayer* side, Source* source);
    // lo when x is below lo, else hi when x is above hi, else x: lo is tested first, so with hi
    // below lo a value at or above lo gives hi.
    static int Clamp(int x, int lo, int hi);
};

} // namespace Cindral::Config
