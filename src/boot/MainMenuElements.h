#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Boot {

// The group of the menu's entries. It has no behaviour of its own: Display ends at once.
class MainMenuElements : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::Routine Display();
};

} // namespace Cindral::Boot
