/*
 * Looks up the button effect on the object and has it run SetgObject; the result tells the caller
 * whether there was one, and the warning names the object that lacked it.
 */
#include "tools/BulkSceneFunctionHolder.h"

#include "framework/UI/Buttons/Effects/UiButtonEffectGameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Tools {

bool BulkSceneFunctionHolder::AssignSimulateButtom(Brasswick::Engine::GameObject& object, int /*parentLevel*/)
{
    auto* effect = object.GetComponent<Brasswick::UI::UiButtonEffectGameObject>();
    if (!effect) {
        Brasswick::Engine::Log::Warning("AssignSimulateButtom: '" + object.Name() + "' has no object button effect");
        return false;
    }
    effect->SetgObject();
    return true;
}

} // namespace Cindral::Tools
