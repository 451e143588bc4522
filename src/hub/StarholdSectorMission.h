#pragma once

#include "framework/sound/FmodEventInstance.h"
#include "hub/StarholdSector.h"
#include "platform/tweens/Ease.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Hub {

class HUDStarholdMissionHologram;
class MissionData;

// The ship's mission sector, paired with the mission screen (`UIStarholdWindowMission`): the
// mission table with its planet hologram, whose map sounds follow the mission list, and the
// launch into a mission.
// Scene fields: "fmodAmbianceEvent", "goCameraContainer", "goHologram" (child paths), "mapLoop",
// "mapOpen", "mapClose" (event paths).
class StarholdSectorMission : public StarholdSector {
public:
    static constexpr float kMapLoopFadeIn = 2.0f;
    static constexpr float kMapLoopFadeOut = 1.0f;
    static constexpr float kHologramHideDuration = 0.25f;
    static constexpr float kCameraWait = 2.0f;
    static constexpr float kGeneralAmbianceFadeOut = 4.0f;
    static constexpr const char* kLaunchSound = "event:/SFX/M_Sfx_zoom_HUB_apres_validation_MISSION";
    static constexpr const char* kLaunchSoundDlc = "event:/SFX/M_Sfx_HUB_TRANSITION_apres_validation_MISSION_DLC";

    std::string goCameraContainer;
    std::string goHologram;
    std::string mapLoop;
    std::string mapOpen;
    std::string mapClose;
    // Made by Init from mapLoop.
    Brasswick::Sound::FmodEventInstance mapLoopInstance;

    IStarholdWindow* GetWindow() override;
    Brasswick::Engine::Routine Init() override;

    // Shows the mission's planet hologram with the map's sounds.
    void DisplayMissionList(const std::shared_ptr<MissionData>& mission);
    void HideMissionList();
    void DisplayMissionDeployment(const std::shared_ptr<MissionData>&) {}
    void HideMissionDeployment(bool) {}
    // The transition into the current deployment's mission, ending with the switch to the
    // mission state behind the loading screen.
    void Launch();

    HUDStarholdMissionHologram* Hologram() const;
    Brasswick::Engine::GameObject* CameraContainer() const;
    Brasswick::Engine::GameObject* HologramObject() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnDisable() override;

private:
    Brasswick::Engine::Routine CrtLaunch();
};

} // namespace Cindral::Hub
