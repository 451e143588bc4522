/*
 * Writes the tint and the teleport dissolve to the body's material instances, passing over those
 * without the property.
 */
#include "entities/renderers/NodeRendererMaterialCindral.h"

#include "entities/renderers/MaterialTweens.h"
#include "platform/render/Material.h"

namespace Cindral::Dungeon::Entities {

namespace {
constexpr const char* LUMIVELL_COLOR = "_LumivellColor";
constexpr const char* TELEPORT = "_teleport";
constexpr float TELEPORT_DURATION = 1.0f;
} // namespace

void NodeRendererMaterialCindral::SetLumivellColor(const Brasswick::Engine::Color& color)
{
    for (const auto& instance : InstancesWith(modelMaterials, LUMIVELL_COLOR)) instance->SetColor(LUMIVELL_COLOR, color);
}

void NodeRendererMaterialCindral::Teleport()
{
    // Each instance jumps to 1 before its tween starts, so a teleport during an earlier one
    // dissolves from the full value again, not from where that one had got to.
    for (const auto& instance : InstancesWith(modelMaterials, TELEPORT)) {
        instance->SetFloat(TELEPORT, 1.0f);
        MaterialTweens::StopTweens(*instance);
        MaterialTweens::Float(instance, TELEPORT, 0.0f, TELEPORT_DURATION);
    }
}

} // namespace Cindral::Dungeon::Entities
