#include "hub/HUDStarholdMissionHologram.h"

#include "hub/MissionData.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void HUDStarholdMissionHologram::Show(const std::shared_ptr<MissionData>& data)
{
    mission = data;
    ++showStarts;
    Restart(CrtShow());
}

void HUDStarholdMissionHologram::Hide()
{
    ++hideStarts;
    Restart(CrtHide());
}

void HUDStarholdMissionHologram::Restart(Brasswick::Engine::Routine next)
{
    if (routine.IsValid()) StopRoutine(routine);
    routine = StartRoutine(std::move(next));
}

Brasswick::Engine::Routine HUDStarholdMissionHologram::CrtShow()
{
    co_yield nullptr;
    shown = true;
}

Brasswick::Engine::Routine HUDStarholdMissionHologram::CrtHide()
{
    co_yield nullptr;
    shown = false;
    mission = nullptr;
}

std::shared_ptr<Brasswick::Engine::Tween> HUDStarholdMissionHologram::ShowHologram()
{
    Brasswick::Engine::GameObject* level = LevelHologram();
    if (!level) {
        Brasswick::Engine::Log::Warning("[HUDStarholdMissionHologram] '" + GetGameObject()->Name() +
                                        "': no level hologram to show");
        return nullptr;
    }
    level->SetActive(true);
    Brasswick::Engine::Transform& transform = level->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    auto tween = Brasswick::Engine::Tweens::Scale(transform, kLevelHologramScale, kLevelHologramDuration);
    tween->SetEase(Brasswick::Engine::Ease::OutExpo).SetDelay(kLevelHologramDelay);
    return tween;
}

Brasswick::Engine::GameObject* HUDStarholdMissionHologram::LevelHologram() const
{
    return ChildPath::FindObject(*GetGameObject(), levelHologram);
}

void HUDStarholdMissionHologram::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    levelHologram = fields.GetString("levelHologram", levelHologram);
}

void HUDStarholdMissionHologram::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "levelHologram", levelHologram);
}

} // namespace Cindral::Hub
