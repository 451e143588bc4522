#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class Platform;

// What the placement components of platforms share: the authored settings, handed to the
// platform when the room is set up.
//
// Scene fields: "autoExecuteAtFullTurns" (list of whole numbers), "autoExecuteWhenEnterRoom"
// (bool).
class PlatformDataMb : public Brasswick::Engine::Component {
public:
    std::vector<int> autoExecuteAtFullTurns;
    bool autoExecuteWhenEnterRoom = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    // The platform's transform under this one; the objects of the active set-up-able components
    // below this one (not this object) into the platform's node container, so that they ride
    // with it; then the platform's data setup from these settings.
    void SetupPlatform(Platform& platform);
};

} // namespace Cindral::Dungeon::Entities
