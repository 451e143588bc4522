#include "MissionUIFixture.h"

#include "framework/camera/CameraShake.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Canvas.h"
#include "support/Journal.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/UIWindowManager.h"
#include "ui/input/ControllerHelper.h"
#include "ui/mission/IUIElement.h"
#include "ui/mission/UIBtn.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerCommon2.h"

namespace MissionUITests {
namespace {

using Cindral::Dungeon::UI::IUIElement;
using Cindral::Dungeon::UI::UIBtn;
using Cindral::Dungeon::UI::UIBtnMenu;
using Cindral::Dungeon::UI::UIContainerCommon;
using Cindral::Dungeon::UI::UIContainerCommon2;

// A registered screen that notes what the registry calls on it.
class ScreenProbe : public Engine::Component, public IUIElement {
public:
    static inline Engine::Testing::Journal* journal = nullptr;
    std::string id;

    void LoadFields(const Engine::FieldReader& fields) override { id = fields.GetString("id", ""); }
    void Initialize() override { journal->Note("initialize " + id); }
    void Hide() override { journal->Note("hide " + id); }
};

// The registry's own scene: probes around the three containers and a menu button, one probe on
// an inactive object, and a root whose scene fields are all left unset.
class UIManagerRegistryTest : public MissionUITest {
protected:
    UIManagerRegistryTest() : MissionUITest(false)
    {
        ScreenProbe::journal = &journal;
        EXPECT_TRUE(app.Components().Register<ScreenProbe>("ScreenProbe"));
        Engine::ShaderGlobals::Reset();
        scene = app.Scenes().LoadScene("TestMissionUIRegistry", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        app.Tick();
    }
    ~UIManagerRegistryTest() override { ScreenProbe::journal = nullptr; }

    template <class T>
    T* On(std::string_view path)
    {
        Engine::GameObject* object = Object(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    Engine::Testing::Journal journal;
};

// What is tested: what the root gathers and in which order. Actions: load a root over probes,
// containers and a button, one probe inactive. Expected: every screen is registered depth first,
// the inactive one included, and each got Initialize then Hide, in that order; GetUI returns the
// first of a type, a derived class matches its base, and the common container is never taken
// for the second one, an unrelated class.
TEST_F(UIManagerRegistryTest, TheRootRegistersEveryScreenDepthFirstAndStartsEachHidden)
{
    const std::vector<IUIElement*> expected = {
        On<ScreenProbe>("First"),        On<ScreenProbe>("Hidden/Inner"),
        On<UIContainerCommon2>("ContainerCommon2"), On<UIContainerCommon>("ContainerCommon"),
        On<UIBtnMenu>("Nested/BtnMenu"), On<ScreenProbe>("Second"),
    };
    EXPECT_EQ(UIManager::Elements(), expected);
    std::vector<std::string> calls;
    for (const std::string& note : journal.notes) calls.push_back(note.substr(0, note.find('@')));
    EXPECT_EQ(calls, (std::vector<std::string>{"initialize first", "hide first", "initialize inner",
                                                       "hide inner", "initialize second", "hide second"}));

    EXPECT_EQ(UIManager::GetUI<ScreenProbe>(), On<ScreenProbe>("First"));
    EXPECT_EQ(UIManager::GetUI<UIBtn>(), On<UIBtnMenu>("Nested/BtnMenu")) << "a derived class matches";
    EXPECT_EQ(UIManager::GetUI<UIContainerCommon>(), On<UIContainerCommon>("ContainerCommon"));
    EXPECT_EQ(UIManager::GetUI<UIContainerCommon2>(), On<UIContainerCommon2>("ContainerCommon2"));
    // The containers start hidden.
    EXPECT_FALSE(Object("ContainerCommon")->ActiveSelf());
    EXPECT_FALSE(Object("ContainerCommon2")->ActiveSelf());

    // The first one gone, the next of its type answers.
    Engine::GameObject::DestroyImmediate(Object("First"));
    EXPECT_EQ(UIManager::GetUI<ScreenProbe>(), On<ScreenProbe>("Hidden/Inner"));
}

// What is tested: the root's statics and what it leaves behind.
// Actions: load a root whose fields are unset, give the mission a legend, destroy the root.
// Expected: one warning per unset field, naming it; the canvas is the first under the root; the
// hub's light is set to 1; once destroyed every static is empty, AddHud gives nothing and the
// legend is cleared.
TEST_F(UIManagerRegistryTest, UnsetFieldsAreNamedOnceAndTheStaticsDieWithTheRoot)
{
    for (const char* field : {"refContainerHudBattle", "refContainerHudExplo", "refWindowManager", "refCameraShaker"}) {
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UIManager]", field}), 1) << field;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(UIManager::canvas.Get(), Root()->GetComponent<Engine::Canvas>());
    EXPECT_EQ(UIManager::windowManager.Get(), nullptr);
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalFloat("HUBLUMIVELL"), 1.0f);

    Engine::GameObject* legend = app.Scenes().Instantiate("UI/ControllerHelper", Root());
    ASSERT_NE(legend, nullptr);
    ControllerManager::SetControllerHelper(legend->GetComponent<Cindral::Dungeon::UI::ControllerHelper>());
    ASSERT_NE(ControllerManager::GetControllerHelper(), nullptr);

    Engine::GameObject::DestroyImmediate(Root());
    EXPECT_TRUE(UIManager::Elements().empty());
    EXPECT_EQ(UIManager::GetUI<ScreenProbe>(), nullptr);
    EXPECT_EQ(UIManager::canvas.Get(), nullptr);
    EXPECT_EQ(ControllerManager::GetControllerHelper(), nullptr);
}

// What is tested: a root whose fields name the wrong things and whose window manager holds no
// window. Actions: load it. Expected: one warning for each field (naming nothing, naming an
// object without the component, left unset) and for each window the root sets up, naming it; the
// manager is still published and the rest of the start still runs.
TEST_F(UIManagerRegistryTest, WrongFieldsAndMissingWindowsAreEachNamedOnce)
{
    log.entries.clear();
    scene = app.Scenes().LoadScene("TestMissionUIBareWindows", Engine::LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    app.Tick();
    const std::vector<std::vector<std::string>> warnings = {
        {"refContainerHudBattle", "Bare/Nothing"},
        {"refContainerHudExplo", "Bare/Windows", "UIHudContainer"},
        {"refCameraShaker", "not set"},
        {"[UIManager]", "has no UIWindowMenuPauseDungeon;"},
        {"[UIManager]", "has no UIWindowSaveGame;"},
        {"[UIManager]", "has no UIWindowLoadGame;"},
        {"[UIManager]", "has no UIWindowSettings;"},
        {"[UIManager]", "has no UIWindowSettingsConsole;"},
        {"[UIManager]", "has no UIWindowDifficultySettings;"},
    };
    for (const auto& pieces : warnings) {
        EXPECT_EQ(log.Count(Engine::LogType::Warning, pieces), 1) << pieces[0];
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    ASSERT_NE(UIManager::windowManager.Get(), nullptr);
    EXPECT_EQ(UIManager::windowManager.Get()->GetGameObject()->Name(), "Windows");
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalFloat("HUBLUMIVELL"), 1.0f);
}

// What is tested: the shipped mission interface. Actions: load it, then destroy its root.
// Expected: it loads without a warning or an error and publishes its HUD containers, window
// manager, camera shaker and canvas; destroyed, every static is empty and AddHud with the battle
// container gives nothing.
TEST_F(MissionUITest, TheShippedInterfaceLoadsCleanAndItsStaticsDieWithIt)
{
    for (const auto& entry : log.entries) {
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Warning) {
            ADD_FAILURE() << entry.message;
        }
    }
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(UIManager::containerHudBattle.Get(), Object("Screens/HudBattle")->GetComponent<Cindral::Dungeon::UI::UIHudContainer>());
    EXPECT_EQ(UIManager::containerHudExplo.Get(), Object("Screens/HudExplo")->GetComponent<Cindral::Dungeon::UI::UIHudContainer>());
    EXPECT_EQ(UIManager::windowManager.Get(), Object("Windows")->GetComponent<Cindral::Dungeon::UI::UIWindowManager>());
    ASSERT_NE(UIManager::cameraShake.Get(), nullptr);
    EXPECT_EQ(UIManager::cameraShake.Get()->GetGameObject()->Name(), "CameraShaker");
    EXPECT_EQ(UIManager::canvas.Get(), Root()->GetComponent<Engine::Canvas>());
    EXPECT_FALSE(UIManager::Elements().empty());

    Engine::GameObject::DestroyImmediate(Root());
    EXPECT_TRUE(UIManager::Elements().empty());
    EXPECT_EQ(UIManager::containerHudBattle.Get(), nullptr);
    EXPECT_EQ(UIManager::containerHudExplo.Get(), nullptr);
    EXPECT_EQ(UIManager::windowManager.Get(), nullptr);
    EXPECT_EQ(UIManager::cameraShake.Get(), nullptr);
    EXPECT_EQ(UIManager::AddHud(UIManager::containerHudBattle.Get(), "HUD/TextInfo", nullptr, nullptr), nullptr);
}

} // namespace
} // namespace MissionUITests
