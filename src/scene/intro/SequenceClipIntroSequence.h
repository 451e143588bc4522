#pragma once

#include "scene/SequenceClip.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Graphic;
class Label;
} // namespace Brasswick::Engine
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Scene {

class IntroSequence;

// The base of the introduction's clips: the two sounds of the opening texts, shared by every
// clip, and the caption typing of the captions.
class SequenceClipIntroSequence : public SequenceClip<IntroSequence> {
public:
    static constexpr float kLetterWait = 0.025f;
    static constexpr float kCaptionHold = 1.5f;

    static inline std::shared_ptr<Brasswick::Sound::FmodEventInstance> musicCinematicTxtLoop;
    static inline std::shared_ptr<Brasswick::Sound::FmodEventInstance> musicCinematicTxt;

    // Shows the label's text one character more every 0.025 s, holds it 1.5 s, then hides it.
    static Brasswick::Engine::Routine DisplayTextCenter(Brasswick::Engine::Label* label);

protected:
    void OnDestroyed() override;

    // Both sounds made anew (the first clip calls it).
    static void CreateSounds();
    // Sets a graphic's colour at once (black fades, white captions).
    static void SetColor(Brasswick::Engine::Graphic* graphic, float r, float g, float b, float a);
    // A tween of the graphic's alpha, none when it is missing; returns whether one started.
    static std::shared_ptr<Brasswick::Engine::Tween> FadeAlpha(Brasswick::Engine::Graphic* graphic, float alpha,
                                                                 float duration);
    // A fade routine that ends with the tween (at once without a graphic).
    static Brasswick::Engine::Routine Fade(Brasswick::Engine::Graphic* graphic, float alpha, float duration);
    static void SetActive(Brasswick::Engine::Component* part, bool active);
    static void SetActive(Brasswick::Engine::GameObject* object, bool active);
    static void StopSound(const std::shared_ptr<Brasswick::Sound::FmodEventInstance>& sound, float fade);
    static void StopSound(Brasswick::Sound::FmodEventInstance* sound, float fade);

    // A part named by a field: missing ones are reported once, naming the scene, the object and
    // the field.
    template <class P>
    P* Part(const std::string& field, const std::string& path)
    {
        P* part = ScenePath::FindPart<P>(*GetGameObject(), path);
        if (!part) ScenePath::ReportMissing(*GetGameObject(), field, path);
        return part;
    }
    Brasswick::Engine::GameObject* Object(const std::string& field, const std::string& path)
    {
        Brasswick::Engine::GameObject* object = ScenePath::Find(*GetGameObject(), path);
        if (!object) ScenePath::ReportMissing(*GetGameObject(), field, path);
        return object;
    }
};

} // namespace Cindral::Scene
