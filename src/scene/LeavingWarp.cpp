/*
 * Runs the introduction cutscene as a chain of routines, from the opening text to the switch to
 * the hub. Awake resolves scene paths to objects and hides what comes later; Start runs Opening,
 * which hands over to StartIntro, and story messages then drive the planet view. PlayWarp begins
 * only after EnterWarp is called and its fade to black has ended. One black image covers the scene
 * changes, so its fades replace one another. The normal ending and Exit both pass through
 * BeginLeaving, which lets in only the first, and both reach the hub through SwitchToHub.
 */
#include "scene/LeavingWarp.h"

#include "framework/Utils/ListExtensions.h"
#include "framework/camera/CameraShake.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/StarholdSoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/LoopType.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/window/Cursor.h"
#include "saves/GameStateConfig.h"
#include "scene/ScenePath.h"
#include "scene/intro/IntroDialogIntroduiceCharacters.h"
#include "scene/intro/IntroductionText.h"
#include "scene/intro/PlanetViewOpening.h"
#include "scene/intro/SequenceClipIntroSequence.h"
#include "scene/intro/WarpLogSlide.h"
#include "ui/StoryManager.h"
#include "ui/UIFadeEffect.h"
#include "ui/UIStarholdProgressiveText.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UILoading.h"

#include <algorithm>
#include <cctype>

namespace Cindral::Scene {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;
using Brasswick::Engine::WaitForSeconds;

namespace {

// These values index both kFields and paths, so the order here must match kFields. ANIMATED1 to
// ANIMATED3 must stay consecutive because Awake reaches them as ANIMATED1 + i.
enum PATH {
    LOGS, PART0, PORTAL_CARDS, ROTATOR, PLANET, FXS, PART1, PART2, SHAKER, STORY, BLACK, CORRABIN, SYNC, STATE, LEAVE,
    ANIMATED1, ANIMATED2, ANIMATED3, GRIMVALE, POST, MONTHS, PATH_COUNT
};
constexpr const char* kFields[PATH_COUNT] = {
    "logsContainer", "part0", "portalCards", "rotator", "planetUI", "fxs", "part1", "part2", "gameCameraShaker",
    "storyManager", "imgBlackBackground", "txtCorrabin", "txtSyncShip", "txtStateTravel", "txtLeave", "txtAnimated1",
    "txtAnimated2", "txtAnimated3", "grimvaleIntro", "postProcess", "monthsLater"};
constexpr const char* kCorrabin = "event:/Ambiance/AMB_sfx_cinématique_introCorrabin";
constexpr const char* kWarp = "event:/Ambiance/M_Amb_Cinématique_WARP_OneShot";
constexpr const char* kTextMusic = "event:/Music/M_Music_Cinematique_TEXTE_intro_Empereur";
constexpr const char* kCoordinates = "event:/Cinematique_Warp/M_sfx_messageAvantWarp_Coordinates_et_introCinematiqueWarp";

void Show(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void Show(Brasswick::Engine::Component* part, bool active)
{
    if (part) part->GetGameObject()->SetActive(active);
}

// Null or no longer valid sounds are ignored, so the same sound can be passed again, as OnDestroy
// does after PlayWarp or Exit.
void Stop(const std::shared_ptr<Brasswick::Sound::FmodEventInstance>& sound, float fade)
{
    if (sound && sound->IsValid()) sound->Stop(fade);
}

std::string Upper(std::string line)
{
    // The cast to unsigned char is needed because toupper is undefined for negative char values
    // other than EOF.
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line;
}

// Fades the image's alpha; the callback runs when the fade ends (at once without an image).
std::shared_ptr<Brasswick::Engine::Tween> FadeImage(Brasswick::Engine::Image* image, float alpha, float duration,
                                                    float delay, std::function<void()> done)
{
    if (!image) {
        if (done) done();
        return nullptr;
    }
    // An earlier fade of the same image is ended first; otherwise two tweens would write its alpha
    // at once.
    Tweens::KillByTarget(image);
    // The tween may outlast the image, so it holds a reference that is tested on each step instead
    // of the bare pointer.
    const ObjectRef<Brasswick::Engine::Image> ref(image);
    auto tween = Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                   [ref](const float& at) {
                                       if (ref) ref->SetAlpha(at);
                                   },
                                   alpha, duration);
    tween->SetDelay(delay).SetTarget(image);
    if (done) tween->OnComplete(std::move(done));
    return tween;
}

} // namespace

LeavingWarp::LeavingWarp() : paths(PATH_COUNT) {}
LeavingWarp::~LeavingWarp() = default;

void LeavingWarp::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int i = 0; i < PATH_COUNT; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
    logPaths = fields.GetStringList("trLogContainers");
    lumivellMapLoop = fields.GetString("lumivellMapLoop", lumivellMapLoop);
}

