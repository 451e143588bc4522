#pragma once

#include "framework/sound/IFmodAttachable.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Scene {

// A looping sound kept on its object for the object's lifetime: it starts with the object,
// follows it every frame, and when the object goes it fades out and a closing sound plays
// once where the object was.
// Fields: "loopEvent", "onEndEvent" (event paths; an empty end event is silence), "startFade"
// and "stopFade" (seconds).
class FmodEventLoop : public Brasswick::Engine::Component, public Brasswick::Sound::IFmodAttachable {
public:
    FmodEventLoop();
    ~FmodEventLoop() override;

    std::string loopEvent;
    std::string onEndEvent;
    float startFade = 0.0f;
    float stopFade = 0.0f;
    // The running loop; shared so that its fade-out can outlive the object.
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> instance;

    glm::vec3 GetPosition() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Cindral::Scene
