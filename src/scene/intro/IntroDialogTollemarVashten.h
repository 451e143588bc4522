#pragma once

#include "scene/intro/SequenceClipIntroSequence.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
}
namespace Cindral::Contexts {
class GameContextBehaviourFmodUpdateMusicVolume;
}
namespace Cindral::Dungeon::UI {
class StoryManager;
}

namespace Cindral::Scene {

// The first dialogue, over its character scene, with the music lowered while it runs.
// Scene fields: "storyManager" (StoryManager), "fade" (image), "partIntroTollemar".
class IntroDialogTollemarVashten : public SequenceClipIntroSequence {
public:
    static constexpr float kMusicDuck = 0.28f;

    IntroDialogTollemarVashten();
    ~IntroDialogTollemarVashten() override;

    Dungeon::UI::StoryManager* storyManager = nullptr;
    Brasswick::Engine::Image* fade = nullptr;
    Brasswick::Engine::GameObject* partIntroTollemar = nullptr;
    bool isDialogEnded = false;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> ambIntroCorrabin;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> ambFirstDate;
    std::unique_ptr<Contexts::GameContextBehaviourFmodUpdateMusicVolume> fmodUpdateVolume;

    void EndDialog() { isDialogEnded = true; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnInitialize() override;
    Brasswick::Engine::Routine OnBegin() override;
    Brasswick::Engine::Routine OnEnd() override;
    void OnDestroyed() override;

private:
    void DisableVolume();

    std::string paths[3];
    bool volumeLowered = false;
};

} // namespace Cindral::Scene
