/*
 * Wraps one audio event whose volume, parameters and position can change over time. Open makes the
 * event and Close lets it go; Open calls Close first, so a wrapper can be filled again. Start and
 * Stop share the volume field, one volume tween and the stopPending flag, and both kill the
 * running tween before they touch the rest. Open sets twnVolume along with eventInstance, so they
 * need no null check for it.
 */
#include "framework/sound/FmodEventInstance.h"

#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodFloatTween.h"
#include "framework/sound/FmodUpdateSubscription.h"
#include "framework/sound/IFmodAttachable.h"
#include "platform/audio/AudioEventTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Brasswick::Sound {

namespace {

// Why an event cannot be made, or empty when it can.
std::string Unplayable(const Engine::AudioSystem* audio, const std::string& path)
{
    // The order matters: the table can only be read once an audio system is known to exist. An
    // unknown path event:/X gives "unknown sound event 'event:/X'; it stays silent".
    std::string why;
    if (!audio) {
        why = "no audio system; '";
    } else if (audio->Table().Size() == 0) {
        why = "no sound catalogue loaded (audio/events.json missing or unreadable); '";
    } else if (path.size() > Engine::AudioEventTable::kMaxPathBytes || !audio->Table().Find(path)) {
        why = "unknown sound event '";
    } else {
        return {};
    }
    // Cut to the table's own limit, so an overlong path cannot fill the log.
    why += path.substr(0, Engine::AudioEventTable::kMaxPathBytes);
    why += "'; it stays silent";
    return why;
}

} // namespace

FmodEventInstance::FmodEventInstance(std::string eventPath, IFmodAttachable* owner)
{
    const std::string problem = Open(std::move(eventPath), owner);
    if (!problem.empty()) Engine::Log::Warning("[FmodEventInstance] " + problem);
}

FmodEventInstance::FmodEventInstance() = default;

FmodEventInstance::~FmodEventInstance() { Close(); }

bool FmodEventInstance::Create(std::string path, IFmodAttachable* owner)
{
    Open(std::move(path), owner);
    return IsValid();
}

std::string FmodEventInstance::Open(std::string path, IFmodAttachable* owner)
{
    // Let go first, so a failed Open leaves an empty wrapper and not the old event.
    Close();
    eventPath = std::move(path);
    Engine::AudioSystem* audio = Engine::AudioSystem::Current();
    std::string problem = Unplayable(audio, eventPath);
    Engine::EventInstance made = problem.empty() ? audio->CreateInstance(eventPath) : Engine::EventInstance();
    // When the audio system refused a known path (too many alive) it already said why.
    if (!made.IsValid()) return problem;
    eventInstance = made;
    if (owner) {
        // The position is first set on the owner's next update, not here.
        fmodAttachable = owner->OnUpdate.Subscribe([this, owner](float) { SetPosition(owner->GetPosition()); });
    }
    volume = made.GetVolume();
    twnVolume = Engine::Tweens::Empty();
    return {};
}

void FmodEventInstance::Close()
{
    // Create comes through here too, so refilling a wrapper that is the current music takes it off
    // its channel.
    FmodConfig::Forget(*this);
    fmodAttachable.reset();
    // Killed before the event is let go, since the tween's callbacks use eventInstance through
    // this wrapper.
    if (twnVolume) twnVolume->Kill();
    twnVolume.reset();
    parameters.clear();
    if (eventInstance) {
        if (stopPending) eventInstance->Stop(Engine::StopMode::AllowFadeout);
        eventInstance->Release();
        eventInstance.reset();
    }
    stopPending = false;
    volume = 0.0f;
}

void FmodEventInstance::ApplyVolume()
{
    if (eventInstance) eventInstance->SetVolume(volume);
}

// The caller must already have killed the old tween, or two would write the same volume. The fade
// starts from the current volume: Stop(1) at volume 0.4 goes from 0.4 to 0 in one second.
void FmodEventInstance::TweenVolume(float end, float duration, std::function<void()> onComplete)
{
    twnVolume = FmodFloatTween::To(volume, [this] { ApplyVolume(); }, end, duration);
    if (onComplete) twnVolume->OnComplete(std::move(onComplete));
}

void FmodEventInstance::Start(float fadeDuration)
{
    if (!eventInstance) return;
    twnVolume->Kill();
    stopPending = false;
    eventInstance->Start();
    if (fadeDuration <= 0.0f) {
        volume = 1.0f;
        ApplyVolume();
        return;
    }
    // Set before the tween is made, because the tween takes its start value from this field.
    volume = 0.0f;
    ApplyVolume();
    TweenVolume(1.0f, fadeDuration, nullptr);
}

void FmodEventInstance::Stop(float fadeDuration)
{
    if (!eventInstance) return;
    // A fade-in left running would go on raising the volume during the stop.
    twnVolume->Kill();
    stopPending = false;
    if (fadeDuration <= 0.0f) {
        eventInstance->Stop(Engine::StopMode::Immediate);
        return;
    }
    stopPending = true;
    TweenVolume(0.0f, fadeDuration, [this] {
        stopPending = false;
        eventInstance->Stop(Engine::StopMode::AllowFadeout);
    });
}

void FmodEventInstance::SetParameter(std::string_view name, float value, float duration)
{
    if (!eventInstance) return;
    if (duration <= 0.0f) {
        eventInstance->SetParameter(name, value);
        return;
    }
    GetParameter(std::string(name)).SetValue(value, duration);
}

FmodParameterInstance& FmodEventInstance::GetParameter(const std::string& name)
{
    // Map entries keep their address, so the returned reference and the tweens that point at the
    // parameter hold until Close clears the map.
    const auto found = parameters.find(name);
    if (found != parameters.end()) return found->second;
    // A wrapper without an event hands out parameters that are not set, so they do nothing.
    return parameters.try_emplace(name, eventInstance.value_or(Engine::EventInstance()), name).first->second;
}

void FmodEventInstance::SetPosition(glm::vec3 position)
{
    if (eventInstance) eventInstance->Set3DPosition(position);
}

bool FmodEventInstance::IsPlaying() const { return GetPlaybackState() == Engine::PlaybackState::PLAYING; }

bool FmodEventInstance::IsStarting() const { return GetPlaybackState() == Engine::PlaybackState::STARTING; }

Engine::PlaybackState FmodEventInstance::GetPlaybackState() const
{
    return eventInstance ? eventInstance->GetPlaybackState() : Engine::PlaybackState::STOPPED;
}

bool FmodEventInstance::IsFollowing() const { return fmodAttachable && fmodAttachable->IsActive(); }

} // namespace Brasswick::Sound
