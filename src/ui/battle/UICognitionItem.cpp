/*
 * Resolves the two burst objects by child path at every call, so no pointer to them is kept
 * between calls. Initialize brings both bursts to the off state, from which Gain and Spend start
 * them.
 */
#include "ui/battle/UICognitionItem.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ParticleSystem;

// Clears the particles already in flight as well as stopping emission, so none are left over when
// the object is switched on again. A null burst is ignored.
void TurnOff(GameObject* burst)
{
    if (!burst) return;
    if (ParticleSystem* particles = burst->GetComponent<ParticleSystem>()) {
        particles->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    burst->SetActive(false);
}

// The object is switched on before its particle system is played, because TurnOff leaves it
// inactive. Nothing here switches it off again when the burst ends.
void Play(GameObject* burst)
{
    if (!burst) return;
    burst->SetActive(true);
    if (ParticleSystem* particles = burst->GetComponent<ParticleSystem>()) particles->Play();
}

} // namespace

void UICognitionItem::Initialize()
{
    TurnOff(ChildPath::FindObject(*GetGameObject(), vfxGain));
    TurnOff(ChildPath::FindObject(*GetGameObject(), vfxUse));
}

void UICognitionItem::Gain() { Play(ChildPath::FindObject(*GetGameObject(), vfxGain)); }

void UICognitionItem::Spend() { Play(ChildPath::FindObject(*GetGameObject(), vfxUse)); }

Brasswick::Engine::Image* UICognitionItem::GetImage() const
{
    return GetGameObject()->GetComponent<Brasswick::Engine::Image>();
}

void UICognitionItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    vfxGain = fields.GetString("vfxGain", vfxGain);
    vfxUse = fields.GetString("vfxUse", vfxUse);
    // The list is replaced as a whole, and only when the field is present; otherwise the current
    // entries stay.
    if (fields.Has("icons")) icons = fields.GetStringList("icons");
}

void UICognitionItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<ParticleSystem>(fields, owner, "vfxGain", vfxGain, "particle system");
    ChildPath::Check<ParticleSystem>(fields, owner, "vfxUse", vfxUse, "particle system");
    for (const std::string& icon : icons) ChildPath::CheckObject(fields, owner, "icons", icon);
}

} // namespace Cindral::Dungeon::UI