void LeavingWarp::Awake()
{
    const GameObject& owner = *GetGameObject();
    // A path that finds nothing is reported under its field name and yields null, so code that
    // uses these pointers must allow for null.
    const auto object = [&](int i) {
        GameObject* found = ScenePath::Find(owner, paths[i]);
        if (!found) ScenePath::ReportMissing(owner, kFields[i], paths[i]);
        return found;
    };
    // The typed argument is a null pointer that is never read; only its type matters, as it
    // selects the T to look for.
    const auto part = [&](int i, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        T* found = ScenePath::FindPart<T>(owner, paths[i]);
        if (!found) ScenePath::ReportMissing(owner, kFields[i], paths[i]);
        return found;
    };
    logsContainer = object(LOGS);
    part0 = object(PART0);
    portalCards = object(PORTAL_CARDS);
    rotator = object(ROTATOR);
    planetUI = part(PLANET, static_cast<Brasswick::Engine::MeshRenderer*>(nullptr));
    fxs = object(FXS);
    part1 = object(PART1);
    part2 = object(PART2);
    gameCameraShaker = part(SHAKER, static_cast<Brasswick::Camera::CameraShake*>(nullptr));
    storyManager = part(STORY, static_cast<Dungeon::UI::StoryManager*>(nullptr));
    imgBlackBackground = part(BLACK, static_cast<Brasswick::Engine::Image*>(nullptr));
    txtCorrabin = part(CORRABIN, static_cast<Brasswick::Engine::Label*>(nullptr));
    txtSyncShip = part(SYNC, static_cast<Brasswick::Engine::Label*>(nullptr));
    txtStateTravel = part(STATE, static_cast<Brasswick::Engine::Label*>(nullptr));
    txtLeave = part(LEAVE, static_cast<Brasswick::Engine::Label*>(nullptr));
    for (int i = 0; i < 3; ++i) txtAnimated[i] = part(ANIMATED1 + i, static_cast<Dungeon::UI::UIStarholdProgressiveText*>(nullptr));
    grimvaleIntro = part(GRIMVALE, static_cast<IntroductionText*>(nullptr));
    postProcess = part(POST, static_cast<Brasswick::Engine::PostProcessVolume*>(nullptr));
    monthsLater = part(MONTHS, static_cast<Dungeon::UI::UIFadeEffect*>(nullptr));
    for (const std::string& path : logPaths) {
        if (GameObject* entry = ScenePath::Find(owner, path)) {
            trLogContainers.push_back(&entry->GetTransform());
        } else {
            ScenePath::ReportMissing(owner, "trLogContainers", path);
        }
    }
    // A short list only warns, because PlayWarp limits its loop to the entries found.
    if (static_cast<int>(trLogContainers.size()) < kLogCount) {
        Brasswick::Engine::Log::Warning("LeavingWarp '" + owner.Name() + "': trLogContainers holds " +
                                        std::to_string(trLogContainers.size()) + " entries, fewer than 17");
    }

    // Starting state for the later steps: StartIntro raises this weight to 1 after the
    // months-later caption, Opening shows part0, and PlayWarp shows part1 and then part2.
    if (postProcess) postProcess->weight = 0.0f;
    Show(imgBlackBackground, true);
    for (Brasswick::Engine::Label* caption : {txtCorrabin, txtSyncShip, txtStateTravel}) Show(caption, false);
    for (Brasswick::Engine::Transform* entry : trLogContainers) entry->GetGameObject()->SetActive(false);
    // Shuffling once here varies the order of the log entries, while Spawn can still walk them by
    // index.
    Brasswick::Utils::ListExtensions::Shuffle(trLogContainers);
    for (GameObject* root : {part0, part1, part2}) Show(root, false);
    // Both sounds are created before Start because Opening uses musicCinematicTxt without a null
    // check.
    lumivellMapLoopInstance = std::make_shared<Brasswick::Sound::FmodEventInstance>(lumivellMapLoop);
    musicCinematicTxt = std::make_shared<Brasswick::Sound::FmodEventInstance>(kTextMusic);
}

