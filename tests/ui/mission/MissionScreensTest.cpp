#include "MissionUIFixture.h"

#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerCommon2.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIMeta.h"
#include "ui/mission/UITransitionFade.h"

namespace MissionUITests {
namespace {

using Cindral::Dungeon::UI::UIBtnMenu;
using Cindral::Dungeon::UI::UIContainerCommon;
using Cindral::Dungeon::UI::UIContainerCommon2;
using Cindral::Dungeon::UI::UIContainerExplo;
using Cindral::Dungeon::UI::UIMeta;
using Cindral::Dungeon::UI::UITransitionFade;

// The meta bar with a menu button of its own registry (the shipped bar's button comes with the
// mission's buttons).
class UIMetaTest : public MissionUITest {
protected:
    UIMetaTest() : MissionUITest(false)
    {
        scene = app.Scenes().LoadScene("TestMissionUIMeta", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        app.Tick();
        meta = UIManager::GetUI<UIMeta>();
        EXPECT_NE(meta, nullptr);
    }
    Engine::Button& MenuButton() { return *Object("Meta/BtnMenu")->GetComponent<Engine::Button>(); }
    bool Shown(std::string_view path) { return Object(path)->ActiveSelf(); }

    UIMeta* meta = nullptr;
};

// What is tested: the meta bar's show, delayed show, disable and hide.
// Actions: start hidden; ShowDelayed; Disable; Hide; Show.
// Expected: nothing shows before 0.5 s, then the bar, the counter and a clickable menu button;
// Disable leaves only the button unclickable; Hide takes the bar and the counter and leaves the
// button as it was; Show makes it clickable again.
TEST_F(UIMetaTest, TheBarShowsHalfASecondLaterAndItsHideLeavesTheMenuButtonAlone)
{
    ASSERT_NE(meta, nullptr);
    EXPECT_FALSE(Shown("Meta/Bar")) << "registered screens start hidden";
    EXPECT_FALSE(Shown("Meta/ResourceNoctrine"));
    MenuButton().SetInteractable(false);

    meta->StartRoutine(meta->ShowDelayed());
    Frames(14);
    EXPECT_FALSE(Shown("Meta/Bar")) << "not before 0.5 s";
    EXPECT_FALSE(MenuButton().Interactable());
    Frames(2);
    EXPECT_TRUE(Shown("Meta/Bar"));
    EXPECT_TRUE(Shown("Meta/ResourceNoctrine"));
    EXPECT_TRUE(Shown("Meta/BtnMenu"));
    EXPECT_TRUE(MenuButton().Interactable());

    meta->Disable();
    EXPECT_FALSE(MenuButton().Interactable());
    EXPECT_TRUE(Shown("Meta/Bar"));

    meta->Hide();
    EXPECT_FALSE(Shown("Meta/Bar"));
    EXPECT_FALSE(Shown("Meta/ResourceNoctrine"));
    EXPECT_TRUE(Shown("Meta/BtnMenu")) << "the button keeps its state";
    EXPECT_FALSE(MenuButton().Interactable());

    meta->Show();
    EXPECT_TRUE(Shown("Meta/Bar"));
    EXPECT_TRUE(MenuButton().Interactable());
}

// What is tested: the shipped containers. Actions: show each, then hide it.
// Expected: each starts hidden, its Show brings up its own object and its Hide takes it away.
TEST_F(MissionUITest, EachContainerShowsAndHidesItsOwnObject)
{
    const struct {
        const char* path;
        std::function<void()> show;
        std::function<void()> hide;
    } cases[] = {
        {"Screens/ContainerCommon", [] { UIManager::GetUI<UIContainerCommon>()->Show(); },
         [] { UIManager::GetUI<UIContainerCommon>()->Hide(); }},
        {"Screens/ContainerCommon2", [] { UIManager::GetUI<UIContainerCommon2>()->Show(); },
         [] { UIManager::GetUI<UIContainerCommon2>()->Hide(); }},
        {"Screens/ContainerExplo", [] { UIManager::GetUI<UIContainerExplo>()->Show(); },
         [] { UIManager::GetUI<UIContainerExplo>()->Hide(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(Object(c.path)->ActiveSelf());
        c.show();
        EXPECT_TRUE(Object(c.path)->ActiveSelf());
        c.hide();
        EXPECT_FALSE(Object(c.path)->ActiveSelf());
    }
}

// What is tested: the transition fade's timings. Actions: show and hide with 0 and with 0.3, 1
// and 5 s. Expected: 0 acts at once (black, or gone); any positive duration fades over 0.3 s
// (9 frames), from clear to black, or to clear and then gone.
TEST_F(MissionUITest, TheTransitionFadeTakesThreeTenthsOfASecondForAnyDuration)
{
    auto* fade = UIManager::GetUI<UITransitionFade>();
    ASSERT_NE(fade, nullptr);
    Engine::GameObject* object = fade->GetGameObject();
    Engine::Image* image = fade->ImgFade();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(object->ActiveSelf()) << "registered screens start hidden";

    fade->Show(0.0f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    fade->Hide(0.0f);
    EXPECT_FALSE(object->ActiveSelf());

    for (float duration : {0.3f, 1.0f, 5.0f}) {
        SCOPED_TRACE(duration);
        fade->Show(duration);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(image->Alpha(), 0.0f);
        Frames(8);
        EXPECT_LT(image->Alpha(), 1.0f);
        Frames(1);
        EXPECT_EQ(image->Alpha(), 1.0f);
        EXPECT_EQ(image->GetColor().r, 0.0f);

        fade->Hide(duration);
        Frames(8);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_GT(image->Alpha(), 0.0f);
        Frames(1);
        EXPECT_EQ(image->Alpha(), 0.0f);
        EXPECT_FALSE(object->ActiveSelf());
    }

    // The last call wins: a hide cut by a show ends shown.
    fade->Show(0.3f);
    Frames(9);
    fade->Hide(0.3f);
    Frames(4);
    fade->Show(0.3f);
    Frames(12);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(image->Alpha(), 1.0f);
}

} // namespace
} // namespace MissionUITests
