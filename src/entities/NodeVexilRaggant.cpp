/*
 * Keeps a unit's attack line and direction marker pointed at the target its side hunts, and
 * prepares its spawn sounds. InitializeKind fetches both effects and turns tracking on; from then
 * on Update calls FollowTarget, which compares the side's current target with the one last seen
 * and either reacts to the change or re-aims the effects. The flag vfxActivated gates that path:
 * Die and Despawn clear it, Revive sets it again. Either effect may be missing, so each use checks
 * its reference first.
 */
#include "entities/NodeVexilRaggant.h"

#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRaggantData.h"
#include "entities/VexilRaggant.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXManager.h"

#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

// The effect library's template of that field; a warning naming it when there is none.
std::string EffectTemplate(std::string Brasswick::Libraries::VFXLibrary::*field, const char* name, const std::string& unit)
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    // A missing library and an empty field end the same way: an empty path, one warning, and a
    // caller that skips the effect. The name serves only the warning, so it must be kept in step
    // with the field by hand.
    const std::string path = library ? library->*field : std::string();
    if (path.empty()) {
        Brasswick::Engine::Log::Warning("NodeVexilRaggant " + unit + ": VFXLibrary." + name +
                                        " names no template; the unit fights without it");
    }
    return path;
}

// The pivot's world position, or the node's own position when it has no pivot. Both ends of the
// aim use it, so line and marker run from pivot to pivot where there are pivots.
glm::vec3 PivotPosition(const INode& node)
{
    Brasswick::Engine::GameObject* pivot = node.GetPivot();
    return pivot ? pivot->GetTransform().Position() : node.GetPosition();
}

} // namespace

NodeVexilRaggant::NodeVexilRaggant()
{
    data = std::make_shared<NodeVexilRaggantData>();
}

// Defaulted here, where FmodEventInstance is a complete type; the header only forward-declares it,
// and the unique_ptr members need the full type to delete it.
NodeVexilRaggant::~NodeVexilRaggant() = default;

void NodeVexilRaggant::Setup(VexilRaggant* entity)
{
    SetupFrom(entity, "NodeVexilRaggant");
}

void NodeVexilRaggant::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    // Pointers to the members let one loop fill the named fields: index 0 gives sfxSpawn1Event the
    // first entry of SPAWN_EVENTS, index 3 gives sfxSpawn4Event the last. The order here must
    // match the order of the event tables.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance>* spawns[4] = {&sfxSpawn1Event, &sfxSpawn2Event,
                                                                       &sfxSpawn3Event, &sfxSpawn4Event};
    std::unique_ptr<Brasswick::Sound::FmodEventInstance>* reverbs[4] = {&sfxSpawn1ReverbEvent, &sfxSpawn2ReverbEvent,
                                                                        &sfxSpawn3ReverbEvent, &sfxSpawn4ReverbEvent};
    for (int i = 0; i < 4; ++i) {
        *spawns[i] = std::make_unique<Brasswick::Sound::FmodEventInstance>(SPAWN_EVENTS[i], &GetFmodAttachable());
    }
    for (int i = 0; i < 4; ++i) {
        *reverbs[i] = std::make_unique<Brasswick::Sound::FmodEventInstance>(SPAWN_REVERB_EVENTS[i], &GetFmodAttachable());
    }
}

void NodeVexilRaggant::InitializeKind()
{
    NodeControllableFmodAttachable::InitializeKind();
    const std::string unit = Describe();
    const glm::vec3 at = PivotPosition(*this);
    const std::string linePath =
        EffectTemplate(&Brasswick::Libraries::VFXLibrary::attackLineWithoutDirection, "attackLineWithoutDirection", unit);
    // An effect already held is kept, so running the initialisation again does not fetch a second
    // one.
    if (!linePath.empty() && !vfxTarget) {
        vfxTarget = Effects::VFXManager::Get<Effects::VFXAttackLine>(linePath);
        if (Effects::VFXAttackLine* line = vfxTarget.Get()) line->SetPosition(at, glm::vec3(0.0f), true);
    }
    const std::string directionPath =
        EffectTemplate(&Brasswick::Libraries::VFXLibrary::attackDirection, "attackDirection", unit);
    if (!directionPath.empty() && !vfxDirection) {
        vfxDirection = Effects::VFXManager::Get<Effects::VFX>(directionPath);
        if (Effects::VFX* marker = vfxDirection.Get()) marker->SetPosition(at, glm::vec3(0.0f), true);
    }
    // With no target remembered, the first hunted unit FollowTarget sees counts as a change and
    // starts the marker.
    target = nullptr;
    vfxActivated = true;
}

