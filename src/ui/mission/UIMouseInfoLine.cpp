/*
 * Reads a tooltip row's label path and icon name from the scene fields and finds the row's label
 * when asked.
 */
#include "ui/mission/UIMouseInfoLine.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIMouseInfoLine::LoadFields(const FieldReader& fields)
{
    labelPath = fields.GetString("label", labelPath);
    icon = fields.GetString("icon", icon);
}

void UIMouseInfoLine::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "label", labelPath, "label");
}

// The result isn't cached, so a label missing at one call can be found at a later one, and the
// warning repeats for as long as it is missing.
Label* UIMouseInfoLine::GetLabel() const
{
    Label* label = labelPath.empty() ? GetGameObject()->GetComponent<Label>()
                                     : ChildPath::Find<Label>(*GetGameObject(), labelPath);
    if (!label) Log::Warning("[UIMouseInfoLine] '" + GetGameObject()->Name() + "' has no label");
    return label;
}

} // namespace Cindral::Dungeon::UI
