#pragma once

#include "framework/Delegates/Event.h"
#include "ui/UIPrefabContainer.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class RectTransform;
}

namespace Cindral::Dungeon::UI {

// A column of items built in code, sized to its items; it closes when the pointer leaves it.
class UIVerticalPopup : public UIPrefabContainer {
public:
    static constexpr const char* kObjectName = "Vertical Popup";

    // A new popup object under `parent`, at the world point, scale 1.
    static UIVerticalPopup* Create(Brasswick::Engine::Transform& parent, glm::vec3 worldPosition);
    // A popup filling `target`, hanging from its top left corner.
    static UIVerticalPopup* CreateDropdown(Brasswick::Engine::RectTransform& target);
    // Destroys the popup's object, then raises OnClose.
    void Close();

    Brasswick::Delegates::Event<> OnClose;
};

} // namespace Cindral::Dungeon::UI
