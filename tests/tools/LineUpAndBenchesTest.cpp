#include "ToolSceneFixture.h"

#include "hub/CustomizationForgewrightModel.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "tools/AimIKTest.h"
#include "tools/RagdollTest.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace ToolTests {
namespace {

using Cindral::Hub::CustomizationForgewrightModel;
using Cindral::Hub::SLOT;
using Cindral::Hub::SLOT_ITEM;
using Cindral::Tools::AimIKTest;
using Cindral::Tools::RagdollTest;

class LineUpTest : public ToolSceneFixture {
protected:
    LineUpTest() { scene = Load("Tool_LineUp"); }
    CustomizationForgewrightModel* Model(int i)
    {
        Engine::GameObject* object = Object(scene, "LineUp/Forgewright" + std::to_string(i) + "/Model");
        return object ? object->GetComponent<CustomizationForgewrightModel>() : nullptr;
    }
    Engine::Scene* scene = nullptr;
};

// What is tested: the line-up's dressing. Expected: model i (0 to 6) wears variant i on head,
// arms, torso and legs, the seventh A on the legs, and shows those pieces; the eighth is set up
// with its default pieces.
TEST_F(LineUpTest, EachModelWearsItsVariantAndTheEighthIsOnlySetUp)
{
    ASSERT_NE(scene, nullptr);
    Frames(1);
    const char* letters[] = {"DEFAULT", "A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("model " + std::to_string(i));
        CustomizationForgewrightModel* model = Model(i);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->cachedSlots.size(), 4u) << "initialised";
        const int worn = i < 7 ? i : 0;
        const std::pair<SLOT, const char*> parts[] = {
            {SLOT::HEAD, "Head"}, {SLOT::ARMS, "Arms"}, {SLOT::TORSO, "Torso"}, {SLOT::LEGS, "Legs"}};
        for (const auto& [slot, part] : parts) {
            const int expected = slot == SLOT::LEGS && i == 6 ? 1 : worn;
            ASSERT_NE(model->GetSlot(slot), nullptr) << part;
            EXPECT_EQ(model->GetSlot(slot)->slotItem, static_cast<SLOT_ITEM>(expected)) << part;
            for (int v = 0; v < 7; ++v) {
                Engine::GameObject* piece = model->GetGameObject()->FindChild(std::string(part) + "_" + letters[v]);
                ASSERT_NE(piece, nullptr) << part << letters[v];
                EXPECT_EQ(piece->ActiveSelf(), v == expected) << part << "_" << letters[v];
            }
        }
    }
}

// What is tested: the line-up shots. Expected: one model shown at a time, each for 0.5 s, and
// ForgewrightWeapons/forgewright<trimmed label>.png written for each, in order.
TEST_F(LineUpTest, ShotsShowOneModelAtATimeAndNameTheFilesByTheirLabels)
{
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* row = Object(scene, "LineUp");
    Seconds(0.25f);
    for (std::size_t i = 0; i < row->ChildCount(); ++i) EXPECT_EQ(row->GetChild(i)->ActiveSelf(), i == 0) << i;
    Seconds(5.0f);
    const char* labels[] = {"Default", "A", "B", "C", "D", "E", "F legs A", "Plain"};
    const auto& written = app.Render().WrittenScreenshots();
    ASSERT_EQ(written.size(), 8u) << log.Text();
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(written[i], DataDir() / "ForgewrightWeapons" / ("forgewright" + std::string(labels[i]) + ".png"));
        EXPECT_TRUE(std::filesystem::is_regular_file(written[i])) << written[i];
    }
    for (std::size_t i = 0; i < row->ChildCount(); ++i) EXPECT_FALSE(row->GetChild(i)->ActiveSelf()) << i;
}

class AimRagdollTest : public ToolSceneFixture {
protected:
    AimRagdollTest()
    {
        scene = Load("Tool_AimRagdoll");
        aim = scene ? Object(scene, "Shooter")->GetComponent<AimIKTest>() : nullptr;
        for (int i = 0; i < 3; ++i) dummies.push_back(Object(scene, "Dummy" + std::to_string(i))->GetComponent<RagdollTest>());
    }
    void ReleaseSpace()
    {
        Key(Engine::KeyCode::Space, true);
        Frames(1);
        Key(Engine::KeyCode::Space, false);
        Frames(1);
    }
    std::vector<Engine::Rigidbody*> Bodies(int dummy) const
    {
        return dummies[static_cast<std::size_t>(dummy)]->GetGameObject()->GetComponentsInChildren<Engine::Rigidbody>(true);
    }
    float Blink(int dummy) const
    {
        auto* body = dummies[static_cast<std::size_t>(dummy)]->GetGameObject()->FindChild("Body");
        return body->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetFloat(RagdollTest::kBlinkShifting);
    }
    bool Active(const std::string& path) { return Object(scene, path)->ActiveSelf(); }

