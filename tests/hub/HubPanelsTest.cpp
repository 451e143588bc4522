#include "../hub/HubWidgetsFixture.h"

#include "hub/UIStarholdPart.h"
#include "hub/UIStarholdPartPopIn.h"
#include "hub/UIStarholdPartPopUp.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Hub::UIStarholdPart;
using Cindral::Hub::UIStarholdPartPopIn;
using Cindral::Hub::UIStarholdPartPopUp;

// The test scene's panels, all hidden until a test shows one.
class HubPanelsTest : public SaveTests::HubWidgetsTest {
protected:
    HubPanelsTest()
    {
        scene = app->Scenes().LoadScene("TestHubPanels", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        Frames(1);
    }

    Engine::GameObject* Panel(const char* name) const
    {
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == "PanelsCanvas") return root->FindChild(name);
        }
        return nullptr;
    }
    template <class T>
    T* Show(const char* name)
    {
        Engine::GameObject* object = Panel(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return nullptr;
        object->SetActive(true);
        return object->GetComponent<T>();
    }
    // Game time from now.
    void Wait(float seconds) { TickSeconds(*app, seconds); }

    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
    static glm::vec3 Scale(const Engine::Image* image) { return image->GetGameObject()->GetTransform().LocalScale(); }
    static glm::vec2 Anchored(const UIStarholdPart* part)
    {
        return part->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
    static float Yaw(const UIStarholdPart* part)
    {
        float yaw = part->GetGameObject()->GetTransform().LocalEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }

    Engine::Scene* scene = nullptr;
};

// What is tested: the pop-in's frame runs border across (0.25 s), border down (0.25 s), background
// fade (0.25 s), then the content; a panel from a side starts off by 100 and turned by 30 degrees
// and comes home after 0.5 s and a frame, over 0.5 s; one with no side stays where it is.
TEST_F(HubPanelsTest, PopInPlaysItsFrameThenSlidesHomeFromItsSide)
{
    const struct {
        const char* panel;
        glm::vec2 start;
        float yaw;
    } cases[] = {
        {"PopInRight", {100.0f, 0.0f}, 30.0f},
        {"PopInLeft", {-100.0f, 0.0f}, -30.0f},
        {"PopInStill", {37.0f, 12.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        // A panel with no side keeps whatever place its layout gave it.
        Panel(c.panel)->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({37.0f, 12.0f});
        auto* panel = Show<UIStarholdPartPopIn>(c.panel);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->Background(), nullptr);
        ASSERT_NE(panel->Border(), nullptr);

        EXPECT_FALSE(Shown(panel->Content()));
        EXPECT_TRUE(Shown(panel->Background()->GetGameObject()));
        EXPECT_FLOAT_EQ(panel->Background()->Alpha(), 0.0f);
        EXPECT_TRUE(Shown(panel->Border()->GetGameObject()));
        EXPECT_FLOAT_EQ(Scale(panel->Border()).y, 0.1f);
        EXPECT_FLOAT_EQ(Anchored(panel).x, c.start.x);
        EXPECT_FLOAT_EQ(Anchored(panel).y, c.start.y);
        EXPECT_NEAR(Yaw(panel), c.yaw, 1e-3f);

        Wait(0.1f);
        EXPECT_GT(Scale(panel->Border()).x, 0.0f);
        EXPECT_LT(Scale(panel->Border()).x, 1.0f);
        EXPECT_FLOAT_EQ(Scale(panel->Border()).y, 0.1f);
        Wait(0.2f);
        EXPECT_FLOAT_EQ(Scale(panel->Border()).x, 1.0f);
        EXPECT_GT(Scale(panel->Border()).y, 0.1f);
        EXPECT_LT(Scale(panel->Border()).y, 1.0f);
        EXPECT_FLOAT_EQ(panel->Background()->Alpha(), 0.0f);
        // Still waiting to slide at 0.45 s.
        Wait(0.15f);
        EXPECT_FLOAT_EQ(Anchored(panel).x, c.start.x);
        Wait(0.15f);
        EXPECT_FLOAT_EQ(Scale(panel->Border()).y, 1.0f);
        EXPECT_GT(panel->Background()->Alpha(), 0.0f);
        EXPECT_LT(panel->Background()->Alpha(), 1.0f);
        EXPECT_FALSE(Shown(panel->Content()));
        Wait(0.2f);
        EXPECT_FLOAT_EQ(panel->Background()->Alpha(), 1.0f);
        EXPECT_TRUE(Shown(panel->Content()));
        Wait(0.4f);
        const glm::vec2 home = c.yaw == 0.0f ? c.start : glm::vec2(0.0f);
        EXPECT_NEAR(Anchored(panel).x, home.x, 1e-3f);
        EXPECT_NEAR(Anchored(panel).y, home.y, 1e-3f);
        EXPECT_NEAR(Yaw(panel), 0.0f, 1e-3f);
    }
}

// What is tested: a pop-in disabled in the middle stops, and the next display plays it all
// again from the start, without the cut run's tweens pulling under it.
TEST_F(HubPanelsTest, PopInCutMidwayStartsOverOnTheNextDisplay)
{
    auto* panel = Show<UIStarholdPartPopIn>("PopInRight");
    ASSERT_NE(panel, nullptr);
    Wait(0.4f);
    // Cut while the border grows down, and shown again at once.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(Scale(panel->Border()).y, 0.1f);
    EXPECT_LT(Scale(panel->Border()).x, 1.0f);
    EXPECT_FLOAT_EQ(panel->Background()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Anchored(panel).x, 100.0f);
    EXPECT_FALSE(Shown(panel->Content()));
    Wait(1.1f);
    EXPECT_TRUE(Shown(panel->Content()));
    EXPECT_NEAR(Anchored(panel).x, 0.0f, 1e-3f);
}

// What is tested: without autoDisplay, enabling a panel hides it all and nothing plays until
// Display; the plain part likewise shows its content only on Display.
TEST_F(HubPanelsTest, WithoutAutoDisplayNothingShowsUntilDisplay)
{
    auto* panel = Show<UIStarholdPartPopIn>("PopInManual");
    ASSERT_NE(panel, nullptr);
    Wait(1.0f);
    EXPECT_FALSE(Shown(panel->Content()));
    EXPECT_FALSE(Shown(panel->Background()->GetGameObject()));
    EXPECT_FALSE(Shown(panel->Border()->GetGameObject()));
    panel->Display();
    Wait(0.8f);
    EXPECT_TRUE(Shown(panel->Content()));

    auto* plain = Show<UIStarholdPart>("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(Shown(plain->Content()));
    plain->Display();
    EXPECT_TRUE(Shown(plain->Content()));
    plain->Hide();
    EXPECT_FALSE(Shown(plain->Content()));
}

// What is tested: the pop-up's border grows down over 0.25 s, then the background opens across
// over 0.25 s with the content shown at once; its side moves nothing.
TEST_F(HubPanelsTest, PopUpGrowsItsBorderDownThenOpensItsBackgroundWithTheContent)
{
    auto* panel = Show<UIStarholdPartPopUp>("PopUp");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->direction, UIStarholdPartPopUp::LEFT);
    EXPECT_FALSE(Shown(panel->Content()));
    EXPECT_EQ(Scale(panel->Background()), glm::vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Scale(panel->Border()), glm::vec3(1.0f, 0.1f, 1.0f));
    Wait(0.2f);
    EXPECT_GT(Scale(panel->Border()).y, 0.1f);
    EXPECT_FLOAT_EQ(Scale(panel->Background()).x, 0.0f);
    EXPECT_FALSE(Shown(panel->Content()));
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Scale(panel->Border()).y, 1.0f);
    EXPECT_TRUE(Shown(panel->Content()));
    EXPECT_GT(Scale(panel->Background()).x, 0.0f);
    EXPECT_LT(Scale(panel->Background()).x, 1.0f);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel->Background()).x, 1.0f);
    EXPECT_EQ(Anchored(panel), glm::vec2(0.0f));
    EXPECT_NEAR(Yaw(panel), 0.0f, 1e-3f);

    panel->Hide();
    EXPECT_FALSE(Shown(panel->Content()));
    EXPECT_FALSE(Shown(panel->Background()->GetGameObject()));
    EXPECT_FALSE(Shown(panel->Border()->GetGameObject()));
}

// What is tested: a side that is none of NONE, LEFT and RIGHT fails the scene's load, naming the
// field and the value.
TEST_F(HubPanelsTest, AnUnknownSideFailsTheLoadNamingTheField)
{
    std::string error;
    EXPECT_EQ(app->Scenes().LoadScene("TestHubPanelsBadDirection", Engine::LoadSceneMode::Additive, &error), nullptr);
    EXPECT_NE(error.find("direction"), std::string::npos) << error;
    EXPECT_NE(error.find("SIDEWAYS"), std::string::npos) << error;
}

} // namespace
