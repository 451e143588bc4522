/*
 * Runs the mission table, whose hologram and map sounds open and close together, and the
 * transition into a mission. Init has to create the map loop before DisplayMissionList starts it;
 * HideMissionList and OnDisable both fade it out. Launch hands over to a routine that shrinks the
 * hologram, plays the campaign or DLC transition, fades the general ambience and asks the loading
 * screen for the dungeon state. Scene objects are looked up at the moment of use, and a missing
 * one skips its own step without stopping the rest.
 */
#include "hub/StarholdSectorMission.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/Deployment.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowMission.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Ease;
using Brasswick::Engine::Tweens;

namespace {

// The camera's way into the planet: the local axis, where it goes and over how long.
struct CameraMove {
    int axis;
    float end;
    float duration;
};
// Started together, not one after another. They last 5 and 6 seconds while CrtLaunch waits 2
// (kCameraWait), so loading is requested before the camera's moves have run their course.
constexpr CameraMove kCameraMoves[] = {
    {1, -0.4f, 5.0f},
    {0, 3.3f, 6.0f},
    {2, -0.7f, 6.0f},
};

// Null when any link is missing: the save state, its hub data, the current deployment or that
// deployment's mission.
std::shared_ptr<Mission> CurrentMission()
{
    const auto state = Saves::SaveManager::Get();
    const auto* hub = state ? state->dataStarhold.get() : nullptr;
    return hub && hub->currentDeployment ? hub->currentDeployment->Mission() : nullptr;
}

} // namespace

IStarholdWindow* StarholdSectorMission::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowMission>();
}

Brasswick::Engine::Routine StarholdSectorMission::Init()
{
    // This override does not call the base Init, so it has to make the ambience itself.
    CreateAmbiance();
    // An empty path means no loop is wanted and stays silent; a path that cannot be created is
    // logged and the sector carries on without the loop.
    if (!mapLoop.empty() && !mapLoopInstance.Create(mapLoop)) {
        Brasswick::Engine::Log::Warning("[StarholdSectorMission] '" + GetGameObject()->Name() + "': the map loop '" +
                                        mapLoop + "' cannot be played");
    }
    co_return;
}

void StarholdSectorMission::DisplayMissionList(const std::shared_ptr<MissionData>& mission)
{
    if (HUDStarholdMissionHologram* hologram = Hologram()) hologram->Show(mission);
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), mapOpen);
    mapLoopInstance.Start(kMapLoopFadeIn);
}

void StarholdSectorMission::HideMissionList()
{
    if (HUDStarholdMissionHologram* hologram = Hologram()) hologram->Hide();
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), mapClose);
    mapLoopInstance.Stop(kMapLoopFadeOut);
}

void StarholdSectorMission::Launch()
{
    // The transition needs a wait in the middle, so it runs as a routine and the caller does not
    // block on it.
    StartRoutine(CrtLaunch());
}

Brasswick::Engine::Routine StarholdSectorMission::CrtLaunch()
{
    if (HUDStarholdMissionHologram* hologram = Hologram()) {
        hologram->ShowHologram();
    }
    // Looked up by path, apart from the hologram component above, so either may be missing alone.
    // The shrink to zero takes 0.25 seconds and is not waited for.
    if (Brasswick::Engine::GameObject* object = HologramObject()) {
        auto tween = Tweens::Scale(object->GetTransform(), 0.0f, kHologramHideDuration);
        tween->SetEase(Ease::OutExpo);
    }

    const std::shared_ptr<Mission> mission = CurrentMission();
    if (!mission) {
        Brasswick::Engine::Log::Warning("[StarholdSectorMission] Launch: no mission deployed; launching as a campaign mission");
    }
    // The DLC transition moves no camera and has no wait, so it goes straight on to the loading
    // request. A null mission takes the other branch.
    if (mission && mission->IsMissionDlcSchismar()) {
        Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kLaunchSoundDlc);
    } else {
        Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kLaunchSound);
        if (Brasswick::Engine::GameObject* camera = CameraContainer()) {
            for (const CameraMove& move : kCameraMoves) {
                Tweens::MoveAxis(camera->GetTransform(), move.axis, move.end, move.duration, true);
            }
        }
        // Outside the camera test, so a campaign launch lasts the same 2 seconds when the camera
        // container is missing.
        co_yield Brasswick::Engine::WaitForSeconds(kCameraWait);
    }

    // This ambience belongs to the sound library and not to the sector, so OnDisable would not
    // fade it.
    if (StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance()) sounds->ambGeneral.Stop(kGeneralAmbianceFadeOut);
    Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::dungeon, {}, true);
}

HUDStarholdMissionHologram* StarholdSectorMission::Hologram() const
{
    return GetGameObject()->GetComponentInChildren<HUDStarholdMissionHologram>(true);
}

Brasswick::Engine::GameObject* StarholdSectorMission::CameraContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), goCameraContainer);
}

Brasswick::Engine::GameObject* StarholdSectorMission::HologramObject() const
{
    return ChildPath::FindObject(*GetGameObject(), goHologram);
}

void StarholdSectorMission::OnDisable()
{
    StarholdSector::OnDisable();
    // The base fades just its own ambience; without this line the map loop would play on when the
    // sector goes inactive with the list still open.
    mapLoopInstance.Stop(kMapLoopFadeOut);
}

void StarholdSectorMission::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    StarholdSector::LoadFields(fields);
    goCameraContainer = fields.GetString("goCameraContainer", goCameraContainer);
    goHologram = fields.GetString("goHologram", goHologram);
    mapLoop = fields.GetString("mapLoop", mapLoop);
    mapOpen = fields.GetString("mapOpen", mapOpen);
    mapClose = fields.GetString("mapClose", mapClose);
}

void StarholdSectorMission::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Covers the two child paths; the sound paths are not checked here, and a bad mapLoop shows up
    // as Init's warning.
    ChildPath::CheckObject(fields, *GetGameObject(), "goCameraContainer", goCameraContainer);
    ChildPath::CheckObject(fields, *GetGameObject(), "goHologram", goHologram);
}

} // namespace Cindral::Hub