void LeavingWarp::Start() { StartRoutine(Opening()); }

void LeavingWarp::Update()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (input && input->GetKeyboard().GetKeyUp(Brasswick::Engine::KeyCode::Escape) && OnEscape) {
        // Exit clears OnEscape through BeginLeaving, so a copy is called; otherwise the function
        // would be destroyed while it runs.
        std::function<void()> escape = OnEscape;
        escape();
    }
}

void LeavingWarp::OnApplicationFocus(bool hasFocus)
{
    // Hides the cursor again when the window regains focus, for as long as the cutscene wants it
    // hidden.
    if (hasFocus && cursorHidden) Brasswick::Engine::Cursor::SetVisible(false);
}

void LeavingWarp::OnDestroy()
{
    // Unregistering keeps the story manager from calling into a destroyed component. The delegate
    // is rebuilt from the same object and method, so Remove has to match by those.
    if (listening && storyManager) storyManager->OnMessageEnd.Remove(Brasswick::Delegates::Delegate<int>(this, &LeavingWarp::MessageEnded));
    Stop(ambIntroCorrabin, 2.0f);
    Stop(ambWarp, 0.0f);
    for (const auto& sound : toStop) Stop(sound, 2.0f);
    Stop(lumivellMapLoopInstance, 2.0f);
    // The text music is stopped nowhere else, so it may play on until the component goes.
    Stop(musicCinematicTxt, 1.0f);
    Brasswick::Sound::FmodConfig::StopMusic(3.0f);
    ShowCursor();
}

void LeavingWarp::HideCursor()
{
    Brasswick::Engine::Cursor::SetVisible(false);
    cursorHidden = true;
}

void LeavingWarp::ShowCursor()
{
    // Only mouse players get the pointer back, but the flag is cleared for every controller type
    // so that a later focus change hides nothing.
    if (Dungeon::UI::ControllerManager::GetControllerType() == Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE) {
        Brasswick::Engine::Cursor::SetVisible(true);
    }
    cursorHidden = false;
}

Routine LeavingWarp::TimingCoroutine(float seconds, std::function<void()> callback)
{
    WaitForSeconds wait(seconds);
    co_yield wait;
    if (callback) callback();
}

Routine LeavingWarp::DisplayTextCenter(Brasswick::Engine::Label* label)
{
    Routine typing = SequenceClipIntroSequence::DisplayTextCenter(label);
    co_yield std::move(typing);
}

