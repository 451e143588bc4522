/*
 * Animates the two letterbox bars by scaling their height, with the object's active state as the
 * record of whether the letterbox is shown. Show and Hide both go through ScaleBar, which replaces
 * the running tween, so either may be called while the other is still playing. IsShown therefore
 * stays true until the shrink has finished.
 */
#include "ui/mission/UICinematic.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {
// Index of y, the same component that Initialize sets to 0.
constexpr int kHeightAxis = 1;
} // namespace

void UICinematic::LoadFields(const FieldReader& fields)
{
    top = fields.GetString("top", top);
    bottom = fields.GetString("bottom", bottom);
}

void UICinematic::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "top", top);
    ChildPath::CheckObject(fields, *GetGameObject(), "bottom", bottom);
}

GameObject* UICinematic::Top() const
{
    return ChildPath::FindObject(*GetGameObject(), top);
}

GameObject* UICinematic::Bottom() const
{
    return ChildPath::FindObject(*GetGameObject(), bottom);
}

void UICinematic::Initialize()
{
    GetGameObject()->SetActive(false);
    for (GameObject* bar : {Top(), Bottom()}) {
        if (bar) bar->GetTransform().SetLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
    }
}

void UICinematic::ScaleBar(GameObject* bar, float height, bool offWhenDone)
{
    if (!bar) return;
    Transform& transform = bar->GetTransform();
    // Without this, a Show during a Hide would leave two tweens pulling the same height towards 0
    // and 1.
    Tweens::KillByTarget(&transform);
    auto tween = Tweens::ScaleAxis(transform, kHeightAxis, height, kBarsTime);
    if (offWhenDone) {
        // The tween may complete after the letterbox is destroyed, so the callback holds a
        // reference it can test instead of a raw pointer.
        ObjectRef<GameObject> letterbox(GetGameObject());
        tween->OnComplete([letterbox] {
            if (GameObject* object = letterbox.Get()) object->SetActive(false);
        });
    }
}

void UICinematic::Show()
{
    GetGameObject()->SetActive(true);
    ScaleBar(Top(), 1.0f, false);
    ScaleBar(Bottom(), 1.0f, false);
}

void UICinematic::Hide()
{
    GetGameObject()->SetActive(true);
    ScaleBar(Top(), 0.0f, false);
    GameObject* lower = Bottom();
    if (lower) {
        // One bar carries the switch-off, as both tweens start together and last equally long.
        ScaleBar(lower, 0.0f, true);
    } else {
        // With no lower bar there is no tween to wait for, so the object goes off at once.
        GetGameObject()->SetActive(false);
    }
}

bool UICinematic::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

} // namespace Cindral::Dungeon::UI
