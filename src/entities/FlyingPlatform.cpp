/*
 * Runs a platform that flies along routes: its record, its activation tasks, its sounds and the
 * drawing of its current route. The record is created with the platform and replaced through
 * SetRecord when another is supplied; the other methods read routes and settings from it.
 * PrepareKind registers the platform and makes the sounds, and DestroyKind undoes this and removes
 * the drawn route. UpdatePath must have laid the segments before ShowPath or HidePath has anything
 * to act on.
 */
#include "entities/FlyingPlatform.h"

#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskFlyingPlatformActivate.h"
#include "tasks/battle/TaskFlyingPlatformInit.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/TaskLoadDataFlyingPlatform.h"
#include "vfx/VFXManager.h"
#include "vfx/VFXPlatformPath.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

FlyingPlatform::FlyingPlatform() : data(std::make_shared<FlyingPlatformData>()) {}

FlyingPlatform::~FlyingPlatform()
{
    // A platform destroyed before it was prepared never joined the registry.
    Config::Search::FlyingPlatforms.Remove(this);
}

PlatformData& FlyingPlatform::GetPlatformData() const
{
    return *data;
}

std::shared_ptr<PlatformData> FlyingPlatform::GetRecord() const
{
    return data;
}

bool FlyingPlatform::SetRecord(const std::shared_ptr<PlatformData>& record)
{
    auto typed = std::dynamic_pointer_cast<FlyingPlatformData>(record);
    // A record of another kind is refused before anything changes, so the current one stays in
    // use.
    if (!typed) return false;
    // Injection needs both records, so it comes before the move, which drops this platform's hold
    // on the old one and empties typed.
    typed->Inject(data.get(), typed.get());
    data = std::move(typed);
    return true;
}

void FlyingPlatform::PrepareKind()
{
    Config::Search::FlyingPlatforms.Add(this);
    // Both sounds keep a pointer to fmodAttachable. It is declared before them in the class, so it
    // is destroyed after them.
    sfxStart = std::make_unique<Brasswick::Sound::FmodEventInstance>(SFX_START, &fmodAttachable);
    sfxStop = std::make_unique<Brasswick::Sound::FmodEventInstance>(SFX_STOP, &fmodAttachable);
}

void FlyingPlatform::DestroyKind()
{
    Config::Search::FlyingPlatforms.Remove(this);
    if (sfxStart) sfxStart->Stop(SFX_FADE);
    if (sfxStop) sfxStop->Stop(SFX_FADE);
    ClearPath();
}

std::shared_ptr<Blackbox::Tasks::Task> FlyingPlatform::Initialize()
{
    return std::make_shared<Battle::Tasks::TaskFlyingPlatformInit>(this);
}

bool FlyingPlatform::CanBeActivated() const
{
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // Without a turn manager the turn cannot be known, and the platform stays put.
    if (!turns || turns->IsFirstTurn()) return false;
    // A current route alone is not enough: the record must also hold at least one grid coordinate.
    return data->GetPath() != nullptr && !data->gridNodeCoordinates.empty();
}

std::shared_ptr<Blackbox::Tasks::ITask> FlyingPlatform::Activate()
{
    return std::make_shared<Battle::Tasks::TaskFlyingPlatformActivate>(this);
}

int FlyingPlatform::GetAutoExecuteEveryXTurn() const
{
    // True becomes an interval of 1, false becomes 0.
    return data->activateEveryFullTurn ? 1 : 0;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> FlyingPlatform::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataFlyingPlatform>(this);
}

void FlyingPlatform::ClearPath()
{
    for (const auto& segment : vfxPaths) {
        // The list holds object references, not owned effects; one that no longer resolves is
        // skipped.
        if (Effects::VFXPlatformPath* effect = segment.Get()) effect->Destroy();
    }
    vfxPaths.clear();
}

void FlyingPlatform::UpdatePath()
{
    ClearPath();
    const std::shared_ptr<FlyingPlatformPath> route = data->GetPath();
    // The old segments are already gone here, so a missing route or one with a single point leaves
    // nothing drawn.
    if (!route || route->points.size() < 2) return;
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (!library || library->platformPath.empty()) return;

    // The segments lie on the platform's floor: the centre of its bounds, a little lower.
    glm::vec3 offset(0.0f);
    if (Brasswick::Engine::GameObject* bounds = GetBoundsContainer()) {
        std::vector<glm::vec3> centres;
        for (const auto* mesh : bounds->GetComponentsInChildren<Brasswick::Engine::MeshRenderer>(true)) {
            centres.push_back(mesh->WorldBounds().center);
        }
        if (!centres.empty()) {
            // The offset is measured from the bounds object's own position, so that it can be
            // added to any route point. With no meshes it stays zero before the lowering.
            offset = Brasswick::Utils::IEnumerableVector3Extensions::FindCentroid(centres) - bounds->GetTransform().Position();
        }
    }
    offset.y -= 0.4f;
    // Neighbouring points are paired, so 4 points give 3 segments.
    for (std::size_t k = 0; k + 1 < route->points.size(); ++k) {
        auto* segment = Effects::VFXManager::Get<Effects::VFXPlatformPath>(library->platformPath);
        // Segments laid before this one stay in vfxPaths and are removed by the next ClearPath.
        if (!segment) return;
        const glm::vec3 from = route->points[k] + offset;
        const glm::vec3 to = route->points[k + 1] + offset;
        // With points (0,0,0) then (4,0,0) and an offset of (0,-0.4,0), the segment sits at
        // (4,-0.4,0), its direction is (-4,0,0) and its target is (0,-0.4,0).
        segment->SetPosition(to, from - to, true);
        segment->SetTarget(from);
        segment->Play();
        vfxPaths.emplace_back(segment);
    }
}

void FlyingPlatform::ShowPath()
{
    for (const auto& segment : vfxPaths) {
        if (Effects::VFXPlatformPath* effect = segment.Get()) effect->Show();
    }
}

void FlyingPlatform::HidePath()
{
    for (const auto& segment : vfxPaths) {
        if (Effects::VFXPlatformPath* effect = segment.Get()) effect->Hide();
    }
}

void FlyingPlatform::StartMove()
{
    // The sounds do not exist until PrepareKind has run, hence the null tests here and in
    // StopMove.
    if (sfxStart) sfxStart->Start(0.0f);
}

void FlyingPlatform::StopMove()
{
    // The moving sound fades while the stopping sound begins, so the two overlap.
    if (sfxStart) sfxStart->Stop(SFX_FADE);
    if (sfxStop) sfxStop->Start(0.0f);
}

} // namespace Cindral::Dungeon::Entities
