#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class RectTransform;
}

namespace Cindral::Dungeon::UI {

// Drifts its UI element against the pointer (up to half a unit each way from the screen
// centre) and sways it with time (up to two units), both axes with one sine.
class UIScaler : public Brasswick::Engine::Component {
public:
    static constexpr float mouseOffsetMax = 0.5f;
    static constexpr float timeOffsetMax = 2.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> rectTransform;
};

} // namespace Cindral::Dungeon::UI
