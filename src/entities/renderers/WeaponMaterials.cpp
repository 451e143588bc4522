/*
 * Starts the emission tweens that show a weapon as disabled. The caller supplies its material
 * library part, its name for warnings and its gun material; the part returns the instances and
 * MaterialTweens animates them.
 */
#include "entities/renderers/WeaponMaterials.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/rendering/NodeRendererMaterialLibrary.h"
#include "platform/render/Material.h"
#include "platform/util/Color.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
constexpr const char* EMISSION_COLOR = "_EmissionColor";
constexpr float DISABLED_INTENSITY = -4.0f;
// Shared by both tweens, so intensity and colour finish together.
constexpr float DISABLE_DURATION = 0.5f;
} // namespace

void WeaponMaterials::Disable(Brasswick::Rendering::NodeRendererMaterialLibrary& part, std::string_view partName,
                              const std::shared_ptr<Material>& gunMaterial)
{
    if (!gunMaterial) {
        RendererParts::WarnMissing(part, partName, "gunMaterial", "nothing to disable");
        return;
    }
    // The gun material serves only as the key for this lookup; the tweens are given the instances,
    // and an empty result starts none.
    for (const auto& instance : part.GetMaterials(gunMaterial)) {
        MaterialTweens::Float(instance, EMISSION_INTENSITY, DISABLED_INTENSITY, DISABLE_DURATION);
        MaterialTweens::Color(instance, EMISSION_COLOR, Color{1.0f, 1.0f, 1.0f, 1.0f}, DISABLE_DURATION);
    }
}

} // namespace Cindral::Dungeon::Entities
