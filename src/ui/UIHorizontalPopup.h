#pragma once

#include "ui/UIPrefabContainer.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

// A row of items built in code, sized to its items.
class UIHorizontalPopup : public UIPrefabContainer {
public:
    static constexpr const char* kObjectName = "Horizontal Popup";

    // A new popup object under `parent`, at the world point, scale 1.
    static UIHorizontalPopup* Create(Brasswick::Engine::Transform& parent, glm::vec3 worldPosition);
};

} // namespace Cindral::Dungeon::UI
