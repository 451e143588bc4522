/*
 * Plays the warp journey as a timed chain of routines: two captions, a run of log entries, then
 * black and a last caption. LoadFields stores scene paths, OnInitialize turns them into pointers,
 * hides captions and logs and shuffles the log list, and OnBegin and OnEnd work on that state.
 * OnBegin yields its captions, spawns and waits one after another, while tweens it does not yield
 * run alongside them. OnEnd cuts the ambience, fades to black and hides the parts again.
 */
#include "scene/intro/IntroTravelWarp.h"

#include "framework/Utils/ListExtensions.h"
#include "framework/camera/CameraShake.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/StarholdSoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/LoopType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/intro/IntroTravelWarpLog.h"
#include "scene/intro/WarpLogSlide.h"

#include <algorithm>

namespace Cindral::Scene {

using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;

namespace {

// The order is a contract: entries 0 to 7 match the slots of paths, and OnInitialize picks both
// the field name and its path by the same index.
constexpr const char* kFields[9] = {"part1", "txtSyncShip", "txtStateTravel", "txtLeave", "bg",
                                    "fade",  "gameCameraShaker", "logsContainer", "trLogContainers"};

} // namespace

IntroTravelWarp::IntroTravelWarp() = default;
IntroTravelWarp::~IntroTravelWarp() = default;

float IntroTravelWarp::LogWait(int index)
{
    if (index <= 2) return 1.0f;
    if (index <= 5) return 0.5f;
    if (index <= 8) return 0.25f;
    return 0.1f;
}

void IntroTravelWarp::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    SequenceClipIntroSequence::LoadFields(fields);
    // Stops before the ninth name, because that field is a list and goes to logPaths instead.
    for (int i = 0; i < 8; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
    logPaths = fields.GetStringList("trLogContainers");
}

void IntroTravelWarp::OnInitialize()
{
    part1 = Object(kFields[0], paths[0]);
    txtSyncShip = Part<Brasswick::Engine::Label>(kFields[1], paths[1]);
    txtStateTravel = Part<Brasswick::Engine::Label>(kFields[2], paths[2]);
    txtLeave = Part<Brasswick::Engine::Label>(kFields[3], paths[3]);
    bg = Part<Brasswick::Engine::Image>(kFields[4], paths[4]);
    fade = Part<Brasswick::Engine::Image>(kFields[5], paths[5]);
    gameCameraShaker = Part<Brasswick::Camera::CameraShake>(kFields[6], paths[6]);
    logsContainer = Object(kFields[7], paths[7]);
    // Emptied first so that another set-up does not append the same entries twice. Paths that
    // resolve to nothing are left out, so the list can be shorter than logPaths.
    trLogContainers.clear();
    for (const std::string& path : logPaths) {
        if (Brasswick::Engine::GameObject* entry = Object(kFields[8], path)) trLogContainers.push_back(&entry->GetTransform());
    }
    // A short list only warns; OnBegin later limits its loop to the entries found.
    if (static_cast<int>(trLogContainers.size()) < kLogCount) {
        Brasswick::Engine::Log::Warning("IntroTravelWarp '" + GetGameObject()->Name() + "': trLogContainers holds " +
                                        std::to_string(trLogContainers.size()) + " entries, fewer than 17");
    }
    SetColor(bg, 0.0f, 0.0f, 0.0f, 0.0f);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    ambWarp = std::make_shared<Brasswick::Sound::FmodEventInstance>("event:/Ambiance/M_Amb_Cinématique_WARP_OneShot");
    SetActive(part1, false);
    for (Brasswick::Engine::Label* caption : {txtSyncShip, txtStateTravel, txtLeave}) SetActive(caption, false);
    for (Brasswick::Engine::Transform* entry : trLogContainers) entry->GetGameObject()->SetActive(false);
    // The list itself is reordered, so Spawn(0) shows a random entry while the pauses still follow
    // the playing order.
    Brasswick::Utils::ListExtensions::Shuffle(trLogContainers);
}

Routine IntroTravelWarp::Spawn(int index)
{
    // An index outside the list ends the routine at once, with nothing shown and no wait.
    if (index < 0 || index >= static_cast<int>(trLogContainers.size())) co_return;
    Brasswick::Engine::Transform* entry = trLogContainers[index];
    Brasswick::Engine::GameObject* object = entry->GetGameObject();
    object->SetActive(true);
    if (auto* log = object->GetComponent<IntroTravelWarpLog>()) FmodExtensions::SafePlayOneShotAttached(object, log->fmodEvent);
    Brasswick::Engine::WaitWhile moving = WarpLogSlide::Start(*entry);
    co_yield moving;
}

Routine IntroTravelWarp::OnBegin()
{
    SetActive(part1, true);
    SetColor(bg, 0.0f, 0.0f, 0.0f, 1.0f);
    FmodExtensions::SafePlayOneShot(GetGameObject(), "event:/UI/UI_SFX_cinematique_02");
    if (auto* sounds = Hub::StarholdSoundLibrary::Instance()) Brasswick::Sound::FmodConfig::StartMusic(sounds->musicIntro, 3.0f);
    Routine sync = DisplayTextCenter(txtSyncShip);
    co_yield std::move(sync);
    FmodExtensions::SafePlayOneShot(GetGameObject(), "event:/UI/UI_SFX_cinematique_03");
    Routine state = DisplayTextCenter(txtStateTravel);
    co_yield std::move(state);

    // The fade is not yielded: its 0.25 s run inside the 1 s settle wait below. The callback holds
    // a checked reference because the image may be gone by the time the tween completes.
    if (auto tween = FadeAlpha(bg, 0.0f, 0.25f)) {
        const ObjectRef<Brasswick::Engine::Image> backdrop(bg);
        tween->OnComplete([backdrop] {
            if (backdrop) backdrop->GetGameObject()->SetActive(false);
        });
    }
    SetActive(gameCameraShaker, true);
    // Needs the event that OnInitialize creates, so set-up has to come before this routine.
    ambWarp->Start(0.0f);
    Brasswick::Engine::WaitForSeconds settle(1.0f);
    co_yield settle;

    SetActive(logsContainer, true);
    // Fewer entries than the logs wanted: as many as there are (warned at set-up).
    const int count = std::min(kLogCount, static_cast<int>(trLogContainers.size()));
    // Each pass waits for the slide, shakes the camera, then pauses. Log 0 therefore takes about
    // 0.25 + 1 s and log 16 about 0.25 + 0.1 s.
    for (int i = 0; i < count; ++i) {
        Routine spawn = Spawn(i);
        co_yield std::move(spawn);
        if (gameCameraShaker) gameCameraShaker->Shake(static_cast<float>(Brasswick::Engine::Random::Range(1, 4)));
        Brasswick::Engine::WaitForSeconds between(LogWait(i));
        co_yield between;
    }
    SetActive(gameCameraShaker, false);
    SetActive(logsContainer, false);
    // The backdrop was switched off when its first fade completed, so it must be active again
    // before it can darken. Its alpha rises from 0 to 1 in the same 1 s that the next wait lasts,
    // and the last caption then appears on black.
    SetActive(bg, true);
    FadeAlpha(bg, 1.0f, 1.0f);
    Brasswick::Engine::WaitForSeconds dark(1.0f);
    co_yield dark;
    FmodExtensions::SafePlayOneShot(GetGameObject(), "event:/UI/UI_SFX_cinematique_04");
    Routine leave = DisplayTextCenter(txtLeave);
    co_yield std::move(leave);
}

void IntroTravelWarp::HideAll()
{
    SetActive(part1, false);
    for (Brasswick::Engine::Transform* entry : trLogContainers) entry->GetGameObject()->SetActive(false);
    for (Brasswick::Engine::Label* caption : {txtSyncShip, txtStateTravel, txtLeave}) SetActive(caption, false);
}

Routine IntroTravelWarp::OnEnd()
{
    if (ambWarp && ambWarp->IsValid()) ambWarp->Stop(0.0f);
    SetActive(part1, false);
    Routine toBlack = Fade(fade, 1.0f, 0.5f);
    co_yield std::move(toBlack);
    // Cleared only after the fade to black has finished, so the overlay does not stay over what
    // follows. SetColor also kills tweens still running on these images, which could otherwise
    // write their alpha again.
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    SetColor(bg, 0.0f, 0.0f, 0.0f, 0.0f);
    HideAll();
}

} // namespace Cindral::Scene
