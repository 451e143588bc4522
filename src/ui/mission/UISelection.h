#pragma once

#include "platform/framework_support/GuiRect.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/util/Color.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Brasswick::Engine {
class Camera;
class GameObject;
}

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UI {

// The drag-selection box: drawn in the immediate-mode pass while shown (a fill and a 3-pixel
// border), and the player's units inside it. A registered mission screen, found through
// UIManager::GetUI; the content decides who shows it.
// Scene fields: "borderColor", "fillColor".
class UISelection : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kBorderThickness = 3.0f;

    UISelection();
    ~UISelection() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    void Initialize() override;
    void Hide() override;
    void Show();
    // Screen positions (pixels, y up) of the drag's two corners.
    void Show(glm::vec2 start, glm::vec2 end);

    // The player's active, living units whose object lies within the box, in search order.
    std::vector<Entities::INodeControllable*> GetPlayersSelected() const;
    // Whether the object's position, seen by the main camera, lies within the box; false
    // (warned) without a main camera.
    bool IsWithinSelectionBounds(const Brasswick::Engine::GameObject& object) const;
    // The viewport box of the two screen positions (as the main camera sees them), from the
    // camera's near to its far clip plane in depth; a point on its faces is inside.
    static Brasswick::Engine::Bounds GetViewportBounds(const Brasswick::Engine::Camera& camera, glm::vec2 screenPosition1,
                                                       glm::vec2 screenPosition2);

    Brasswick::Engine::Color borderColor{1.0f, 1.0f, 1.0f, 1.0f};
    Brasswick::Engine::Color fillColor{1.0f, 1.0f, 1.0f, 0.25f};
    glm::vec2 startPos{0.0f};
    glm::vec2 endPos{0.0f};
    // The screen rect last drawn (y down).
    Brasswick::Engine::GuiRect pos;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();

    int guiPass = 0;
};

} // namespace Cindral::Dungeon::UI
