#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {

class EntityData;

// The pointer button on a commander position of the team deck. Its events are shared by every
// such button; listeners must unsubscribe when they are disabled or destroyed.
class HUDStarholdTeamSlotButton : public Brasswick::Engine::Component {
public:
    // A commander was clicked: its index in the hub team list.
    static inline Brasswick::Delegates::Event<int> OnBtnSlotClick;
    // The pointer came onto a commander, and left it.
    static inline Brasswick::Delegates::Event<std::shared_ptr<EntityData>> OnEnter;
    static inline Brasswick::Delegates::Event<> OnExit;
};

} // namespace Cindral::Hub
