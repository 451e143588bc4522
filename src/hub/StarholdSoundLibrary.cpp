/*
 * Creates the hub's long-running FMOD events in one pass, gathering failures for a single warning,
 * and finds the camera object that one-shot sounds hang on.
 */
#include "hub/StarholdSoundLibrary.h"

#include "framework/rendering/Engine3D.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <utility>

namespace Cindral::Hub {

void StarholdSoundLibrary::Initialize()
{
    std::string missing;
    // Adds each failed path to the list and carries on, so one missing event does not keep the
    // later ones from being made.
    const auto make = [&missing](Brasswick::Sound::FmodEventInstance& wrapper, std::string path) {
        if (wrapper.Create(path)) return;
        missing += " '" + path + "'";
    };
    make(ambGeneral, "event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP");
    make(musicHub, "event:/Music/M_Music_HUB_1_3");
    make(musicHub2, "event:/Music/M_Music_HUB_2");
    make(musicHub3, "event:/Music/M_Music_HUB_4");
    make(musicIntro, "event:/Music/M_Music_Intro");
    if (missing.empty()) return;
    std::string message = "[StarholdSoundLibrary] ";
    // Without an audio system the warning says so first, which tells that cause apart from a wrong
    // event path.
    if (!Brasswick::Engine::AudioSystem::Current()) message += "no audio system; ";
    Brasswick::Engine::Log::Warning(message + "these sounds could not be made and stay silent:" + missing);
}

Brasswick::Engine::GameObject* StarholdSoundLibrary::attached()
{
    // A view without a main camera is passed over, so the result may come from a later view.
    for (const Brasswick::Rendering::Engine3D* view :
         Brasswick::Engine::GameObject::FindObjectsOfType<Brasswick::Rendering::Engine3D>()) {
        if (Brasswick::Engine::Camera* camera = view->MainCamera()) return camera->GetGameObject();
    }
    return nullptr;
}

} // namespace Cindral::Hub
