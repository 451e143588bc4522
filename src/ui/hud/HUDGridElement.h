#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// One cell highlight of a grid element. Shown and hidden by switching its object on and off,
// only when the shown state changes; it starts "shown" so that the first Hide really switches
// the object off.
class HUDGridElement : public Brasswick::Engine::Component {
public:
    bool isShown = true;

    virtual void Show();
    virtual void Hide();
};

} // namespace Cindral::Dungeon::UI
