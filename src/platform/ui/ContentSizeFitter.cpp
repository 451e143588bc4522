/*
 * Resizes a rectangle to its preferred size on the axes set to do so. Changing a fit mode does not
 * resize at once: it asks for a layout rebuild, and Fit does the work when called.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace Brasswick::Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    fit[0] = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    fit[1] = value;
    SetDirty();
}

void ContentSizeFitter::SetDirty() const
{
    const GameObject* object = GetGameObject();
    // Does nothing without an object or rectangle, as when a mode is set before the component is
    // attached.
    if (auto* rect = object ? object->GetComponent<RectTransform>() : nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Fit()
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const GameObject* parent = GetGameObject()->Parent();
    const LayoutGroup* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    for (int axis = 0; axis < 2; ++axis) {
        if (fit[axis] != FitMode::PreferredSize) continue;
        // An enabled parent group that controls this axis decides the size; resizing here as well
        // would compete with it.
        if (group && group->Enabled() && group->ControlsChildSize(axis)) continue;
        // Axis 0 is applied before axis 1 is measured, so a height that depends on width sees the
        // new width.
        const float wanted = LayoutRebuilder::PreferredSize(*rect, axis);
        // An unchanged size is not written again.
        if (rect->RectSize()[axis] != wanted) {
            rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), wanted);
        }
    }
}

void ContentSizeFitter::LoadFields(const FieldReader& fields)
{
    fit[0] = static_cast<FitMode>(
        UIFields::Enum(fields, "horizontalFit", {"Unconstrained", "PreferredSize"}, static_cast<int>(fit[0])));
    fit[1] = static_cast<FitMode>(
        UIFields::Enum(fields, "verticalFit", {"Unconstrained", "PreferredSize"}, static_cast<int>(fit[1])));
    SetDirty();
}

} // namespace Brasswick::Engine
