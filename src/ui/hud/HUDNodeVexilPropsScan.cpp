/*
 * Grows the mark in with a scale tween and turns a press into an OnScan event for the props last
 * shown. Show sets the target and the pressable flag, OnClick checks both, and Hide clears the
 * flag but keeps the target. One tween handle is shared, and any running tween is killed before a
 * new one starts.
 */
#include "ui/hud/HUDNodeVexilPropsScan.h"

#include "entities/NodeVexilProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Button.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

HUDNodeVexilPropsScan::~HUDNodeVexilPropsScan()
{
    if (scaling) scaling->Kill();
}

void HUDNodeVexilPropsScan::Show(Entities::NodeVexilProps* shownFor, bool enabled)
{
    props = shownFor;
    pressable = enabled;
    Brasswick::Engine::GameObject* object = GetGameObject();
    object->SetActive(true);
    if (scaling) scaling->Kill();
    Brasswick::Engine::Transform& transform = object->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    scaling = Brasswick::Engine::Tweens::Scale(transform, 1.0f, SHOW_DURATION);
    if (auto* button = object->GetComponentInChildren<Brasswick::Engine::Button>()) button->SetInteractable(enabled);
}

void HUDNodeVexilPropsScan::OnClick()
{
    Entities::NodeVexilProps* shown = props.Get();
    // The reference can turn null while the mark is still up, so the target is tested at press
    // time too.
    if (!pressable || !shown || !GetGameObject()->ActiveInHierarchy()) return;
    InputEvents::OnScan.Dispatch(shown);
}

void HUDNodeVexilPropsScan::Hide()
{
    if (scaling) scaling->Kill();
    scaling.reset();
    pressable = false;
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
