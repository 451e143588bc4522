/*
 * Clears a dead destroyable from the battlefield: the game effect frees its cells for walking, and
 * the steps play its end and hide its body. ManageSteps chooses by the node's kind between a
 * phase-out, a fireball burst, or neither, and in all cases finishes by hiding the scene object's
 * children. Effects whose template cannot be found are left out, while the waits stay.
 */
#include "actions/ActionINodeDestroyableDisintegrateDefault.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectScale.h"
#include "blackbox/StepWait.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Actions {

namespace {

using Brasswick::Engine::GameObject;

// The effect library's template of that field; empty, with one warning naming the field, when
// there is no library or it lacks the template.
std::string EffectTemplate(std::string Brasswick::Libraries::VFXLibrary::*field, const char* name)
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->*field : std::string();
    // A missing library and a missing template both end as an empty path, which callers take as
    // the sign to skip the effect; the warning's suffix tells the two apart.
    if (path.empty()) {
        Brasswick::Engine::Log::Warning(std::string("[ActionINodeDestroyableDisintegrateDefault] VFXLibrary.") + name +
                                        (library ? ": no template" : ": no library") + "; no effect");
    }
    return path;
}

// Null when the node, its grid node or the scene object is missing, so callers check the result
// before using it.
GameObject* SceneObject(Entities::INodeDestroyable* node)
{
    Entities::Node* grid = node ? node->Get() : nullptr;
    return grid ? grid->GetGameObject() : nullptr;
}

} // namespace

void ActionINodeDestroyableDisintegrateDefault::ManageGameEffects()
{
    if (!GetNode()) return;
    // The first true makes the cells walkable, the reverse of what unselecting a unit does with
    // false.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(GetNode(), true, true));
}

void ActionINodeDestroyableDisintegrateDefault::ManageSteps()
{
    Entities::INodeDestroyable* node = GetNode();
    if (!node) return;
    // typeid gives the node's exact class, so a class derived from one of those compared below
    // does not match and would fade.
    const std::type_info& kind = typeid(*node);
    const bool fades = kind != typeid(Entities::NodeVexilOrrivaxFireballStatic) &&
                       kind != typeid(Entities::NodeVexilOrrivaxFireballMoveable) &&
                       kind != typeid(Entities::NodeMites) && !Entities::INodePlayerExtensions::IsKyrathi(node);
    // The body's own children, taken before the effects below are parented to it: those are
    // not part of the body and play out on their own.
    std::vector<GameObject*> children;
    if (GameObject* object = SceneObject(node)) {
        for (std::size_t index = 0; index < object->ChildCount(); ++index) {
            // Empty child slots are left out, so the hide steps get real objects.
            if (GameObject* child = object->GetChild(index)) children.push_back(child);
        }
    }
    if (fades) AppendPhaseOut();
    // This kind is excluded from fading above, so phase-out and burst never run together. The
    // static fireball, the mites and the Kyrathi get neither and go straight to the hiding.
    if (kind == typeid(Entities::NodeVexilOrrivaxFireballMoveable)) AppendFireballBurst();
    // Queued after the closing wait of the phase-out or burst. The children are hidden, not the
    // scene object itself.
    for (GameObject* child : children) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(child));
}

// Relies on the caller's null check, as the node is used here unguarded.
void ActionINodeDestroyableDisintegrateDefault::AppendPhaseOut()
{
    Entities::INodeDestroyable* node = GetNode();
    GameObject* object = SceneObject(node);
    GameObject* pivot = node->GetPivot();
    // The pivot is preferred as the effect's parent, then the scene object; with neither, the
    // effect stays unparented.
    Brasswick::Engine::Transform* parent = pivot ? &pivot->GetTransform() : object ? &object->GetTransform() : nullptr;
    Brasswick::Rendering::NodeRenderer3D* renderer = node->GetNodeRenderer();
    const std::string path = EffectTemplate(&Brasswick::Libraries::VFXLibrary::blinkShifting, "blinkShifting");
    if (!path.empty()) {
        Brasswick::Engine::Transform* center = renderer ? renderer->centerTransform.Get() : nullptr;
        // With a centre transform on the renderer the effect is given that transform; otherwise it
        // gets the node's centre position as it is while the steps are built.
        auto effect =
            center ? std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, center)
                   : std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, node->GetCenterPosition());
        if (parent) effect->SetParent(parent);
        AppendStep(effect);
    }
    // The blink shift needs the Vexil material part on the renderer; other bodies make do with the
    // effect and the wait.
    if (renderer && renderer->Get<Entities::NodeRendererMaterialVexil>()) {
        AppendStep(std::make_shared<Timelines::StepNodeVexilsBlinkShiftingDeath>(node, PHASE_OUT_TIME));
    }
    // Queued even when effect and shift are both left out, and as long as the shift, so the body
    // is not hidden before that time has passed.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(PHASE_OUT_TIME));
}

// Needs a node that is not null, like the phase-out. The sound does not depend on the effect's
// template or on the scene object, so it is queued in any case.
void ActionINodeDestroyableDisintegrateDefault::AppendFireballBurst()
{
    Entities::INodeDestroyable* node = GetNode();
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(FIREBALL_MOVEABLE_DEATH_SFX));
    const std::string path =
        EffectTemplate(&Brasswick::Libraries::VFXLibrary::vexilPropDestroyed, "vexilPropDestroyed");
    if (!path.empty()) {
        // Placed at a position and given no parent, unlike the phase-out effect, so it is not tied
        // to the object that shrinks next.
        AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, node->GetCenterPosition()));
    }
    if (GameObject* object = SceneObject(node)) {
        // Shrinks the whole scene object to zero scale, children included, ahead of the hide
        // steps.
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectScale>(object, glm::vec3(0.0f), 0.3f,
                                                                          Brasswick::Engine::Ease::InSine));
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(PHASE_OUT_TIME));
}

} // namespace Cindral::Dungeon::Actions
