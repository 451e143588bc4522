#include "framework/sound/FmodExtensions.h"

#include "platform/audio/AudioSystem.h"

namespace Cindral::Scene {

namespace {

template <typename Play>
void Guarded(std::string_view eventPath, Play play)
{
    if (FmodExtensions::disable || eventPath.empty()) return;
    auto* audio = Engine::AudioSystem::Current();
    if (!audio) return;
    // A sound never breaks the caller's frame, and a missing one is not worth a log line:
    // whatever the audio throws is dropped and the caller goes on as if it had played.
    try {
        play(*audio);
    } catch (...) {
    }
}

} // namespace

void FmodExtensions::SafePlayOneShot(Engine::GameObject*, std::string_view eventPath)
{
    Guarded(eventPath, [&](Engine::AudioSystem& audio) { audio.PlayOneShot(eventPath, glm::vec3(0.0f)); });
}

void FmodExtensions::SafePlayOneShotAttached(Engine::GameObject* object, std::string_view eventPath)
{
    Guarded(eventPath, [&](Engine::AudioSystem& audio) {
        if (object) {
            audio.PlayOneShotAttached(eventPath, object);
        } else {
            audio.PlayOneShot(eventPath, glm::vec3(0.0f));
        }
    });
}

} // namespace Cindral::Scene
