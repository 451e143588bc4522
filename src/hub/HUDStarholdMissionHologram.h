#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Light;
class Material;
class Routine;
class Tween;
}

namespace Cindral::Hub {

class MissionData;

// The planet hologram over the mission table. At rest the planet stands small among its stars
// and turns a little every frame while the mission detail is closed; showing a mission zooms it
// in, takes the colour of the mission's sector, turns the planet to the mission's longitude and
// marks the missions done and the shown one; hiding goes back. One show or hide routine runs
// at a time (a new call restarts it, taking over from the current pose). The level hologram
// pops up for the launch.
// Scene fields, child paths below the hologram unless said: "rotatorLookAt", "lightZoomed" (a
// Light), "scaler", "rotator", "planet" (with a renderer whose material has "_Transition",
// "_BaseColor" and "_Intensity"), "markersContainer", "markerPrefab" (a template path),
// "particleStars", "scalerExtra", "levelHologram"; "rotationSpeed" (degrees a frame, 0.1).
// A part left out is skipped by every step that uses it.
class HUDStarholdMissionHologram : public Brasswick::Engine::Component {
public:
    static constexpr float kLevelHologramScale = 6.0f;
    static constexpr float kLevelHologramDuration = 0.75f;
    static constexpr float kLevelHologramDelay = 0.5f;
    static constexpr float kRestScale = 0.25f;
    static constexpr float kRestRotatorY = 2.54f;
    static constexpr float kZoomedRotatorX = 1.5f;
    static constexpr float kZoomedRotatorY = 4.5f;
    static constexpr float kZoomSeconds = 0.75f;
    static constexpr float kPlanetTurnSeconds = 2.0f;
    static constexpr float kZoomedLight = 3.0f;
    static constexpr float kZoomedIntensity = 0.1f;
    static constexpr float kExtraSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.5f;
    static constexpr float kRestGreen = 189.0f / 255.0f;
    static constexpr float kRestBlue = 182.0f / 255.0f;

    // The mission of the last Show; null before any or after a Hide.
    std::shared_ptr<MissionData> mission;
    // The zoomed look is on: set when a show has done its work, cleared when a hide has.
    bool shown = false;
    // How many show and hide routines were started.
    int showStarts = 0;
    int hideStarts = 0;
    float rotationSpeed = 0.1f;

    void Show(const std::shared_ptr<MissionData>& data);
    void Hide();
    // The zoom onto the mission: does its work at once and ends a frame later. Does nothing
    // without a mission, a part it moves, a save with its story, the content library or a
    // renderer on the planet.
    Brasswick::Engine::Routine ShowAnimated(std::shared_ptr<MissionData> data);
    // Back to rest over 0.5 s; ends a frame later.
    Brasswick::Engine::Routine HideAnimated();
    // Activates the level hologram and scales it from 0 to 6 after a short delay; the tween
    // made, or null without a level hologram (warned).
    std::shared_ptr<Brasswick::Engine::Tween> ShowHologram();
    // The rest look at once, every tween on the parts killed.
    void ResetState();

    Brasswick::Engine::GameObject* LevelHologram() const;
    Brasswick::Engine::GameObject* Part(const std::string& path) const;
    Brasswick::Engine::GameObject* Rotator() const { return Part(rotator); }
    Brasswick::Engine::GameObject* RotatorLookAt() const { return Part(rotatorLookAt); }
    Brasswick::Engine::GameObject* Scaler() const { return Part(scaler); }
    Brasswick::Engine::GameObject* Planet() const { return Part(planet); }
    Brasswick::Engine::GameObject* MarkersContainer() const { return Part(markersContainer); }
    Brasswick::Engine::GameObject* ParticleStars() const { return Part(particleStars); }
    Brasswick::Engine::GameObject* ScalerExtra() const { return Part(scalerExtra); }
    Brasswick::Engine::Light* LightZoomed() const;
    // The planet's own material (made on first ask); null without a renderer.
    std::shared_ptr<Brasswick::Engine::Material> PlanetMaterial() const;
    // The markers not being destroyed, in order.
    std::vector<Brasswick::Engine::GameObject*> Markers() const;
    // Whether the rest turn runs this frame: the hub's root is up and no mission detail is open.
    static bool Turning();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Restart(Brasswick::Engine::Routine routine);
    void DestroyMarkers() const;
    void KillPartTweens() const;

    std::string rotatorLookAt;
    std::string lightZoomed;
    std::string scaler;
    std::string rotator;
    std::string planet;
    std::string markersContainer;
    std::string markerPrefab;
    std::string particleStars;
    std::string scalerExtra;
    std::string levelHologram;
    Brasswick::Engine::RoutineHandle routine;
};

} // namespace Cindral::Hub