void NodeVexilRaggant::Update()
{
    NodeControllableFmodAttachable::Update();
    FollowTarget();
}

void NodeVexilRaggant::FollowTarget()
{
    if (!vfxActivated) return;
    const NodePlayer* side = Exploration::DungeonManager::GetCindral();
    if (!side || Config::SearchAllConstraints::Dead(this)) return;
    const auto record = side->GetNodePlayerData();
    // A side without a record counts as hunting nothing, which hides the line and stops the marker
    // if a target was set.
    INodeBuffable* hunted = record ? record->RaggantsTarget() : nullptr;
    // A change takes up a whole frame. When the hunt moves from one unit to another, this frame
    // stores the new one and plays the marker, and the next frame, finding them equal, aims at it.
    if (hunted != target) {
        target = hunted;
        if (hunted) {
            if (Effects::VFX* marker = vfxDirection.Get()) marker->Play();
        } else {
            if (Effects::VFXAttackLine* line = vfxTarget.Get()) line->Hide();
            if (Effects::VFX* marker = vfxDirection.Get()) marker->Stop(-1.0f);
        }
        return;
    }
    // Reached only when target equals the pointer just read from the record, so an outdated
    // pointer is compared but not dereferenced. A null target, or one that is not an INode, gives
    // null here and ends the frame.
    const auto* node = dynamic_cast<const INode*>(target);
    if (!node) return;
    const glm::vec3 from = PivotPosition(*this);
    const glm::vec3 to = PivotPosition(*node);
    if (Effects::VFXAttackLine* line = vfxTarget.Get()) {
        // The direction is the plain difference, not normalised: from (1, 0, 2) to (4, 0, 6) it is
        // (3, 0, 4), of length 5.
        line->SetPosition(from, to - from, true);
        line->SetTarget(to);
    }
    if (Effects::VFX* marker = vfxDirection.Get()) marker->SetPosition(from, to - from, true);
}

void NodeVexilRaggant::ShowVfxTarget()
{
    Effects::VFXAttackLine* line = vfxTarget.Get();
    if (line && target) line->Show();
}

void NodeVexilRaggant::HideVfxTarget()
{
    if (Effects::VFXAttackLine* line = vfxTarget.Get()) line->Hide();
}

void NodeVexilRaggant::Die()
{
    NodeControllableFmodAttachable::Die();
    if (Effects::VFXAttackLine* line = vfxTarget.Get()) line->Hide();
    if (Effects::VFX* marker = vfxDirection.Get()) marker->Stop(-1.0f);
    vfxActivated = false;
    // Forgetting the target matters for Revive: if the side still hunts the same unit, it then
    // differs from null and the marker is played again. Were it kept, the two would be equal and
    // the marker would stay stopped.
    target = nullptr;
}

void NodeVexilRaggant::Revive()
{
    NodeControllableFmodAttachable::Revive();
    vfxActivated = true;
}

void NodeVexilRaggant::Despawn()
{
    NodeControllableFmodAttachable::Despawn();
    if (Effects::VFXAttackLine* line = vfxTarget.Get()) {
        line->SetDuration(DESPAWN_EFFECT_DELAY);
        line->Hide();
    }
    if (Effects::VFX* marker = vfxDirection.Get()) marker->Stop(DESPAWN_EFFECT_DELAY);
    // Stops FollowTarget from re-aiming the effects while they run out.
    vfxActivated = false;
}

bool NodeVexilRaggant::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Casting the address makes a record of another type yield null, and so false, where a
    // reference cast would throw. This test is why the kind has a record class of its own even
    // though it adds no fields.
    return dynamic_cast<const NodeVexilRaggantData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
