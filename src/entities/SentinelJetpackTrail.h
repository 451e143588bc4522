#pragma once

namespace Cindral::Dungeon::Entities {

class NodeControllable;

// The jetpack trail both sentinel kinds carry: made at initialisation under the model's
// "POINT_VFX_SENTINEL_JETPACK" point, at its origin, and hidden by deactivating that point until
// the animations that show the jetpack turn it on again.
class SentinelJetpackTrail {
public:
    static constexpr const char* POINT = "POINT_VFX_SENTINEL_JETPACK";

    // A model without the point, a missing effect library or trail template: a warning naming
    // the unit and what is missing, and nothing is made or hidden (a trail on the renderer's own
    // object would hide the whole unit once deactivated).
    static void Mount(NodeControllable& unit);
};

} // namespace Cindral::Dungeon::Entities
