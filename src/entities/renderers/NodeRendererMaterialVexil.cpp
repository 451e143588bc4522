/*
 * Fades the blink-shift property of the body's material instances to a given value.
 */
#include "entities/renderers/NodeRendererMaterialVexil.h"

#include "entities/renderers/MaterialTweens.h"
#include "platform/render/Material.h"
#include "platform/tweens/Tween.h"

namespace Cindral::Dungeon::Entities {

namespace {
constexpr const char* BLINK_SHIFTING = "_Blinkshifting";
}

void NodeRendererMaterialVexil::BlinkShift(float duration, float targetValue)
{
    for (const auto& instance : InstancesWith(modelMaterials, BLINK_SHIFTING)) {
        // A running hit flash on the instance ends here too, and its kill callback puts the flash
        // back to 0.
        MaterialTweens::StopTweens(*instance);
        MaterialTweens::Float(instance, BLINK_SHIFTING, targetValue, duration)->SetEase(Brasswick::Engine::Ease::Linear);
    }
}

} // namespace Cindral::Dungeon::Entities
