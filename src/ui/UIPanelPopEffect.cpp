/*
 * Animates a container's scale and position, and the alpha of the effect's own object, as the
 * panel changes state. Created prepares the canvas group and records the resting position that
 * later opens slide back to. Open first ends what a previous close left running, then starts from
 * the closed pose; an animated Close runs scale and fade side by side and hides the object when
 * the fade completes. The slide is keyed by the container's Transform and the fade by the canvas
 * group, and the kills rely on those keys.
 */
#include "ui/UIPanelPopEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"
#include "platform/scene/ChildPath.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

void KillGroupTweens(CanvasGroup& group) { Tweens::KillByTarget(&group); }

void TweenPosition(RectTransform& rect, glm::vec2 end, float duration)
{
    // Keyed by the Transform, not the rect transform, so that KillByTarget(&moved) in Open and
    // Close reaches the slide as well.
    Transform* key = &rect.GetGameObject()->GetTransform();
    ObjectRef<RectTransform> target(&rect);
    Tweens::To<glm::vec2>(
        [target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
        [target](const glm::vec2& value) {
            if (RectTransform* alive = target.Get()) alive->SetAnchoredPosition(value);
        },
        end, duration)
        ->SetTarget(key)
        .SetEase(Ease::OutSine);
}

} // namespace

glm::vec2 UIPanelPopEffect::Offset(DIRECTION direction)
{
    // The offset is where an open starts, relative to rest: with LEFT and a base of (20, 0) the
    // container begins at (-80, 0) and slides right.
    switch (direction) {
    case DIRECTION::LEFT: return {-100.0f, 0.0f};
    case DIRECTION::RIGHT: return {100.0f, 0.0f};
    case DIRECTION::UP: return {0.0f, 100.0f};
    case DIRECTION::DOWN: return {0.0f, -100.0f};
    case DIRECTION::NONE: break;
    }
    return {0.0f, 0.0f};
}

void UIPanelPopEffect::LoadFields(const FieldReader& fields)
{
    direction = static_cast<DIRECTION>(
        UIFields::Enum(fields, "direction", {"NONE", "LEFT", "RIGHT", "UP", "DOWN"}, static_cast<int>(direction)));
    containerPath = fields.GetString("container", containerPath);
    duration = fields.GetFloat("duration", duration);
}

void UIPanelPopEffect::CheckFieldPaths(const FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<RectTransform>(fields, *GetGameObject(), "container", containerPath, "rect transform");
}

void UIPanelPopEffect::Created()
{
    CanvasGroup* own = GetGameObject()->GetComponent<CanvasGroup>();
    if (!own) own = GetGameObject()->AddComponent<CanvasGroup>();
    own->SetAlpha(1.0f);
    group = own;
    if (duration <= 0.0f) duration = 0.001f;
    container = Brasswick::Engine::ChildPath::Find<RectTransform>(*GetGameObject(), containerPath);
    // Read once, before any slide, so an open interrupted half-way does not shift the resting
    // place.
    if (RectTransform* rect = container.Get()) basePosition = rect->AnchoredPosition();
}

void UIPanelPopEffect::OnChangeState(UIPanel::STATE state, bool instant)
{
    RectTransform* rect = container.Get();
    if (!rect) {
        WarnMissing("no container");
        return;
    }
    if (state == UIPanel::STATE::CLOSE) Close(*rect, instant);
    else Open(*rect, instant);
}

void UIPanelPopEffect::Open(RectTransform& rect, bool instant)
{
    Transform& moved = rect.GetGameObject()->GetTransform();
    Tweens::KillByTarget(&moved);
    GetGameObject()->SetActive(true);
    if (CanvasGroup* own = group.Get()) {
        // A fade left over from a close would go on lowering the alpha and then hide the object
        // just shown.
        KillGroupTweens(*own);
        own->SetAlpha(1.0f);
    }
    rect.GetGameObject()->SetActive(true);

    moved.SetLocalScale(glm::vec3(kClosedScale));
    Tweens::Scale(moved, 1.0f, duration);
    if (direction != DIRECTION::NONE) {
        rect.SetAnchoredPosition(basePosition + Offset(direction));
        TweenPosition(rect, basePosition, duration);
    }
    // An instant open puts the pose at rest and ends the tweens started just above.
    if (instant) {
        if (direction != DIRECTION::NONE) rect.SetAnchoredPosition(basePosition);
        moved.SetLocalScale(glm::vec3(1.0f));
        Tweens::KillByTarget(&moved, true);
    }
}

void UIPanelPopEffect::Close(RectTransform& rect, bool instant)
{
    Transform& moved = rect.GetGameObject()->GetTransform();
    CanvasGroup* own = group.Get();
    if (instant) {
        if (own) {
            KillGroupTweens(*own);
            own->SetAlpha(0.0f);
        }
        // The subscription stays until OnDestroy, so the hidden effect still hears the next open,
        // which activates it again.
        GetGameObject()->SetActive(false);
        Tweens::KillByTarget(&moved, true);
        // Written after the kill, so an open stopped part-way still ends at 0.9.
        moved.SetLocalScale(glm::vec3(kClosedScale));
        return;
    }
    Tweens::Scale(moved, kClosedScale, kCloseDuration);
    if (!own) return;
    // The completion holds a reference it can test, so an object destroyed before the fade ends is
    // not touched by it.
    ObjectRef<GameObject> self(GetGameObject());
    Tweens::To<float>([own] { return own->Alpha(); }, [own](const float& value) { own->SetAlpha(value); }, 0.0f,
                      kCloseDuration)
        ->SetTarget(own)
        .OnComplete([self] {
            if (GameObject* alive = self.Get()) alive->SetActive(false);
        });
}

} // namespace Cindral::Dungeon::UI