    Engine::Scene* scene = nullptr;
    AimIKTest* aim = nullptr;
    std::vector<RagdollTest*> dummies;
};

// What is tested: aiming and firing round the targets.
// Actions: Space while aiming, then once ready, then again during the shot, then twice more.
// Expected: the first aim is target 1; Space while aiming is ignored; a ready shot kills the
// target's model, fires for 1 s (impact 0.4 s) and aims at the next; Space during a shot fires
// again; the aim wraps from the last target to the first.
TEST_F(AimRagdollTest, ShotsKillTheAimedModelAndTheAimMovesRoundTheTargets)
{
    ASSERT_NE(aim, nullptr);
    Frames(1);
    EXPECT_EQ(aim->index, 1);
    ReleaseSpace();
    EXPECT_FALSE(aim->canShoot);
    EXPECT_TRUE(dummies[1]->canExplode) << "Space while aiming does nothing";
    Seconds(0.5f);
    ASSERT_TRUE(aim->canShoot);
    const glm::vec3 target = Object(scene, "Dummy1/Target")->GetTransform().Position();
    EXPECT_LT(glm::distance(Object(scene, "TargetHandler")->GetTransform().Position(), target), 1e-3f);

    ReleaseSpace();
    EXPECT_FALSE(dummies[1]->canExplode);
    EXPECT_TRUE(Active("Shooter/Barrel"));
    EXPECT_TRUE(Active("Shooter/Beam"));
    EXPECT_TRUE(Active("Hit"));
    Seconds(0.5f);
    EXPECT_FALSE(Active("Hit")) << "the impact lasts 0.4 s";
    EXPECT_TRUE(aim->canShoot) << "held through the shot";
    ReleaseSpace();
    EXPECT_TRUE(Active("Hit")) << "a second shot";
    Seconds(0.5f);
    EXPECT_EQ(aim->index, 2) << "the first shot moved the aim on";
    EXPECT_TRUE(dummies[2]->canExplode) << "the second shot was fired at the same target";
    Seconds(0.6f);
    EXPECT_EQ(aim->index, 0) << "the second shot's end wraps the aim";
    EXPECT_FALSE(Active("Shooter/Barrel"));
    EXPECT_FALSE(Active("Shooter/Beam"));
}

// What is tested: the ragdoll's kill and recovery.
// Actions: kill a model, kill it again 1 s later. Expected: the bodies are freed and pushed;
// the second kill changes nothing; after 2 s the model fades out over 1 s, then comes back
// whole (bodies kinematic) fading in over 1 s, ready again.
TEST_F(AimRagdollTest, AKilledModelFallsApartAndComesBackWhole)
{
    ASSERT_NE(aim, nullptr);
    Frames(1);
    for (Engine::Rigidbody* body : Bodies(0)) EXPECT_TRUE(body->IsKinematic());
    dummies[0]->Kill();
    for (Engine::Rigidbody* body : Bodies(0)) {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_GT(glm::length(body->Velocity()), 0.1f) << body->GetGameObject()->Name();
    }
    Seconds(1.0f);
    std::vector<glm::vec3> before;
    for (Engine::Rigidbody* body : Bodies(0)) before.push_back(body->Velocity());
    dummies[0]->Kill();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Bodies(0)[i]->Velocity(), before[i]);

    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Blink(0), 1.0f);
    Seconds(0.6f);
    const float fadingOut = Blink(0);
    EXPECT_GT(fadingOut, 0.0f);
    EXPECT_LT(fadingOut, 1.0f);
    for (Engine::Rigidbody* body : Bodies(0)) EXPECT_FALSE(body->IsKinematic()) << "still apart while fading";
    Seconds(1.0f);
    const float fadingIn = Blink(0);
    EXPECT_GT(fadingIn, 0.0f);
    EXPECT_LT(fadingIn, 1.0f);
    for (Engine::Rigidbody* body : Bodies(0)) EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(dummies[0]->canExplode);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Blink(0), 1.0f);
}

} // namespace
} // namespace ToolTests
