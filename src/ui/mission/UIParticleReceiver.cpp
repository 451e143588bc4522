/*
 * Finds a particle effect by child path and replays it from the start on request. Find gives
 * callers a receiver from the loaded scenes, and StartEffect resolves the effect through the
 * stored path at that moment.
 */
#include "ui/mission/UIParticleReceiver.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ParticleSystem;

void UIParticleReceiver::StartEffect()
{
    ParticleSystem* effect = Effect();
    if (!effect) return;
    effect->GetGameObject()->SetActive(true);
    // The stop clears particles still alive from an earlier start, so gains that arrive close
    // together restart the effect instead of adding to it.
    effect->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    effect->Play();
}

UIParticleReceiver* UIParticleReceiver::Find()
{
    const std::vector<UIParticleReceiver*> found = Brasswick::Engine::GameObject::FindObjectsOfType<UIParticleReceiver>();
    return found.empty() ? nullptr : found.front();
}

ParticleSystem* UIParticleReceiver::Effect() const
{
    return ChildPath::Find<ParticleSystem>(*GetGameObject(), effectPath);
}

void UIParticleReceiver::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    effectPath = fields.GetString("effect", effectPath);
}

void UIParticleReceiver::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<ParticleSystem>(fields, *GetGameObject(), "effect", effectPath, "ParticleSystem");
}

} // namespace Cindral::Dungeon::UI
