#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {

class EntityData;

// The press button on a troop model of the team deck. Its events are shared by every such
// button and carry which information panel should show the troop; listeners must unsubscribe
// when they are disabled or destroyed.
class HUDStarholdTeamTroopSlotButton : public Brasswick::Engine::Component {
public:
    static inline Brasswick::Delegates::Event<std::shared_ptr<EntityData>, bool> OnEnter;
    static inline Brasswick::Delegates::Event<bool> OnExit;
};

} // namespace Cindral::Hub
