#include "ui/hud/HUDMoveValidation.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Button.h"
#include "ui/hud/HUDTween.h"
#include "ui/mission/UIHud.h"

namespace Cindral::Dungeon::UI {

namespace {

Brasswick::Engine::Button* ButtonUnder(const Brasswick::Engine::GameObject& pair, const char* name)
{
    Brasswick::Engine::GameObject* child = pair.FindChild(name);
    return child ? child->GetComponent<Brasswick::Engine::Button>() : nullptr;
}

} // namespace

void HUDMoveValidation::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    screen.Load(fields, "buttons", "the validate and cancel pair");
}

void HUDMoveValidation::KillTweens()
{
    Brasswick::Engine::Tweens::KillByTarget(&GetGameObject()->GetTransform());
    if (UIHud* pair = screen.Get()) Brasswick::Engine::Tweens::KillByTarget(&pair->GetGameObject()->GetTransform());
}

void HUDMoveValidation::Show(glm::vec3 position, Brasswick::Engine::Camera* camera, bool enableValidate)
{
    validateEnabled = enableValidate;
    Brasswick::Engine::GameObject* object = GetGameObject();
    KillTweens();
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(glm::vec3(0.0f));
    object->SetActive(true);
    HUDTween::Scale(*object, glm::vec3(1.0f), GROW_SECONDS);
    UIHud* pair = camera ? screen.Place(*object, position, camera) : nullptr;
    if (!pair) return;
    Brasswick::Engine::GameObject& shown = *pair->GetGameObject();
    if (!validate || !cancel) {
        validate = ButtonUnder(shown, "Validate");
        cancel = ButtonUnder(shown, "Cancel");
        if (!validate || !cancel) {
            Brasswick::Engine::Log::Warning("HUDMoveValidation \"" + object->Name() + "\": the pair '" + screen.TemplatePath() +
                                            "' lacks its \"Validate\" or \"Cancel\" button");
        }
    }
    if (Brasswick::Engine::Button* button = validate.Get()) button->SetInteractable(enableValidate);
    shown.GetTransform().SetLocalScale(glm::vec3(0.0f));
    pair->Show();
    HUDTween::Scale(shown, glm::vec3(1.0f), GROW_SECONDS);
}

void HUDMoveValidation::HideAnimated()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object->ActiveSelf()) return;
    KillTweens();
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> held(object);
    HUDTween::Scale(*object, glm::vec3(0.0f), GROW_SECONDS)->OnComplete([held] {
        if (Brasswick::Engine::GameObject* live = held.Get()) live->SetActive(false);
    });
    UIHud* pair = screen.Get();
    if (!pair || !pair->IsShown()) return;
    const Brasswick::Engine::ObjectRef<UIHud> heldPair(pair);
    HUDTween::Scale(*pair->GetGameObject(), glm::vec3(0.0f), GROW_SECONDS)->OnComplete([heldPair] {
        if (UIHud* live = heldPair.Get()) live->Hide();
    });
}

void HUDMoveValidation::Hide()
{
    KillTweens();
    GetGameObject()->SetActive(false);
    screen.Hide();
}

void HUDMoveValidation::OnDestroy()
{
    KillTweens();
    screen.Remove(*GetGameObject());
}

} // namespace Cindral::Dungeon::UI
