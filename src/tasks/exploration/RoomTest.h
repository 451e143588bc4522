#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// The test settings of a room played on its own (the room test mode), on the room's object.
// Scene fields: "infiniteTurn" (bool, default false).
class RoomTest : public Brasswick::Engine::Component {
public:
    // With the room test mode, the player's units pay no cognition for their skills.
    bool infiniteTurn = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The settings on the object of the battle in progress' room; none outside a battle or on a
    // room without them.
    static RoomTest* OfBattleRoom();
};

} // namespace Cindral::Dungeon::Exploration
