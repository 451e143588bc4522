/*
 * Plays the optional teleport sounds, then starts a blink-shift tween on the enemy material parts
 * of the unit's renderer. The unit is held by reference and its parts are looked up at start, so
 * parts added after the step was built are included. The sounds depend on the unit's game object
 * and the tweens on its renderer, so either can happen without the other.
 */
#include "timelines/StepNodeVexilsBlinkShifting.h"

#include "blackbox/StepWarnings.h"
#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/rendering/INodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Timelines {

namespace {
constexpr const char* kSoundOut = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_OUT";
constexpr const char* kSoundOutReverb = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_OUT_REVERB_2D";
constexpr const char* kSoundIn = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_IN";
constexpr const char* kSoundInReverb = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_IN_REVERB_2D";

// Every enemy material part of the renderer, of whichever enemy kind, in registration order.
std::vector<Entities::NodeRendererMaterialVexil*> EnemyMaterialsOf(const Brasswick::Rendering::NodeRenderer3D& renderer)
{
    std::vector<Entities::NodeRendererMaterialVexil*> found;
    for (Brasswick::Rendering::INodeRenderer3D* part : renderer.Gets<Brasswick::Rendering::INodeRenderer3D>()) {
        // Asks for parts by their common interface and keeps those that cast to the enemy material
        // base, so derived kinds are found too.
        if (auto* material = dynamic_cast<Entities::NodeRendererMaterialVexil*>(part)) found.push_back(material);
    }
    return found;
}
} // namespace

StepNodeVexilsBlinkShifting::StepNodeVexilsBlinkShifting(Entities::INode* unit, float duration, float targetValue, bool sound)
    : node(unit ? unit->Get() : nullptr),
      duration(duration),
      targetValue(targetValue),
      sound(sound)
{
    SetInstant();
}

void StepNodeVexilsBlinkShifting::Start()
{
    Entities::Node* unit = node.Get();
    Brasswick::Engine::GameObject* object = unit ? unit->GetGameObject() : nullptr;
    if (sound && object) {
        // A target of 1 picks the OUT pair; 0, and also a partial value such as 0.5, picks the IN
        // pair.
        const bool whole = targetValue >= 1.0f;
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, whole ? kSoundOut : kSoundIn);
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, whole ? kSoundOutReverb : kSoundInReverb);
    }
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    const std::vector<Entities::NodeRendererMaterialVexil*> materials =
        renderer ? EnemyMaterialsOf(*renderer) : std::vector<Entities::NodeRendererMaterialVexil*>{};
    // A missing unit, a missing renderer and a renderer without enemy parts all end here, after
    // the sounds may already have played.
    if (materials.empty()) {
        Blackbox::Steps::StepWarnings::Missing(*this, "enemy material");
        return;
    }
    for (Entities::NodeRendererMaterialVexil* material : materials) material->BlinkShift(duration, targetValue);
}

} // namespace Cindral::Dungeon::Timelines
