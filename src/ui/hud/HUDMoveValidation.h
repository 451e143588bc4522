#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"
#include "ui/hud/HUDScreenMark.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace Brasswick::Engine {
class Button;
class Camera;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIHud;

// The touch validate and cancel pair of a previewed move, standing on screen where the camera
// sees the move's end, drawn over every other screen mark. Showing it grows both buttons from
// nothing to their authored scale; the validate button can be pressed only when the move is
// allowed. The animated hide shrinks them away and hides the pair when the first shrink ends.
// A click raises the input bus's move cancel or validate. Content field "buttons": the template
// of the screen pair, whose children "Validate" and "Cancel" carry the buttons, anchored on
// first show. Without a camera only its own object is switched.
class HUDMoveValidation : public HUDElement {
public:
    static constexpr float GROW_SECONDS = 0.1f;

    void Initialize() override;
    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera, bool enableValidate);
    void HideAnimated();
    void Hide() override;

    // The buttons' clicks.
    static void BtnCancel();
    static void BtnValidate();

    bool IsValidateEnabled() const { return validateEnabled; }
    // The screen pair and its buttons, or null before the pair was first shown.
    UIHud* GetAnchor() const { return screen.Get(); }
    Brasswick::Engine::Button* GetValidateButton() const { return validate.Get(); }
    Brasswick::Engine::Button* GetCancelButton() const { return cancel.Get(); }
    const glm::vec3& GetBaseScaleCancel() const { return baseScaleCancel; }
    const glm::vec3& GetBaseScaleValidate() const { return baseScaleValidate; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    // Finds the buttons of a new pair, records their scales, wires their clicks and puts the
    // pair over the other marks.
    void Adopt(UIHud& pair);
    void KillTweens();

    HUDScreenMark screen;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> validate;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> cancel;
    Brasswick::Engine::ObjectRef<UIHud> adopted;
    // The buttons' running scale tweens, cancel then validate: a tween made this frame has not
    // started yet, so only its handle can stop it.
    std::array<std::shared_ptr<Brasswick::Engine::Tween>, 2> scaling;
    glm::vec3 baseScaleCancel{1.0f};
    glm::vec3 baseScaleValidate{1.0f};
    bool validateEnabled = false;
};

} // namespace Cindral::Dungeon::UI
