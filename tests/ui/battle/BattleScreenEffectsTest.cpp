// The battle screen's effects on the shipped mission interface ("DungeonUITablet"): the battle
// transition and hurt passes, the enemy overlay, and the data-net particles' world rotation; in
// headless frames of 1/30 s.

#include "ui/mission/MissionUIFixture.h"

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "ui/battle/UILumivellParticles.h"
#include "ui/battle/UIPostFXBattle.h"
#include "ui/battle/UIPostFXHurtVexil.h"
#include "ui/battle/UIPostFXVexils.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

namespace MissionUITests {
namespace {

namespace UI = Cindral::Dungeon::UI;

class BattleScreenEffectsTest : public MissionUITest {
protected:
    template <class T>
    T* Screen()
    {
        T* found = UIManager::GetUI<T>();
        EXPECT_NE(found, nullptr);
        return found;
    }
    std::shared_ptr<Engine::Material> LoadMaterial(const std::string& name)
    {
        auto material = app.Render().Content().LoadMaterial(name);
        EXPECT_NE(material, nullptr) << name;
        return material;
    }
};

// What is tested: the 2 s battle transition's "Fade", forwards and reversed, as the transition
//   step runs it (enabled, played, disabled after the duration). Actions: enable and play for 2 s;
//   sample at 1 s and 2 s; disable. Expected: forwards 0.5 then 1, reversed 0.5 then 0; drawn
//   while enabled, the picture unchanged once disabled; the given material untouched.
TEST_F(BattleScreenEffectsTest, TheTransitionFadesOverItsTwoSeconds)
{
    auto* transition = Screen<UI::UIPostFXBattle>();
    ASSERT_NE(transition, nullptr);
    const auto given = LoadMaterial("UI/PostFXBattle");
    ASSERT_NE(given, nullptr);
    const float untouched = given->GetFloat(UI::UIPostFXBattle::kFade);
    const struct {
        bool reverse;
        float atOne;
        float atTwo;
    } rows[] = {{false, 0.5f, 1.0f}, {true, 0.5f, 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reverse ? "reversed" : "forwards");
        transition->SetEnabled(true);
        transition->Play(given, 2.0f, row.reverse);
        const std::shared_ptr<Engine::Material> copy = transition->Material();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, given);
        Seconds(1.0f);
        EXPECT_TRUE(transition->IsDrawn());
        EXPECT_NEAR(copy->GetFloat(UI::UIPostFXBattle::kFade), row.atOne, 0.02f);
        Seconds(1.0f);
        EXPECT_NEAR(copy->GetFloat(UI::UIPostFXBattle::kFade), row.atTwo, 0.02f);
        transition->SetEnabled(false);
        EXPECT_FALSE(transition->IsDrawn());
    }
    EXPECT_FLOAT_EQ(given->GetFloat(UI::UIPostFXBattle::kFade), untouched);
}

// What is tested: the hurt pass of 1 s. Actions: play it; sample "_Slider" at the start, 0.5 s and
//   1 s; run on. Expected: 0, 1, 0 and "Fade" the part elapsed; the copy dropped once the second is
//   spent, the component disabled on the frame after, "_Slider" left at 0.
TEST_F(BattleScreenEffectsTest, TheHurtPassSwellsAndFadesOverItsDuration)
{
    auto* hurt = Screen<UI::UIPostFXHurtVexil>();
    ASSERT_NE(hurt, nullptr);
    EXPECT_FALSE(hurt->Enabled());
    hurt->Play(LoadMaterial("UI/PostFXHurtVexil"), 1.0f);
    EXPECT_TRUE(hurt->Enabled());
    const std::shared_ptr<Engine::Material> copy = hurt->Material();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetFloat(UI::UIPostFXHurtVexil::kSlider), 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(copy->GetFloat(UI::UIPostFXHurtVexil::kSlider), 1.0f, 0.07f);
    EXPECT_NEAR(copy->GetFloat(UI::UIPostFXHurtVexil::kFade), 0.5f, 0.04f);
    EXPECT_TRUE(hurt->IsDrawn());
    while (hurt->Material()) Frames(1);
    EXPECT_NEAR(hurt->Elapsed(), 1.0f, 0.04f);
    EXPECT_NEAR(copy->GetFloat(UI::UIPostFXHurtVexil::kSlider), 0.0f, 0.07f);
    EXPECT_NEAR(copy->GetFloat(UI::UIPostFXHurtVexil::kFade), 1.0f, 1e-4f);
    EXPECT_FALSE(hurt->IsDrawn());
    EXPECT_TRUE(hurt->Enabled()) << "disabled on the frame after";
    Frames(1);
    EXPECT_FALSE(hurt->Enabled());
    EXPECT_FLOAT_EQ(copy->GetFloat(UI::UIPostFXHurtVexil::kSlider), 0.0f);
}

// What is tested: an always-active hurt pass, and fresh copies. Actions: mark it always active,
//   play 0.5 s twice, set "_Slider" on the first copy; run past the duration. Expected: each play
//   its own copy; the material drawn unchanged until the component disables itself, and kept.
TEST_F(BattleScreenEffectsTest, AnAlwaysActiveHurtPassDrawsItsMaterialUnchanged)
{
    auto* hurt = Screen<UI::UIPostFXHurtVexil>();
    ASSERT_NE(hurt, nullptr);
    hurt->alwaysActive = true;
    const auto given = LoadMaterial("UI/PostFXHurtVexil");
    hurt->Play(given, 0.5f);
    const std::shared_ptr<Engine::Material> first = hurt->Material();
    hurt->Play(given, 0.5f);
    const std::shared_ptr<Engine::Material> copy = hurt->Material();
    ASSERT_TRUE(first && copy);
    EXPECT_NE(first, copy) << "two plays never share values";
    copy->SetFloat(UI::UIPostFXHurtVexil::kFade, 0.25f);
    Seconds(0.3f);
    EXPECT_TRUE(hurt->IsDrawn());
    EXPECT_FLOAT_EQ(copy->GetFloat(UI::UIPostFXHurtVexil::kFade), 0.25f);
    Seconds(0.4f);
    EXPECT_FALSE(hurt->Enabled());
    EXPECT_EQ(hurt->Material(), copy) << "kept";
    EXPECT_FALSE(hurt->IsDrawn());
    hurt->alwaysActive = false;
}

// What is tested: the enemy overlay. Actions: Show(2); sample at 1 s and 2 s; hide. Expected:
//   shown, its particle effect found; its own image's "_Slider" 1 at once, 0.25 at 1 s (default
//   ease), 0 at 2 s; hidden after.
TEST_F(BattleScreenEffectsTest, TheOverlaySlidesItsImageDownOverTheDuration)
{
    auto* overlay = Screen<UI::UIPostFXVexils>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsShown());
    overlay->Show(2.0f);
    EXPECT_TRUE(overlay->IsShown());
    auto* image = overlay->GetGameObject()->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->GetMaterial().GetFloat(UI::UIPostFXVexils::kSlider), 1.0f);
    ASSERT_NE(overlay->Vfx(), nullptr) << "the particle effect among its children";
    Seconds(1.0f);
    // The default ease (out-quad) is three quarters of the way at half time.
    EXPECT_NEAR(image->GetMaterial().GetFloat(UI::UIPostFXVexils::kSlider), 0.25f, 0.05f);
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(image->GetMaterial().GetFloat(UI::UIPostFXVexils::kSlider), 0.0f);
    overlay->Hide();
    EXPECT_FALSE(overlay->IsShown());
}

