/*
 * Shows a number on an icon's label, coloured by state. Awake resolves the path that LoadFields
 * stored into a label reference, and Setup writes text and colour through it.
 */
#include "ui/UINumberedIcon.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/scene/ChildPath.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UINumberedIcon::LoadFields(const FieldReader& fields) { numberPath = fields.GetString("number", numberPath); }

void UINumberedIcon::CheckFieldPaths(const FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Label>(fields, *GetGameObject(), "number", numberPath, "label");
}

void UINumberedIcon::Awake() { number = Brasswick::Engine::ChildPath::Find<Label>(*GetGameObject(), numberPath); }

void UINumberedIcon::Setup(int value, bool active)
{
    // Null when the path found nothing or the label has since been destroyed.
    Label* label = number.Get();
    if (!label) {
        // Warns once per icon, so repeated calls do not flood the log.
        if (!warned) Log::Warning("[UINumberedIcon] '" + GetGameObject()->Name() + "': no number label; nothing shown");
        warned = true;
        return;
    }
    label->SetText(std::to_string(value));
    label->SetColor(active ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{1.0f, 0.0f, 0.0f, 1.0f});
}

} // namespace Cindral::Dungeon::UI
