/*
 * Holds a cinematic while a dialogue runs. OnEnable pauses the director and gives the story
 * manager a callback, which leads to OnFinishStory, where the director is resumed. The director is
 * not kept between the two but looked up again by its path.
 */
#include "scene/TimelineStory.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/timeline/PlayableDirector.h"
#include "scene/TimelineObjectFields.h"
#include "ui/StoryDialog.h"
#include "ui/StoryManager.h"

#include <nlohmann/json.hpp>

namespace Cindral::Scene {

void TimelineStory::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    storyDialog = fields.GetAsset<UI::StoryDialog>("storyDialog");
    // An absent or null field passes and leaves the dialogue empty, which OnEnable warns about;
    // only a value that yields no dialogue fails the load.
    if (fields.Has("storyDialog") && !fields.Json().at("storyDialog").is_null() && !storyDialog) {
        fields.Fail("storyDialog", "names no story dialog");
    }
    playableDirector = fields.GetString("playableDirector", playableDirector);
    storyManager = fields.GetString("storyManager", storyManager);
}

void TimelineStory::OnEnable()
{
    Brasswick::Engine::GameObject* directorObject =
        TimelineObjectFields::Find(*GetGameObject(), "playableDirector", playableDirector);
    auto* director = directorObject ? directorObject->GetComponent<Brasswick::Engine::PlayableDirector>() : nullptr;
    Brasswick::Engine::GameObject* managerObject = TimelineObjectFields::Find(*GetGameObject(), "storyManager", storyManager);
    auto* manager = managerObject ? managerObject->GetComponent<Dungeon::UI::StoryManager>() : nullptr;
    // Tested before the pause, since returning after it would leave the director paused with no
    // callback to resume it.
    if (!manager || !storyDialog) {
        Brasswick::Engine::Log::Warning("[TimelineStory] '" + GetGameObject()->Name() + "': no " +
                                        (manager ? "story dialog" : "story manager") + "; the timeline goes on");
        return;
    }
    // The director is optional: without one the story still plays.
    if (director) director->Pause();
    // The component may be gone when the story ends, so the callback holds a reference it can test
    // instead of this.
    const Brasswick::Engine::ObjectRef<TimelineStory> self(this);
    manager->StartStory(storyDialog->messages, [self] {
        if (TimelineStory* story = self.Get()) story->OnFinishStory();
    });
}

void TimelineStory::OnFinishStory()
{
    Brasswick::Engine::GameObject* directorObject =
        TimelineObjectFields::Find(*GetGameObject(), "playableDirector", playableDirector);
    if (auto* director = directorObject ? directorObject->GetComponent<Brasswick::Engine::PlayableDirector>() : nullptr) {
        director->Resume();
    }
}

} // namespace Cindral::Scene
