#include "HeadlessTutorialReader.h"

#include "blackbox/StandInCalls.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/UITutoStoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Cindral::UI::UITutoStoryManager;

// A popup without a view: what it is given ends at once, after a note of its first message.
class ReadingPopup : public UITutoStoryManager {
protected:
    void OnStoryEnd() override
    {
        Cindral::Dungeon::Blackbox::StandInCalls::Note("TutorialPopup " +
                                                        (messages.empty() ? std::string() : messages.front().text));
        UITutoStoryManager::OnStoryEnd();
    }
};

// The popups ShowPopups put in this test's scene: those wait for the test.
std::vector<Brasswick::Engine::ObjectRef<UITutoStoryManager>>& Shown()
{
    static std::vector<Brasswick::Engine::ObjectRef<UITutoStoryManager>> shown;
    return shown;
}

// A scene's popup (the mission interface's) is read as soon as it opens.
void ReadAtOnce(UITutoStoryManager* popup)
{
    if (!popup || !popup->InProgress() || dynamic_cast<ReadingPopup*>(popup)) return;
    for (const auto& kept : Shown()) {
        if (kept.Get() == popup) return;
    }
    Cindral::Dungeon::Blackbox::StandInCalls::Note("TutorialPopup " +
                                                    (popup->messages.empty() ? std::string() : popup->messages.front().text));
    popup->Skip();
}

class Reader : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        Shown().clear();
        if (!listening) UITutoStoryManager::OnOpened.Add(&ReadAtOnce);
        listening = true;
        if (!popup) {
            Brasswick::Engine::GameObject* object = scene.CreateGameObject("HeadlessTutorialReader");
            popup = object->AddComponent<ReadingPopup>();
            // Inactive, it runs no routine: its ends, and the tutorial layer's removal, are at once.
            object->SetActive(false);
        }
        UITutoStoryManager::Instance = popup;
    }

private:
    Brasswick::Engine::Scene scene{"HeadlessTutorialReader", nullptr};
    ReadingPopup* popup = nullptr;
    bool listening = false;
};

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reader);
    return true;
}();

} // namespace

UITutoStoryManager* HeadlessTutorialReader::ShowPopups(Brasswick::Engine::Application& app)
{
    Brasswick::Engine::GameObject* object = app.Scenes().Instantiate("UI/TutoStoryPopup");
    UITutoStoryManager* popup = object ? object->GetComponentInChildren<UITutoStoryManager>() : nullptr;
    if (popup) Shown().emplace_back(popup);
    return popup;
}
