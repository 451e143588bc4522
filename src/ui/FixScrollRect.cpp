/*
 * Passes drag and wheel events from an item to a scroll view, so the view moves as if the pointer
 * were over it directly. The scene gives a path, Awake turns it into a reference, and the four
 * handlers fetch the view through View, dropping the event when there is none.
 */
#include "ui/FixScrollRect.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObjectPath.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void FixScrollRect::OnBeginDrag(Engine::PointerEventData& eventData)
{
    if (Engine::ScrollRect* view = View()) view->OnBeginDrag(eventData);
}

void FixScrollRect::OnDrag(Engine::PointerEventData& eventData)
{
    if (Engine::ScrollRect* view = View()) view->OnDrag(eventData);
}

void FixScrollRect::OnEndDrag(Engine::PointerEventData& eventData)
{
    if (Engine::ScrollRect* view = View()) view->OnEndDrag(eventData);
}

void FixScrollRect::OnScroll(Engine::PointerEventData& eventData)
{
    if (Engine::ScrollRect* view = View()) view->OnScroll(eventData);
}

Engine::ScrollRect* FixScrollRect::View()
{
    Engine::ScrollRect* view = scrollRect.Get();
    // `warned` is set on the first miss, so a drag sending many events logs one line.
    if (!view && !warned) {
        warned = true;
        Engine::Log::Warning("FixScrollRect on '" + GetGameObject()->Name() + "' has no scroll view to feed");
    }
    return view;
}

void FixScrollRect::Awake()
{
    // A reference assigned beforehand wins over the path. A path that finds nothing stays silent
    // here; the first forwarded event reports it.
    if (scrollRect || scrollRectPath.empty()) return;
    if (Engine::GameObject* found = Engine::UIObjectPath::Find(*GetGameObject(), scrollRectPath)) {
        scrollRect = found->GetComponent<Engine::ScrollRect>();
    }
}

void FixScrollRect::LoadFields(const Engine::FieldReader& fields)
{
    scrollRectPath = fields.GetString("scrollRect", scrollRectPath);
}

void FixScrollRect::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    if (scrollRectPath.empty()) return;
    Engine::GameObject* found = Engine::UIObjectPath::Find(*GetGameObject(), scrollRectPath);
    // Fail has to leave the function, because the next check dereferences `found`.
    if (!found) fields.Fail("scrollRect", "no object '" + scrollRectPath + "' in the scene");
    if (!found->GetComponent<Engine::ScrollRect>()) {
        fields.Fail("scrollRect", "object '" + scrollRectPath + "' has no ScrollRect");
    }
}

} // namespace Cindral::Dungeon::UI
