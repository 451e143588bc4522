#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// One button of the hub's navigation bar (mission, squad, shop). Here only its selected look.
class UIStarholdNavButton : public Brasswick::Engine::Component {
public:
    void Select() { selected = true; }
    void UnSelect() { selected = false; }
    bool IsSelected() const { return selected; }

private:
    bool selected = false;
};

} // namespace Cindral::Hub
