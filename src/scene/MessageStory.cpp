/*
 * Copies a dialogue's first text into a cutscene message and activates that message's object, each
 * time this component is enabled. A missing part is reported and nothing is shown.
 */
#include "scene/MessageStory.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/CutsceneMessage.h"
#include "scene/ScenePath.h"
#include "ui/StoryDialog.h"

namespace Cindral::Scene {

void MessageStory::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    storyDialog = fields.GetAsset<Cindral::UI::StoryDialog>("storyDialog");
    messagePath = fields.GetString("cutsceneMessage", messagePath);
}

void MessageStory::OnEnable()
{
    // A found message is kept for later enables; a failed search is tried again at the next one.
    if (!cutsceneMessage) cutsceneMessage = ScenePath::FindPart<CutsceneMessage>(*GetGameObject(), messagePath);
    if (!cutsceneMessage || !storyDialog || storyDialog->messages.empty()) {
        // The message is named first when both are missing; a dialogue with no messages counts as
        // a missing storyDialog.
        ScenePath::ReportMissing(*GetGameObject(), cutsceneMessage ? "storyDialog" : "cutsceneMessage",
                                 cutsceneMessage ? "" : messagePath);
        return;
    }
    // The text goes in before the activation, so whatever the message does on becoming active
    // already sees it.
    cutsceneMessage->message = storyDialog->messages.front().text;
    cutsceneMessage->GetGameObject()->SetActive(true);
}

} // namespace Cindral::Scene
