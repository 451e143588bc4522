/*
 * Switches one content object on or off for a part of a screen. LoadFields stores the object's
 * path, CheckFieldPaths tests it, and Awake resolves it into the reference that Display and Hide
 * use. OnEnable picks between those two through virtual calls, so a derived part's own Display
 * runs from here as well.
 */
#include "hub/UIStarholdPart.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIStarholdPart::Display()
{
    if (Brasswick::Engine::GameObject* shown = content.Get()) {
        shown->SetActive(true);
        return;
    }
    Brasswick::Engine::Log::Warning("[UIStarholdPart] '" + GetGameObject()->Name() + "' has no content to display");
}

void UIStarholdPart::Hide() { Show(content.Get(), false); }

void UIStarholdPart::Show(Brasswick::Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

int UIStarholdPart::ReadDirection(const Brasswick::Engine::FieldReader& fields, std::string_view field, int fallback)
{
    static constexpr const char* kNames[] = {"NONE", "LEFT", "RIGHT"};
    // `fallback` indexes kNames, so it must be 0, 1 or 2. With the field missing and fallback 2,
    // the name becomes "RIGHT" and the loop maps it back to 2.
    const std::string name = fields.GetString(field, kNames[fallback]);
    for (int i = 0; i < 3; ++i) {
        if (name == kNames[i]) return i;
    }
    fields.Fail(field, "unknown direction '" + name + "' (NONE, LEFT or RIGHT)");
}

void UIStarholdPart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The present value is passed as the default, so a missing field leaves it unchanged.
    contentPath = fields.GetString("content", contentPath);
    autoDisplay = fields.GetBool("autoDisplay", autoDisplay);
}

void UIStarholdPart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "content", contentPath);
}

void UIStarholdPart::Awake()
{
    content = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), contentPath);
}

void UIStarholdPart::OnEnable()
{
    if (autoDisplay) {
        Display();
    } else {
        Hide();
    }
}

} // namespace Cindral::Hub
