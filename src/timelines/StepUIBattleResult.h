#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Timelines {

// Base of the defeat and victory steps: a result screen and a camera of its own under the
// battle's main camera, held for DURATION seconds. The camera lives exactly as long as the step
// plays: it goes when the step ends, and also when the step is dropped before its end (its lane
// cleared, the timeline destroyed), which then hides the screen it showed too.
class StepUIBattleResult : public StepUIElement {
public:
    static constexpr float DURATION = 3.0f;

    ~StepUIBattleResult() override;
    void Destroy() override;

    // The camera made at the start, or null (not made, or gone).
    Brasswick::Engine::GameObject* GetGameOverCamera() const { return gameOverCamera.Get(); }
    float GetElapsedTime() const { return elapsedTime; }

protected:
    // Makes the camera from the UIDungeonLibrary template of `field` (its value is `path`) under
    // the battle's main camera, at its origin; an unset field, a template that cannot be made or
    // no main camera is one error, and the step plays without it.
    void CreateCamera(const std::string& path, const char* field);
    // Counts the frame times; done once DURATION is reached (or on the frame after a missing
    // screen's error).
    bool Update(float deltaTime) override;
    void End() override;
    // Takes the result screen down.
    virtual void HidePanel() = 0;
    // What a step dropped unended undoes; the derived destructor calls it while its HidePanel is
    // still its own.
    void Abandon();
    // The error of the step with its class name.
    void Error(const std::string& message) const;

    float elapsedTime = 0.0f;

private:
    void DropCamera();

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> gameOverCamera;
    bool abandoned = false;
};

} // namespace Cindral::Dungeon::Timelines
