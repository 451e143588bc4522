#include "framework/sound/FmodExtensions.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace Cindral::Scene {

namespace {

template <typename Play>
void Guarded(std::string_view eventPath, Play play)
{
    if (FmodExtensions::disable || eventPath.empty()) return;
    auto* audio = Engine::AudioSystem::Current();
    if (!audio) return;
    try {
        play(*audio);
    } catch (const std::exception& error) {
        // A one-shot must never break the caller's frame.
        std::string message = "[FmodExtensions] ";
        message += eventPath;
        message += ": ";
        message += error.what();
        Engine::Log::Warning(message);
    } catch (...) {
        std::string message = "[FmodExtensions] ";
        message += eventPath;
        message += ": unknown error";
        Engine::Log::Warning(message);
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
