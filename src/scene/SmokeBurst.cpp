#include "scene/SmokeBurst.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/core/PresentationRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ParticleSystem;

void SmokeBurst::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    part1Path = fields.GetString("part1Sys", part1Path);
    part2Path = fields.GetString("part2Sys", part2Path);
    waitMin = fields.GetFloat("waitMin", waitMin);
    waitMax = fields.GetFloat("waitMax", waitMax);
    sfx = fields.GetString("sfx", sfx);
}

void SmokeBurst::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<ParticleSystem>(fields, *GetGameObject(), "part1Sys", part1Path, "ParticleSystem");
    ChildPath::Check<ParticleSystem>(fields, *GetGameObject(), "part2Sys", part2Path, "ParticleSystem");
}

void SmokeBurst::Awake()
{
    part1Sys = ChildPath::Find<ParticleSystem>(*GetGameObject(), part1Path);
    part2Sys = ChildPath::Find<ParticleSystem>(*GetGameObject(), part2Path);
}

void SmokeBurst::OnEnable()
{
    waitSeconds = Brasswick::Engine::PresentationRandom::Range(waitMin, waitMax);
    routine = StartRoutine(Puffs());
}

void SmokeBurst::OnDisable() { StopRoutine(routine); }

Brasswick::Engine::Routine SmokeBurst::Puffs()
{
    while (true) {
        Brasswick::Engine::WaitForSeconds wait(waitSeconds);
        co_yield wait;
        if (!sfx.empty()) FmodExtensions::SafePlayOneShotAttached(GetGameObject(), sfx);
        if (ParticleSystem* first = part1Sys.Get()) first->Play();
        if (ParticleSystem* second = part2Sys.Get()) second->Play();
    }
}

} // namespace Cindral::Scene
