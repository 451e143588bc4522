#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Hub {

// Holds a weapon drag loop while it fades out, on an object of its own at the scene's root, so
// the fade runs its full length after the item that started the loop is gone; the keeper then
// destroys itself.
class UIEquipmentDragLoopFade : public Brasswick::Engine::Component {
public:
    UIEquipmentDragLoopFade();
    ~UIEquipmentDragLoopFade() override;

    // A new keeper fading the loop out over `seconds`.
    static void Keep(std::unique_ptr<Brasswick::Sound::FmodEventInstance> loop, float seconds);

protected:
    void Update() override;

private:
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> loop;
    float left = 0.0f;
};

} // namespace Cindral::Hub