Routine LeavingWarp::Opening()
{
    Show(part0, true);
    for (GameObject* object : {portalCards, rotator, fxs}) Show(object, false);
    HideCursor();
    musicCinematicTxt->Start(0.0f);
    if (grimvaleIntro) {
        // The text routine runs on its own component; this one polls IsPlaying until the text has
        // finished. Without a text it goes straight on.
        grimvaleIntro->StartRoutine(grimvaleIntro->Play());
        IntroductionText* text = grimvaleIntro;
        Brasswick::Engine::WaitWhile reading([text] { return text->IsPlaying(); });
        co_yield reading;
    }
    FadeImage(imgBlackBackground, 0.0f, 1.0f, 0.0f, {});
    StartRoutine(StartIntro());
}

Routine LeavingWarp::StartIntro()
{
    // Escape takes effect from here on; Opening leaves OnEscape unset, and Update ignores the key
    // while it is empty.
    OnEscape = [this] { Exit(); };
    if (monthsLater) {
        Routine in = monthsLater->CoroutineFadeIn();
        co_yield std::move(in);
    }
    WaitForSeconds caption(3.0f);
    co_yield caption;
    if (monthsLater) {
        Routine out = monthsLater->CoroutineFadeOut();
        co_yield std::move(out);
    }
    if (postProcess) postProcess->weight = 1.0f;
    ambIntroCorrabin = std::make_shared<Brasswick::Sound::FmodEventInstance>(kCorrabin);
    // Only prepared here; PlayWarp starts it, and tests for null because EnterWarp does not check
    // that this point was reached.
    ambWarp = std::make_shared<Brasswick::Sound::FmodEventInstance>(kWarp);
    WaitForSeconds settle(2.0f);
    co_yield settle;
    ambIntroCorrabin->Start(0.0f);
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), "event:/UI/UI_SFX_cinematique_01");
    const ObjectRef<GameObject> self(GetGameObject());
    // The voice starts half a second into the caption, in a routine of its own so that the caption
    // is not held up.
    StartRoutine(TimingCoroutine(0.5f, [self] { FmodExtensions::SafePlayOneShotAttached(self.Get(), "event:/VOICE/Dialog_Corrabin"); }));
    Routine speaker = DisplayTextCenter(txtCorrabin);
    co_yield std::move(speaker);
    WaitForSeconds pause(1.0f);
    co_yield pause;
    // Messages are heard only from here on. The flag prevents a second registration and tells
    // OnDestroy whether there is one to remove.
    if (storyManager && !listening) {
        storyManager->OnMessageEnd.Add(Brasswick::Delegates::Delegate<int>(this, &LeavingWarp::MessageEnded));
        listening = true;
    }
}

void LeavingWarp::MessageEnded(int index)
{
    // The end of message 0 opens the planet view and the end of message 5 starts the planet's
    // transition; other indices do nothing.
    if (index == 0) OpenPlanet();
    if (index == 5) TransitionPlanet();
}

void LeavingWarp::OpenPlanet()
{
    if (!rotator) return;
    PlanetViewOpening::Start(*rotator, fxs, portalCards, lumivellMapLoopInstance, 2.0f);
}

void LeavingWarp::TransitionPlanet()
{
    if (!planetUI) return;
    const std::shared_ptr<Brasswick::Engine::Material> material = planetUI->GetMaterial();
    if (!material) return;
    // The tween advances this separate number because the material receives Stage(at), not the
    // ramp itself, so reading the property back would not give the ramp's position.
    auto value = std::make_shared<float>(material->GetFloat("_Transition"));
    // The ramp runs from the material's present value to 6 in 3 seconds, after a delay of 1
    // second, and is played twice.
    Tweens::To<float>([value] { return *value; },
                      [value, material](const float& at) {
                          *value = at;
                          material->SetFloat("_Transition", IntroDialogIntroduiceCharacters::Stage(at));
                      },
                      6.0f, 3.0f)
        ->SetDelay(1.0f)
        .SetLoops(2)
        .SetTarget(material.get());
}

