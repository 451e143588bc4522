#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::UI {
class StoryDialog;
}

namespace Cindral::Scene {

// Switched on by a cinematic timeline: pauses the timeline's director ("playableDirector", a
// path) and starts the dialogue "storyDialog" (a GUID) on the story manager
// ("storyManager", a path); the director resumes once the last message is read. Without a
// story manager or a dialogue it warns and the director goes on.
class TimelineStory : public Brasswick::Engine::Component {
public:
    std::shared_ptr<UI::StoryDialog> storyDialog;
    std::string playableDirector;
    std::string storyManager;

    void OnFinishStory();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
