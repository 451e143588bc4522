#include "ui/hud/HUDMoveValidation.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "ui/hud/HUDTween.h"

namespace Cindral::Dungeon::UI {

void HUDMoveValidation::Show(glm::vec3 position, Brasswick::Engine::Camera*, bool enableValidate)
{
    validateEnabled = enableValidate;
    Brasswick::Engine::GameObject* object = GetGameObject();
    Brasswick::Engine::Tweens::KillByTarget(&object->GetTransform());
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(glm::vec3(0.0f));
    object->SetActive(true);
    HUDTween::Scale(*object, glm::vec3(1.0f), GROW_SECONDS);
}

void HUDMoveValidation::HideAnimated()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object->ActiveSelf()) return;
    Brasswick::Engine::Tweens::KillByTarget(&object->GetTransform());
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> held(object);
    HUDTween::Scale(*object, glm::vec3(0.0f), GROW_SECONDS)->OnComplete([held] {
        if (Brasswick::Engine::GameObject* live = held.Get()) live->SetActive(false);
    });
}

void HUDMoveValidation::Hide()
{
    Brasswick::Engine::Tweens::KillByTarget(&GetGameObject()->GetTransform());
    GetGameObject()->SetActive(false);
}

void HUDMoveValidation::OnDestroy() { Brasswick::Engine::Tweens::KillByTarget(&GetGameObject()->GetTransform()); }

} // namespace Cindral::Dungeon::UI
