/*
 * Runs the planet hologram between a turning rest state and a zoomed view of one mission. Show and
 * Hide each replace the current routine through Restart, and the routine sets up the parts and
 * starts their tweens, which then run on without it. Tweens are keyed on the transform, light or
 * material they change, so a later show, hide or reset can stop them before starting its own.
 * ResetState puts the same parts at rest without animation. Parts are found through their scene
 * paths at each use and may be null.
 */
#include "hub/HUDStarholdMissionHologram.h"

#include "entities/CindralLibrary.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdWindowMission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::Ease;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Material;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;

namespace {

constexpr const char* kTransition = "_Transition";
constexpr const char* kBaseColor = "_BaseColor";
constexpr const char* kIntensity = "_Intensity";

// Shared by the reset and the hide, so both end on the same colour.
constexpr Color RestColor()
{
    return Color{0.0f, HUDStarholdMissionHologram::kRestGreen, HUDStarholdMissionHologram::kRestBlue, 1.0f};
}

// Tweens keyed on the material, so a later routine's kill reaches them.
void TweenFloat(const std::shared_ptr<Material>& material, const char* name, float end, float seconds)
{
    // The lambdas hold the material by shared pointer, which keeps it alive for as long as the
    // tween holds them. The name is captured as a bare pointer, so it must outlive the tween, as
    // the constants above do.
    Tweens::To<float>([material, name] { return material->GetFloat(name); },
                      [material, name](const float& value) { material->SetFloat(name, value); }, end, seconds)
        ->SetTarget(static_cast<const void*>(material.get()));
}

// Neither this nor TweenFloat stops earlier tweens. Colour and intensity run side by side under
// the same material key, so a kill in here would end the sibling just started; the caller kills
// once before starting both.
void TweenColor(const std::shared_ptr<Material>& material, const char* name, Color end, float seconds)
{
    Tweens::To<Color>([material, name] { return material->GetColor(name); },
                      [material, name](const Color& value) { material->SetColor(name, value); }, end, seconds)
        ->SetTarget(static_cast<const void*>(material.get()));
}

// Stops the light's earlier tween itself, since a light has only one running at a time. The light
// is held by a reference that is tested on each access, because it can be destroyed while the
// tween runs.
void TweenLight(Brasswick::Engine::Light* light, float end, float seconds)
{
    if (!light) return;
    Tweens::KillByTarget(light);
    ObjectRef<Brasswick::Engine::Light> ref(light);
    Tweens::To<float>([ref] { return ref ? ref->intensity : 0.0f; },
                      [ref](const float& value) {
                          if (auto* alive = ref.Get()) alive->intensity = value;
                      },
                      end, seconds)
        ->SetTarget(light);
}

// Takes null, so callers can hand over a part straight from its lookup.
void KillTransform(GameObject* object)
{
    if (object) Tweens::KillByTarget(&object->GetTransform());
}

} // namespace

// An empty path means the scene did not set the part, and gives null without a search.
GameObject* HUDStarholdMissionHologram::Part(const std::string& path) const
{
    return path.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), path);
}

GameObject* HUDStarholdMissionHologram::LevelHologram() const
{
    return Part(levelHologram);
}

Brasswick::Engine::Light* HUDStarholdMissionHologram::LightZoomed() const
{
    GameObject* object = Part(lightZoomed);
    return object ? object->GetComponent<Brasswick::Engine::Light>() : nullptr;
}

std::shared_ptr<Material> HUDStarholdMissionHologram::PlanetMaterial() const
{
    GameObject* object = Planet();
    auto* renderer = object ? object->GetComponent<Brasswick::Engine::Renderer>() : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

// Returns a list of its own, so DestroyMarkers does not walk the container's children while
// destroying them. Markers already waiting for destruction are left out and are not destroyed
// twice.
std::vector<GameObject*> HUDStarholdMissionHologram::Markers() const
{
    std::vector<GameObject*> found;
    GameObject* container = MarkersContainer();
    if (!container) return found;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        GameObject* child = container->GetChild(i);
        if (child && !child->IsDestroyPending()) found.push_back(child);
    }
    return found;
}

void HUDStarholdMissionHologram::DestroyMarkers() const
{
    for (GameObject* marker : Markers()) GameObject::Destroy(marker);
}

// Covers the parts that show and hide animate together. The level hologram and the extra scaler
// are not among them; ResetState stops those two itself.
void HUDStarholdMissionHologram::KillPartTweens() const
{
    KillTransform(Scaler());
    KillTransform(Rotator());
    KillTransform(Planet());
    if (Brasswick::Engine::Light* light = LightZoomed()) Tweens::KillByTarget(light);
    if (const auto material = PlanetMaterial()) Tweens::KillByTarget(material.get());
}

