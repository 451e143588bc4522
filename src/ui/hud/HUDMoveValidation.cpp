/*
 * Places a pair of screen buttons at a world position, scales them in and out with tweens, and
 * turns their clicks into input events. Show places the pair, adopts it if it is new, and starts
 * the grow; HideAnimated starts the shrink, whose completion calls Hide. Both kill the running
 * tweens first, so a grow and a shrink do not fight over the same scale.
 */
#include "ui/hud/HUDMoveValidation.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Button.h"
#include "ui/hud/HUDTween.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIHud.h"

#include <limits>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// Null both when the child is absent and when it carries no button.
Button* ButtonUnder(const GameObject& pair, const char* name)
{
    GameObject* child = pair.FindChild(name);
    return child ? child->GetComponent<Button>() : nullptr;
}

} // namespace

void HUDMoveValidation::LoadFields(const FieldReader& fields)
{
    screen.Load(fields, "buttons", "the validate and cancel pair");
}

void HUDMoveValidation::Initialize()
{
    Hide();
    // A pair that already exists is adopted now; otherwise the first Show with a camera does it.
    if (UIHud* pair = screen.Get()) Adopt(*pair);
}

void HUDMoveValidation::Adopt(UIHud& pair)
{
    // Adopting the same pair twice would add a second listener to each button, so one click would
    // dispatch twice.
    if (adopted.Get() == &pair) return;
    adopted = &pair;
    // The lowest key: drawn after, so over, every other anchor.
    pair.OverrideZIndex(-std::numeric_limits<float>::max());
    GameObject& shown = *pair.GetGameObject();
    validate = ButtonUnder(shown, "Validate");
    cancel = ButtonUnder(shown, "Cancel");
    if (!validate || !cancel) {
        Log::Warning("HUDMoveValidation \"" + GetGameObject()->Name() + "\": the pair '" + screen.TemplatePath() +
                     "' lacks its \"Validate\" or \"Cancel\" button");
    }
    if (Button* button = cancel.Get()) {
        // Read here, before Show sets the scale to zero; read later it could be zero or a
        // half-grown value.
        baseScaleCancel = button->GetGameObject()->GetTransform().LocalScale();
        button->OnClick().AddListener([] { BtnCancel(); });
    }
    if (Button* button = validate.Get()) {
        baseScaleValidate = button->GetGameObject()->GetTransform().LocalScale();
        button->OnClick().AddListener([] { BtnValidate(); });
    }
}

void HUDMoveValidation::BtnCancel() { InputEvents::OnBtnMoveCancel.Dispatch(); }

void HUDMoveValidation::BtnValidate() { InputEvents::OnBtnMoveValidate.Dispatch(); }

// Stops tweens both through the kept handles and by target transform, so those without a handle
// here end too.
void HUDMoveValidation::KillTweens()
{
    for (auto& tween : scaling) {
        if (tween) tween->Kill();
        tween.reset();
    }
    for (Button* button : {cancel.Get(), validate.Get()}) {
        if (button) Tweens::KillByTarget(&button->GetGameObject()->GetTransform());
    }
}

void HUDMoveValidation::Show(glm::vec3 position, Camera* camera, bool enableValidate)
{
    validateEnabled = enableValidate;
    GameObject* object = GetGameObject();
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
    UIHud* pair = camera ? screen.Place(*object, position, camera) : nullptr;
    if (!pair) return;
    Adopt(*pair);
    KillTweens();
    const std::pair<Button*, glm::vec3> grows[] = {{cancel.Get(), baseScaleCancel}, {validate.Get(), baseScaleValidate}};
    for (std::size_t i = 0; i < 2; ++i) {
        Button* button = grows[i].first;
        if (!button) continue;
        GameObject& target = *button->GetGameObject();
        // Each show grows from zero, even when it interrupts a shrink that was only half done.
        target.GetTransform().SetLocalScale(glm::vec3(0.0f));
        scaling[i] = HUDTween::Scale(target, grows[i].second, GROW_SECONDS);
        scaling[i]->SetEase(Ease::InSine);
    }
    pair->Show();
    // A disallowed move still shows its validate button, but it cannot be pressed.
    if (Button* button = validate.Get()) button->SetInteractable(enableValidate);
}

void HUDMoveValidation::HideAnimated()
{
    if (!GetGameObject()->ActiveSelf()) return;
    // The completion callback captures this, so it checks this handle first and does nothing once
    // the object is gone.
    const ObjectRef<GameObject> held(GetGameObject());
    KillTweens();
    bool shrinking = false;
    const Button* buttons[] = {cancel.Get(), validate.Get()};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!buttons[i]) continue;
        // The first shrink to end hides the pair; the other one then finds it hidden.
        scaling[i] = HUDTween::Scale(*buttons[i]->GetGameObject(), glm::vec3(0.0f), GROW_SECONDS);
        scaling[i]->SetEase(Ease::InSine).OnComplete([this, held] {
            if (held.Get()) Hide();
        });
        shrinking = true;
    }
    // With no button to shrink, no completion would come, so the pair is hidden at once.
    if (!shrinking) Hide();
}

void HUDMoveValidation::Hide()
{
    GetGameObject()->SetActive(false);
    screen.Hide();
}

void HUDMoveValidation::OnDestroy()
{
    // Runs before the pair is removed, while the buttons can still be reached through their
    // handles.
    KillTweens();
    screen.Remove(*GetGameObject());
}

} // namespace Cindral::Dungeon::UI