void LeavingWarp::EnterWarp()
{
    Stop(lumivellMapLoopInstance, 2.0f);
    const ObjectRef<LeavingWarp> self(this);
    // The swap happens under full black: part0 is hidden and PlayWarp starts only when the
    // half-second fade has ended. The reference covers the component being destroyed before then.
    FadeImage(imgBlackBackground, 1.0f, 0.5f, 0.0f, [self] {
        if (!self) return;
        Show(self->part0, false);
        Stop(self->ambIntroCorrabin, 2.0f);
        self->StartRoutine(self->PlayWarp());
    });
}

Routine LeavingWarp::Spawn(int index)
{
    // An index outside the list ends the routine at once.
    if (index < 0 || index >= static_cast<int>(trLogContainers.size())) co_return;
    Brasswick::Engine::Transform* entry = trLogContainers[index];
    entry->GetGameObject()->SetActive(true);
    // The routine ends when the slide does, so the caller's next entry waits for this one to
    // arrive.
    Brasswick::Engine::WaitWhile moving = WarpLogSlide::Start(*entry);
    co_yield moving;
}

Routine LeavingWarp::PlayWarp()
{
    GameObject* self = GetGameObject();
    Show(part1, true);
    FmodExtensions::SafePlayOneShotAttached(self, "event:/UI/UI_SFX_cinematique_02");
    if (auto* sounds = Hub::StarholdSoundLibrary::Instance()) Brasswick::Sound::FmodConfig::StartMusic(sounds->musicIntro, 3.0f);
    Routine sync = DisplayTextCenter(txtSyncShip);
    co_yield std::move(sync);
    FmodExtensions::SafePlayOneShotAttached(self, "event:/UI/UI_SFX_cinematique_03");
    Routine state = DisplayTextCenter(txtStateTravel);
    co_yield std::move(state);
    const ObjectRef<Brasswick::Engine::Image> black(imgBlackBackground);
    // The cleared image is switched off as well, which is why later fades to black first show it
    // again.
    FadeImage(imgBlackBackground, 0.0f, 0.25f, 0.0f, [black] {
        if (black) black->GetGameObject()->SetActive(false);
    });
    Show(gameCameraShaker, true);
    if (ambWarp) ambWarp->Start(0.0f);
    WaitForSeconds settle(1.0f);
    co_yield settle;

    Show(logsContainer, true);
    // Fewer than 17 entries shorten the loop; entries beyond 17 stay hidden.
    const int count = std::min(kLogCount, static_cast<int>(trLogContainers.size()));
    for (int i = 0; i < count; ++i) {
        Routine spawn = Spawn(i);
        co_yield std::move(spawn);
        // The integer Range excludes its upper bound, so the shake value is 1, 2 or 3.
        if (gameCameraShaker) gameCameraShaker->Shake(static_cast<float>(Brasswick::Engine::Random::Range(1, 4)));
        // The pace quickens: entries 0 to 2 are followed by 1 second, 3 to 5 by 0.5, 6 to 8 by
        // 0.25 and the rest by 0.1. For 17 entries the pauses add up to 3 + 1.5 + 0.75 + 0.8 =
        // 6.05 seconds, besides the slides.
        WaitForSeconds between(i <= 2 ? 1.0f : i <= 5 ? 0.5f : i <= 8 ? 0.25f : 0.1f);
        co_yield between;
    }
    Show(gameCameraShaker, false);
    Show(logsContainer, false);
    Show(imgBlackBackground, true);
    FadeImage(imgBlackBackground, 1.0f, 1.0f, 0.0f, {});
    // Matches the 1 second fade, so the leaving caption starts once the screen is black.
    WaitForSeconds dark(1.0f);
    co_yield dark;
    FmodExtensions::SafePlayOneShotAttached(self, "event:/UI/UI_SFX_cinematique_04");
    Routine leave = DisplayTextCenter(txtLeave);
    co_yield std::move(leave);
    Stop(ambWarp, 0.0f);
    Show(part1, false);
    WaitForSeconds gap(1.0f);
    co_yield gap;

    // The null entry marks the coordinates line, whose sound is made as an instance below so that
    // it can be faded out later through toStop.
    const char* sounds[3] = {"event:/Cinematique_Warp/M_sfx_messageAvantWarp_Location_calvarrow",
                             "event:/Cinematique_Warp/M_sfx_messageAvantWarp_PlanetVeyloth", nullptr};
    for (int i = 0; i < 3; ++i) {
        if (txtAnimated[i]) {
            txtAnimated[i]->GetGameObject()->SetActive(true);
            const std::string line = Upper(kLines[i]);
            txtAnimated[i]->Launch(line);
        }
        if (sounds[i]) {
            FmodExtensions::SafePlayOneShotAttached(self, sounds[i]);
        } else {
            auto coordinates = std::make_shared<Brasswick::Sound::FmodEventInstance>(kCoordinates);
            coordinates->Start(0.0f);
            toStop.push_back(coordinates);
        }
        WaitForSeconds next(2.0f);
        co_yield next;
    }
    FmodExtensions::SafePlayOneShotAttached(self, "event:/Cinematique_Warp/M_sfx_introCinematiqueWarp_PetitBoom");
    Show(part2, true);
    FadeImage(imgBlackBackground, 0.0f, 2.0f, 0.0f, [black] {
        if (black) black->GetGameObject()->SetActive(false);
    });
    // These 18 seconds include the 2 seconds in which the black clears.
    WaitForSeconds arrival(18.0f);
    co_yield arrival;
    // Escape still works during the arrival; taking the flag here turns it off before the last
    // fade begins.
    if (BeginLeaving()) {
        Show(imgBlackBackground, true);
        const ObjectRef<LeavingWarp> owner(this);
        FadeImage(imgBlackBackground, 1.0f, 6.0f, 0.0f, [owner] {
            if (owner) owner->SwitchToHub();
        });
    }
    // The sounds begin to fade halfway through the 6 second fade, so the 3 second music fade ends
    // at about the time the screen is black and the hub is asked for.
    WaitForSeconds fading(3.0f);
    co_yield fading;
    for (const auto& sound : toStop) Stop(sound, 2.0f);
    Stop(ambWarp, 0.0f);
    Brasswick::Sound::FmodConfig::StopMusic(3.0f);
}