void HUDStarholdMissionHologram::OnEnable()
{
    ResetState();
}

void HUDStarholdMissionHologram::Start()
{
    ResetState();
}

void HUDStarholdMissionHologram::ResetState()
{
    if (GameObject* level = LevelHologram()) {
        KillTransform(level);
        level->SetActive(false);
    }
    // Tweens go first, because one still running would write over the rest values set below.
    KillPartTweens();
    if (GameObject* object = Scaler()) object->GetTransform().SetLocalScale(glm::vec3(kRestScale));
    if (GameObject* object = Rotator()) object->GetTransform().SetLocalPosition({0.0f, kRestRotatorY, 0.0f});
    if (GameObject* object = Planet()) object->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (Brasswick::Engine::Light* light = LightZoomed()) light->intensity = 0.0f;
    if (const auto material = PlanetMaterial()) {
        material->SetFloat(kTransition, 0.0f);
        material->SetColor(kBaseColor, RestColor());
        material->SetFloat(kIntensity, 1.0f);
    }
    DestroyMarkers();
    if (GameObject* extra = ScalerExtra()) {
        KillTransform(extra);
        extra->SetActive(false);
    }
    if (GameObject* stars = ParticleStars()) stars->SetActive(true);
    shown = false;
}

// The planet turns unless the mission detail panel is open. A missing mission window or detail
// panel counts as not open, while a missing hub stops the turning.
bool HUDStarholdMissionHologram::Turning()
{
    if (!UIStarhold::instance) return false;
    const UIStarholdWindowMission* screen = UIStarhold::GetWindow<UIStarholdWindowMission>();
    const UIStarholdMissionDetail* detail = screen ? screen->MissionWindow() : nullptr;
    return !detail || detail->GetState() != Dungeon::UI::UIPanel::STATE::OPEN;
}

void HUDStarholdMissionHologram::Update()
{
    GameObject* object = Rotator();
    if (!object || !Turning()) return;
    Transform& transform = object->GetTransform();
    // The speed is taken off the yaw once per update: at a yaw of 30 and a speed of 0.5 the next
    // yaw is 29.5. The other two angles are written as 0, so any tilt is dropped as soon as the
    // turning runs.
    transform.SetEulerAngles({0.0f, transform.EulerAngles().y - rotationSpeed, 0.0f});
}

void HUDStarholdMissionHologram::Show(const std::shared_ptr<MissionData>& data)
{
    mission = data;
    // Counts requests and not results: it grows even when ShowAnimated then skips the show.
    ++showStarts;
    Restart(ShowAnimated(data));
}

void HUDStarholdMissionHologram::Hide()
{
    ++hideStarts;
    mission = nullptr;
    Restart(HideAnimated());
}

// Keeps at most one of the show and hide routines running. Stopping a routine does not stop the
// tweens it started, which is why each routine kills those before it starts its own.
void HUDStarholdMissionHologram::Restart(Brasswick::Engine::Routine next)
{
    if (routine.IsValid()) StopRoutine(routine);
    routine = StartRoutine(std::move(next));
}