// What is tested: the data-net particles switch themselves off when they start and keep pointing
//   down under a turning parent. Actions: make the particles under a rig, run a frame; switch them
//   on, turn the rig (30, 45, 10), run a frame. Expected: off after the first frame; then world
//   rotation (90, 0, 0) whatever the rig's.
TEST_F(BattleScreenEffectsTest, TheDataNetParticlesKeepTheirWorldRotation)
{
    Engine::GameObject* rig = scene->CreateGameObject("Rig");
    Engine::GameObject* particles = scene->CreateGameObject("Particles");
    particles->GetTransform().SetParent(&rig->GetTransform(), false);
    particles->AddComponent<UI::UILumivellParticles>();
    Frames(1);
    EXPECT_FALSE(particles->ActiveSelf());
    particles->SetActive(true);
    rig->GetTransform().SetEulerAngles(glm::vec3(30.0f, 45.0f, 10.0f));
    Frames(1);
    const glm::quat down = Engine::Transform::EulerToQuat(glm::vec3(90.0f, 0.0f, 0.0f));
    const glm::quat got = particles->GetTransform().Rotation();
    EXPECT_NEAR(std::abs(glm::dot(got, down)), 1.0f, 1e-4f);
    EXPECT_TRUE(particles->ActiveSelf());
}

} // namespace
} // namespace MissionUITests
