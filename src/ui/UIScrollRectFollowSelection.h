#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// On a ScrollRect's object: with the gamepad, the entry that takes the focus inside the
// scrolled content is brought into view (pointers scroll the list themselves, and a press
// that starts a drag must not make it jump).
class UIScrollRectFollowSelection : public Brasswick::Engine::Component {
protected:
    void LateUpdate() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> shown;
};

} // namespace Cindral::Dungeon::UI