// The mission data is taken by value because a coroutine's frame can outlive the call that created
// it, and a reference could dangle by the time the body runs.
Brasswick::Engine::Routine HUDStarholdMissionHologram::ShowAnimated(std::shared_ptr<MissionData> data)
{
    GameObject* stars = ParticleStars();
    GameObject* container = MarkersContainer();
    GameObject* rotatorObject = Rotator();
    GameObject* lookAt = RotatorLookAt();
    GameObject* scalerObject = Scaler();
    GameObject* planetObject = Planet();
    Brasswick::Engine::Light* light = LightZoomed();
    GameObject* extra = ScalerExtra();
    const Saves::SaveState* save = Saves::SaveManager::Get();
    // Each link of the save may be absent; a gap anywhere leaves the story null and the show is
    // skipped below.
    const Saves::SaveDataStarholdStory* story =
        save && save->dataStarhold ? save->dataStarhold->story.get() : nullptr;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const std::shared_ptr<Material> material = planetObject ? PlanetMaterial() : nullptr;
    // A part the scene left out is named once per show; a show without mission, save or
    // library is simply not made.
    const char* missing = !stars ? "particleStars"
                          : !container ? "markersContainer"
                          : !rotatorObject ? "rotator"
                          : !lookAt ? "rotatorLookAt"
                          : !scalerObject ? "scaler"
                          : !planetObject ? "planet"
                          : !light ? "lightZoomed"
                          : !extra ? "scalerExtra"
                          : !material ? "planet (renderer)"
                                      : nullptr;
    // The chain above stops at its first gap, so with both the scaler and the planet absent only
    // the scaler is named.
    if (missing) {
        Brasswick::Engine::Log::Warning("[HUDStarholdMissionHologram] '" + GetGameObject()->Name() + "': no " + missing +
                                        "; the show is skipped");
    }
    // Leaves before any part is touched, so a skipped show keeps the hologram as it was, markers
    // and the shown flag included.
    if (missing || !data || !data->mission || !story || !library) co_return;
    const Mission& shownMission = *data->mission;

    stars->SetActive(false);
    // Markers of an earlier show go first, or they would pile up beside the new ones.
    DestroyMarkers();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Puts one marker under the container and turns it by the mission's coordinates, used as local
    // angles. It gives null after a warning when there is no application, no prefab name or no
    // instance, and the rest of the show goes on without that marker.
    const auto place = [&](const Mission& at) -> GameObject* {
        GameObject* marker = app && !markerPrefab.empty() ? app->Scenes().Instantiate(markerPrefab, container) : nullptr;
        if (!marker) {
            Brasswick::Engine::Log::Warning("[HUDStarholdMissionHologram] '" + GetGameObject()->Name() + "': markerPrefab '" +
                                            markerPrefab + "' gives no marker");
        }
        if (!marker) return nullptr;
        marker->GetTransform().SetLocalEulerAngles(at.coordinates);
        return marker;
    };
    // Missions already done get a marker turned by coordinates alone, with its active state left
    // as the prefab gives it.
    for (const auto& done : story->GetMissionsDone()) {
        if (done && done->mission) place(*done->mission);
    }
    // Only the marker of the shown mission is also aimed at the planet's centre point and switched
    // on explicitly.
    if (GameObject* marker = place(shownMission)) {
        marker->GetTransform().LookAt(planetObject->GetTransform().Position());
        marker->SetActive(true);
    }

    Transform& rotatorTransform = rotatorObject->GetTransform();
    // The rotation jumps to that of the look-at object at once; only the position is tweened
    // below.
    rotatorTransform.SetRotation(lookAt->GetTransform().Rotation());
    KillTransform(scalerObject);
    KillTransform(rotatorObject);
    KillTransform(planetObject);

    TweenLight(light, kZoomedLight, kZoomSeconds);
    // One kill covers both material tweens and has to come before the first of them starts.
    Tweens::KillByTarget(material.get());
    // The tileset's numeric value is written directly and not tweened, so a tileset of value 2
    // sets 2.0 at once while colour and intensity are still fading.
    material->SetFloat(kTransition, static_cast<float>(shownMission.tileset));
    TweenColor(material, kBaseColor, library->GetSectorColor(shownMission.tileset), kZoomSeconds);
    TweenFloat(material, kIntensity, kZoomedIntensity, kZoomSeconds);

    Tweens::Scale(scalerObject->GetTransform(), 1.0f, kZoomSeconds)->SetEase(Ease::OutExpo);
    Tweens::Move(rotatorTransform, {kZoomedRotatorX, kZoomedRotatorY, 0.0f}, kZoomSeconds, true)->SetEase(Ease::OutExpo);
    // The planet turns its own yaw to the mission's angle by the shorter way, with a duration
    // separate from the zoom.
    Tweens::Rotate(planetObject->GetTransform(), {0.0f, shownMission.angleY, 0.0f}, kPlanetTurnSeconds,
                   Brasswick::Engine::RotateMode::Shortest, true)
        ->SetEase(Ease::OutExpo);

    extra->SetActive(true);
    Transform& extraTransform = extra->GetTransform();
    // A hide's shrink still running here would switch this part off on completion, so it is
    // stopped before the part starts again from 0.
    Tweens::KillByTarget(&extraTransform);
    extraTransform.SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(extraTransform, 1.0f, kExtraSeconds);
    // Set once the tweens are started, not when they have finished.
    shown = true;

    co_yield nullptr;
}

