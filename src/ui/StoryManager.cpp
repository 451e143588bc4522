#include "ui/StoryManager.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/Character.h"

#include <utility>

namespace Cindral::Dungeon::UI {

namespace {
using Brasswick::Engine::Button;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;
} // namespace

void StoryManager::StartStory(std::vector<StoryMessage> messages, std::function<void()> onEnd)
{
    // Ending a story may start another from its callback: each is ended in turn, so no caller
    // is left waiting on a story that was replaced.
    while (isDisplayed) End();
    if (messages.empty()) {
        if (onEnd) onEnd();
        return;
    }
    story = std::move(messages);
    index = 0;
    onStoryEnd = std::move(onEnd);
    isDisplayed = true;
    Refresh();
}

void StoryManager::Continue()
{
    if (!isDisplayed) return;
    if (++index >= story.size()) {
        End();
        return;
    }
    Refresh();
}

const StoryManager::StoryMessage* StoryManager::Current()
{
    return isDisplayed && index < story.size() ? &story[index] : nullptr;
}

void StoryManager::Clear()
{
    story.clear();
    index = 0;
    onStoryEnd = nullptr;
    isDisplayed = false;
    if (StoryManager* window = Instance()) window->Show(false);
}

void StoryManager::Refresh()
{
    StoryManager* window = Instance();
    const StoryMessage* message = Current();
    if (!window || !message) return;
    window->Show(true);
    if (Label* label = window->Text()) label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(message->text));
}

void StoryManager::End()
{
    // The callback may start the next story: the window is closed before it runs.
    std::function<void()> callback = std::move(onStoryEnd);
    Clear();
    if (callback) callback();
}

Brasswick::Engine::GameObject* StoryManager::View() const
{
    return ChildPath::FindObject(*GetGameObject(), view);
}

void StoryManager::Show(bool shown) const
{
    if (Brasswick::Engine::GameObject* object = View()) object->SetActive(shown);
}

Label* StoryManager::Text() const
{
    return ChildPath::Find<Label>(*GetGameObject(), text);
}

Button* StoryManager::ContinueButton() const
{
    return ChildPath::Find<Button>(*GetGameObject(), continueButton);
}

void StoryManager::Awake()
{
    instance = this;
    if (Button* button = ContinueButton()) listener = button->OnClick().AddListener([] { Continue(); });
    Show(isDisplayed);
    Refresh();
}

void StoryManager::OnDestroy()
{
    if (Button* button = ContinueButton(); button && listener >= 0) button->OnClick().RemoveListener(listener);
    if (instance.Get() == this) instance = nullptr;
}

void StoryManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    view = fields.GetString("view", view);
    text = fields.GetString("text", text);
    continueButton = fields.GetString("continueButton", continueButton);
}

void StoryManager::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "view", view);
    ChildPath::Check<Label>(fields, owner, "text", text, "Label");
    ChildPath::Check<Button>(fields, owner, "continueButton", continueButton, "Button");
}

} // namespace Cindral::Dungeon::UI
