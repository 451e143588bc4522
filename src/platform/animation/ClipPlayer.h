#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

// A plain clip player for effects: one clip of `duration` seconds, looping or not, played
// from the start by Play and halted by Stop. Scene fields: "duration" (1 s), "loop" (false),
// "playAutomatically" (false: when set, the clip starts with the component). Its time moves
// in the component's Update on scaled frame time; like the animators it is logic only.
class ClipPlayer : public Component {
public:
    void LoadFields(const FieldReader& fields) override;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // Seconds into the clip (within one loop).
    float Time() const { return time; }
    float Duration() const { return duration; }
    bool PlayAutomatically() const { return playAutomatically; }
    void SetPlayAutomatically(bool value) { playAutomatically = value; }

protected:
    void Start() override;
    void Update() override;

private:
    float duration = 1.0f;
    float time = 0.0f;
    bool loop = false;
    bool playAutomatically = false;
    bool playing = false;
};

} // namespace Brasswick::Engine
