#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// The on-screen controller-button legend. Here only what the input-device manager needs of it:
// being set up when it becomes the current legend (its object is shown); its action slots come
// with the screens that fill them.
class ControllerHelper : public Brasswick::Engine::Component {
public:
    virtual void Setup();
    int SetupCount() const { return setups; }

private:
    int setups = 0;
};

} // namespace Cindral::Dungeon::UI