// Unlike the show, this treats each part as optional and animates whichever exist. The tweens
// start from the current values, so a hide in the middle of a show runs back from the point
// reached.
Brasswick::Engine::Routine HUDStarholdMissionHologram::HideAnimated()
{
    if (GameObject* stars = ParticleStars()) stars->SetActive(true);
    GameObject* scalerObject = Scaler();
    GameObject* rotatorObject = Rotator();
    GameObject* planetObject = Planet();
    KillTransform(scalerObject);
    KillTransform(rotatorObject);
    KillTransform(planetObject);
    if (scalerObject) Tweens::Scale(scalerObject->GetTransform(), kRestScale, kHideSeconds)->SetEase(Ease::OutExpo);
    if (rotatorObject) {
        Tweens::Move(rotatorObject->GetTransform(), {0.0f, kRestRotatorY, 0.0f}, kHideSeconds, true)->SetEase(Ease::OutExpo);
    }
    if (planetObject) {
        Tweens::Rotate(planetObject->GetTransform(), glm::vec3(0.0f), kHideSeconds, Brasswick::Engine::RotateMode::Shortest, true)
            ->SetEase(Ease::OutExpo);
    }
    TweenLight(LightZoomed(), 0.0f, kZoomSeconds);
    if (const auto material = PlanetMaterial()) {
        Tweens::KillByTarget(material.get());
        // The transition drops to 0 at once, as the show also sets it at once; colour and
        // intensity fade back, each over its own duration.
        material->SetFloat(kTransition, 0.0f);
        TweenColor(material, kBaseColor, RestColor(), kHideSeconds);
        TweenFloat(material, kIntensity, 1.0f, kZoomSeconds);
    }
    // Markers are destroyed right away and do not wait for the shrinking to end.
    DestroyMarkers();
    if (GameObject* extra = ScalerExtra()) {
        Transform& extraTransform = extra->GetTransform();
        Tweens::KillByTarget(&extraTransform);
        // The part is switched off only after it has shrunk, and it may have been destroyed by
        // then, so the callback holds a reference it can test and not a plain pointer.
        ObjectRef<GameObject> ref(extra);
        Tweens::Scale(extraTransform, 0.0f, kHideSeconds)->OnComplete([ref] {
            if (GameObject* alive = ref.Get()) alive->SetActive(false);
        });
    }
    shown = false;

    co_yield nullptr;
}

// Grows the level hologram, which is separate from the show and hide routines and is switched off
// again by ResetState. The tween is returned so that a caller can follow it; the result is null
// when the part is missing.
std::shared_ptr<Brasswick::Engine::Tween> HUDStarholdMissionHologram::ShowHologram()
{
    GameObject* level = LevelHologram();
    if (!level) {
        Brasswick::Engine::Log::Warning("[HUDStarholdMissionHologram] '" + GetGameObject()->Name() +
                                        "': no level hologram to show");
        return nullptr;
    }
    level->SetActive(true);
    Transform& transform = level->GetTransform();
    // Set to 0 before the tween is made, so the hologram stays invisible through the delay.
    transform.SetLocalScale(glm::vec3(0.0f));
    Tweens::KillByTarget(&transform);
    auto tween = Tweens::Scale(transform, kLevelHologramScale, kLevelHologramDuration);
    tween->SetEase(Ease::OutExpo).SetDelay(kLevelHologramDelay);
    return tween;
}

void HUDStarholdMissionHologram::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each read passes the present value as the fallback for a field the scene does not give.
    rotatorLookAt = fields.GetString("rotatorLookAt", rotatorLookAt);
    rotationSpeed = fields.GetFloat("rotationSpeed", rotationSpeed);
    lightZoomed = fields.GetString("lightZoomed", lightZoomed);
    scaler = fields.GetString("scaler", scaler);
    rotator = fields.GetString("rotator", rotator);
    planet = fields.GetString("planet", planet);
    markersContainer = fields.GetString("markersContainer", markersContainer);
    markerPrefab = fields.GetString("markerPrefab", markerPrefab);
    particleStars = fields.GetString("particleStars", particleStars);
    scalerExtra = fields.GetString("scalerExtra", scalerExtra);
    levelHologram = fields.GetString("levelHologram", levelHologram);
}

void HUDStarholdMissionHologram::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    // These paths need only an object at their end. The planet's renderer is not checked here, so
    // its absence shows up as a warning from ShowAnimated. markerPrefab is left out because it
    // names a prefab to instantiate and not a child.
    for (const auto& [name, path] : {std::pair{"rotatorLookAt", &rotatorLookAt}, std::pair{"scaler", &scaler},
                                     std::pair{"rotator", &rotator}, std::pair{"planet", &planet},
                                     std::pair{"markersContainer", &markersContainer},
                                     std::pair{"particleStars", &particleStars}, std::pair{"scalerExtra", &scalerExtra},
                                     std::pair{"levelHologram", &levelHologram}}) {
        ChildPath::CheckObject(fields, owner, name, *path);
    }
    // Checked apart from the list because the object found must also carry a light.
    ChildPath::Check<Brasswick::Engine::Light>(fields, owner, "lightZoomed", lightZoomed, "light");
}

} // namespace Cindral::Hub
