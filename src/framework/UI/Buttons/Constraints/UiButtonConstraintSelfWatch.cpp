#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPath.h"

namespace Brasswick::UI {

bool UiButtonConstraintSelfWatch::IsValid()
{
    if (!referenceBound) {
        referenceBound = true;
        if (!referencePath.empty()) BindReference(Engine::UIObjectPath::Find(*GetGameObject(), referencePath));
    }
    return Evaluate();
}

void UiButtonConstraintSelfWatch::LoadFields(const Engine::FieldReader& fields)
{
    referencePath = fields.GetString(referenceField, referencePath);
    referenceBound = false;
}

void UiButtonConstraintSelfWatch::Update()
{
    const bool valid = IsValid();
    if (valid == isActive) return;
    isActive = valid;
    RefreshButtonState();
}

bool UiButtonConstraintSelfWatch::MissingReference()
{
    if (!missingLogged) {
        missingLogged = true;
        std::string message = "[UiButtonConstraint] '" + GetGameObject()->Name() + "': no " + referenceField;
        if (!referencePath.empty()) message += " at \"" + referencePath + "\"";
        Engine::Log::Warning(message + "; the constraint stays invalid");
    }
    return false;
}

} // namespace Brasswick::UI