bool LeavingWarp::BeginLeaving()
{
    // The flag is never reset, so one caller gets true for the life of the component; clearing
    // OnEscape then makes Update ignore further presses.
    if (leaving) return false;
    leaving = true;
    OnEscape = {};
    return true;
}

void LeavingWarp::Exit()
{
    // The last fade may already be leaving: the first of the two wins.
    if (!BeginLeaving()) return;
    // The running sequence is stopped first so that no later step starts a sound or fades the
    // black image again.
    StopAllRoutines();
    StopSounds(3.0f);
    Show(imgBlackBackground, true);
    const ObjectRef<LeavingWarp> owner(this);
    // The 0.5 second delay and 1 second fade bring the switch to the hub about 1.5 seconds after
    // Escape.
    FadeImage(imgBlackBackground, 1.0f, 1.0f, 0.5f, [owner] {
        if (owner) owner->SwitchToHub();
    });
}

// Covers the coordinates sound, the warp ambience and the music; the map loop, the speaker's
// ambience and the text music are left to OnDestroy.
void LeavingWarp::StopSounds(float musicFade)
{
    for (const auto& sound : toStop) Stop(sound, 2.0f);
    Stop(ambWarp, 0.0f);
    Brasswick::Sound::FmodConfig::StopMusic(musicFade);
}

void LeavingWarp::SwitchToHub()
{
    // A second call changes nothing, so the hub is loaded once and hubSwitches stays at 1.
    if (switched) return;
    switched = true;
    ++hubSwitches;
    Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::meta, {}, true);
}

} // namespace Cindral::Scene
