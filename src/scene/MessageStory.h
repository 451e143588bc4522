#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::UI {
class StoryDialog;
}

namespace Cindral::Scene {

class CutsceneMessage;

// Shows the first line of a story dialogue as a cutscene message when enabled.
// Scene fields: "storyDialog" (a StoryDialog GUID), "cutsceneMessage" (path of the message).
class MessageStory : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Cindral::UI::StoryDialog> storyDialog;
    CutsceneMessage* cutsceneMessage = nullptr;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;

private:
    std::string messagePath;
};

} // namespace Cindral::Scene
