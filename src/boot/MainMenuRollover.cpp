/*
 * Turns pointer entry and selection into one rollover: a sound, then a slide of the shared
 * highlight. OnPointerEnter and OnSelect both go through Rollover, which skips the move when the
 * shared `current` already names the entry. MoveHighlight does the moving, for a slide as well as
 * for an instant placement. SelectQuietly places the highlight first and then changes the
 * selection with the sound held back.
 */
#include "boot/MainMenuRollover.h"

#include "boot/GameInitializeParts.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "framework/sound/FmodExtensions.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;

void MainMenuRollover::LoadFields(const FieldReader& fields)
{
    rolloverEvent = fields.GetString("rolloverEvent", rolloverEvent);
    highlightPath = fields.GetString("highlight", highlightPath);
}

void MainMenuRollover::Awake()
{
    highlight = GameInitializeParts::FindObject(*this, "highlight", highlightPath);
}

void MainMenuRollover::OnPointerEnter(PointerEventData&)
{
    Rollover(GetGameObject());
}

void MainMenuRollover::OnSelect(BaseEventData&)
{
    if (quiet) return;
    Rollover(GetGameObject());
}

void MainMenuRollover::SelectQuietly()
{
    EventSystem* events = EventSystem::Current();
    // Without an event system the highlight stays where it is as well.
    if (!events) return;
    PlaceHighlight();
    // Makes OnSelect return early. The flag covers just the next call, so it works for an OnSelect
    // raised inside SetSelectedGameObject.
    quiet = true;
    events->SetSelectedGameObject(GetGameObject());
    quiet = false;
}

void MainMenuRollover::Rollover(GameObject* entry)
{
    // Comes before the `current` test, so entering the highlighted entry again still plays the
    // sound.
    if (GetGameObject()->ActiveInHierarchy()) Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), rolloverEvent);
    if (!entry || current == entry) return;
    MoveHighlight(entry, kSlideDuration);
}

void MainMenuRollover::PlaceHighlight()
{
    // Goes past the `current` test in Rollover, so the highlight is put in place even when
    // `current` already names this entry.
    MoveHighlight(GetGameObject(), 0.0f);
}

void MainMenuRollover::MoveHighlight(GameObject* entry, float duration)
{
    // Recorded before the highlight is looked up, so `current` changes even when there is nothing
    // to move.
    current = entry;
    GameObject* target = highlight.Get();
    if (!target) return;
    Transform& transform = target->GetTransform();
    const float height = entry->GetTransform().Position().y;
    // A slide still running would go on pulling the highlight towards its old entry. The slide
    // started below for a UI object has the rect as its target, hence the second kill.
    Tweens::KillByTarget(&transform);
    RectTransform* rect = target->GetComponent<RectTransform>();
    if (rect) Tweens::KillByTarget(rect);
    if (!rect) {
        if (duration > 0.0f) {
            Tweens::MoveAxis(transform, 1, height, duration);
        } else {
            glm::vec3 position = transform.Position();
            position.y = height;
            transform.SetPosition(position);
        }
        return;
    }
    // A UI object's place is its anchored position (the layout writes the transform from it),
    // so the world height moves through it.
    auto setHeight = [rect, &transform](const float& y) {
        const Transform* parent = transform.Parent();
        const float scale = parent ? parent->LossyScale().y : 1.0f;
        // The world distance divided by the parent's scale gives the anchored shift: from height
        // 100 to 160 under a scale of 2 it is 60 / 2 = 30. A scale of 0 gives no shift instead of
        // a division by zero.
        const float shift = scale != 0.0f ? (y - transform.Position().y) / scale : 0.0f;
        const glm::vec2 anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({anchored.x, anchored.y + shift});
        rect->Sync();
    };
    if (duration <= 0.0f) {
        setHeight(height);
        return;
    }
    Tweens::To<float>([&transform] { return transform.Position().y; }, setHeight, height, duration)->SetTarget(rect);
}

} // namespace Cindral::Boot
