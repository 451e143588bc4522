/*
 * Keeps a panel's open or closed state and tells listeners of each change that takes effect. Start
 * replays the loaded state through Open or Close as an instant change, and Toggle goes through the
 * same two methods. Both store the state, raise OnChangeState, then raise the event of their own
 * direction.
 */
#include "ui/UIPanel.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIPanel::LoadFields(const FieldReader& fields)
{
    state = static_cast<STATE>(UIFields::Enum(fields, "state", {"OPEN", "CLOSE"}, static_cast<int>(state)));
    active = fields.GetBool("active", active);
}

void UIPanel::Start()
{
    if (state == STATE::CLOSE) Close(true);
    else Open(true);
}

void UIPanel::Toggle()
{
    if (state == STATE::CLOSE) Open(false);
    else Close(false);
}

void UIPanel::Open(bool instant)
{
    if (!instant && (state == STATE::OPEN || !active)) return;
    // Set before the events, so a handler that reads the state sees OPEN and one that calls
    // Open(false) returns at the guard.
    state = STATE::OPEN;
    OnChangeState.Invoke([this](std::string_view what) { ReportFailure("OnChangeState", what); }, STATE::OPEN, instant);
    OnOpen.Invoke([this](std::string_view what) { ReportFailure("OnOpen", what); }, instant);
}

void UIPanel::Close(bool instant)
{
    if (!instant && (state == STATE::CLOSE || !active)) return;
    state = STATE::CLOSE;
    OnChangeState.Invoke([this](std::string_view what) { ReportFailure("OnChangeState", what); }, STATE::CLOSE, instant);
    OnClose.Invoke([this](std::string_view what) { ReportFailure("OnClose", what); }, instant);
}

RectTransform* UIPanel::RectTransform()
{
    // A null result is not kept, so a miss is looked up again on the next call. The type needs its
    // full name because this method's own name hides it here.
    if (!rectTransform) rectTransform = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    return rectTransform;
}

void UIPanel::ReportFailure(std::string_view event, std::string_view what) const
{
    std::string message = "[UIPanel] '";
    message += GetGameObject()->Name();
    message += "': a handler of ";
    message += event;
    message += " failed: ";
    message += what;
    Log::Error(message);
}

} // namespace Cindral::Dungeon::UI
