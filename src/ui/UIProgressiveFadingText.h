#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/ui/CallbackList.h"
#include "platform/util/Color.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Label;
class Routine;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// Reveals a laid-out label character by character, each one fading in over about `fadeTime`
// (100 steps), with pauses at full stops and line breaks; the introduction's cards and the
// ending's panel read with it.
// Scene fields: "characterPerSecond", "fadeTime", "smartWait" (pause at a full stop or line break
// until the letters so far are opaque), "waitOnPoint", "waitOnSlashN", "waitOnEnd", "onEnd"
// (authored calls), "playOnAwake", "textComponent" (path of the label below the object; the
// object's own label when empty).
class UIProgressiveFadingText : public Brasswick::Engine::Component {
public:
    struct CharInfo {
        int vIndex = 0;     // the laid-out character
        float alpha = 0.0f;
        int meshIndex = 0;  // a label draws its letters as one mesh
    };

    int characterPerSecond = 30;
    float fadeTime = 0.5f;
    bool smartWait = false;
    float waitOnPoint = 0.0f;
    float waitOnSlashN = 0.0f;
    float waitOnEnd = 0.0f;
    Brasswick::Engine::CallbackList<> onEnd{this};
    bool playOnAwake = false;
    Brasswick::Engine::Label* textComponent = nullptr;
    std::vector<CharInfo> charInfos;
    Brasswick::Engine::Color baseColor;
    bool playing = false;

    bool ended() const { return isEnded; }

    void Play();
    // Shows the whole label at once; onEnd is not invoked.
    void End();
    void ForceShow();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    Brasswick::Engine::Routine Read();
    Brasswick::Engine::Routine Fade();
    // One fade step of every recorded character; the finished ones are forgotten.
    void StepCharacters(float amount);

    std::string textPath;
    bool isEnded = false;
    Brasswick::Engine::RoutineHandle reading;
    Brasswick::Engine::RoutineHandle fading;
};

} // namespace Cindral::Dungeon::UI
