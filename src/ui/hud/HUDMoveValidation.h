#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"
#include "ui/hud/HUDScreenMark.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Button;
class Camera;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIHud;

// The touch validate and cancel pair of a previewed move, standing on screen where the camera
// sees the move's end. Showing it grows it in; the validate button can be pressed only when the
// move is allowed. The animated hide shrinks it away, then switches it off. Content field
// "buttons": the template of the screen pair, whose children "Validate" and "Cancel" carry the
// buttons, anchored on first show. Without a camera only its own object grows and shrinks.
class HUDMoveValidation : public HUDElement {
public:
    static constexpr float GROW_SECONDS = 0.2f;

    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera, bool enableValidate);
    void HideAnimated();
    void Hide() override;

    bool IsValidateEnabled() const { return validateEnabled; }
    // The screen pair and its buttons, or null before the pair was first shown.
    UIHud* GetAnchor() const { return screen.Get(); }
    Brasswick::Engine::Button* GetValidateButton() const { return validate.Get(); }
    Brasswick::Engine::Button* GetCancelButton() const { return cancel.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    void KillTweens();

    HUDScreenMark screen;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> validate;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> cancel;
    bool validateEnabled = false;
};

} // namespace Cindral::Dungeon::UI
