#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Scene {

// Plays a sound once when its object starts, attached to the object: at once, or after
// `delay` seconds of game time when the delay is positive.
// Fields: "fmodEvent" (event path; empty is silence), "delay" (seconds).
class FmodEventPlay : public Brasswick::Engine::Component {
public:
    std::string fmodEvent;
    float delay = 0.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    Brasswick::Engine::Routine PlayLater();
};

} // namespace Cindral::Scene
