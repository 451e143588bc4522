#pragma once

#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Dungeon::UI {

// The touch validate and cancel pair of a previewed move, standing at the move's end. Showing it
// grows it in; the validate half can be pressed only when the move is allowed. The animated hide
// shrinks it away, then switches it off.
class HUDMoveValidation : public HUDElement {
public:
    static constexpr float GROW_SECONDS = 0.2f;

    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera, bool enableValidate);
    void HideAnimated();
    void Hide() override;

    bool IsValidateEnabled() const { return validateEnabled; }

protected:
    void OnDestroy() override;

private:
    bool validateEnabled = false;
};

} // namespace Cindral::Dungeon::UI
