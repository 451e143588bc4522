// The mite flock: BoidController spawns members of "Figures/MiteBoid" (a small trigger sphere
// on layer 2 with a BoidBehaviour), and SchoolOfMites draws them in one instanced draw.

#include "DecorationFixture.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContent.h"
#include "platform/scene/Transform.h"
#include "scene/BoidBehaviour.h"
#include "scene/BoidController.h"
#include "scene/SchoolOfMites.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace DecorationTests {
namespace {

using Cindral::Scene::BoidBehaviour;
using Cindral::Scene::BoidController;
using Cindral::Scene::SchoolOfMites;

constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

class MiteFlockTest : public DecorationFixture {
protected:
    MiteFlockTest()
    {
        scene = app.Scenes().CreateScene("Flock");
        Engine::GameObject* eye = scene->CreateGameObject("Eye");
        eye->GetTransform().SetPosition({0.0f, 2.0f, -15.0f});
        eye->AddComponent<Engine::Camera>();
        school = scene->CreateGameObject("School")->AddComponent<SchoolOfMites>();
        school->meshInstanced = app.Render().Content().LoadModel("Figures/MiteDart");
        Engine::GameObject* holder = scene->CreateGameObject("Controller");
        holder->GetTransform().SetParent(&school->GetGameObject()->GetTransform());
        holder->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        holder->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // forward along +x
        controller = holder->AddComponent<BoidController>();
        controller->boidPrefab = "Figures/MiteBoid";
        controller->spawnCount = 0;
        controller->searchLayer = 1 << 2;
    }
    // Instanced items drawn last frame.
    int DrawnMites()
    {
        int drawn = 0;
        for (const auto& view : app.Render().LastFrame().views) {
            for (const auto& item : view.items) drawn += item.objectPath == "Instanced/" + school->meshInstanced->name;
        }
        return drawn;
    }

    Engine::Scene* scene = nullptr;
    SchoolOfMites* school = nullptr;
    BoidController* controller = nullptr;
};

// What is tested: a member with no neighbour but itself.
// Expected: it steers toward the controller's forward plus the normalised direction to the
// controller, and turns that way.
TEST_F(MiteFlockTest, ALoneMemberHeadsAlongTheControllerAndBackToIt)
{
    Frames(1);
    BoidBehaviour* mite = controller->Spawn({0.0f, 2.0f, 5.0f});
    ASSERT_NE(mite, nullptr);
    Frames(1);
    mite->GetTransform()->SetPosition({0.0f, 2.0f, 5.0f});
    const glm::vec3 expected = glm::vec3(1.0f, 0.0f, 0.0f) + glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 direction = mite->Direction();
    EXPECT_NEAR(glm::length(direction - expected), 0.0f, 1e-4f);

    const float before = glm::dot(mite->GetTransform()->Rotation() * kForward, glm::normalize(expected));
    Frames(10);
    const float after = glm::dot(mite->GetTransform()->Rotation() * kForward, glm::normalize(mite->Direction()));
    EXPECT_GT(after, before) << "it turns toward where it steers";
}

// What is tested: the push between two members, by distance.
// Expected: the line between them times clamp01(1 - d / 2) / d, so 0.75 long at 0.5 apart,
// nothing at 2 or more, nothing (and no NaN) for two on one point.
TEST_F(MiteFlockTest, SeparationFallsToNothingAtTheNeighbourDistance)
{
    struct Case {
        float apart;
        float push;
    };
    for (const Case c : {Case{0.5f, 0.75f}, Case{1.0f, 0.5f}, Case{2.0f, 0.0f}, Case{3.0f, 0.0f}, Case{0.0f, 0.0f},
                         Case{5e-5f, 0.0f}}) {
        const glm::vec3 push = BoidBehaviour::Separation({c.apart, 0.0f, 0.0f}, glm::vec3(0.0f), 2.0f);
        EXPECT_NEAR(push.x, c.push, 1e-5f) << c.apart;
        EXPECT_TRUE(std::isfinite(push.x)) << c.apart;
    }

    // In a flock: two members half a unit apart on the controller's point push straight apart.
    Frames(1);
    BoidBehaviour* a = controller->Spawn({0.0f, 2.0f, 0.0f});
    BoidBehaviour* b = controller->Spawn({0.5f, 2.0f, 0.0f});
    Frames(1);
    a->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
    b->GetTransform()->SetPosition({0.5f, 2.0f, 0.0f});
    a->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    b->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 alignment = (glm::vec3(1.0f, 0.0f, 0.0f) + kForward) * 0.5f;
    const glm::vec3 cohesion = glm::normalize((glm::vec3(0.0f, 2.0f, 0.0f) + glm::vec3(0.5f, 2.0f, 0.0f)) * 0.5f -
                                              glm::vec3(0.0f, 2.0f, 0.0f));
    const glm::vec3 expected = glm::vec3(-0.75f, 0.0f, 0.0f) + alignment + cohesion;
    EXPECT_NEAR(glm::length(a->Direction() - expected), 0.0f, 1e-4f);
}

// What is tested: members spawned on one point (a fault once: the push divided by 0).
// Expected: after a second of flight every member's position and rotation are finite.
TEST_F(MiteFlockTest, MembersOnOnePointStayFinite)
{
    Frames(1);
    for (int i = 0; i < 3; ++i) ASSERT_NE(controller->Spawn({1.0f, 2.0f, 1.0f}), nullptr);
    school->Calculate();
    Seconds(1.0f);
    ASSERT_EQ(school->mites.size(), 3u);
    for (const auto& mite : school->mites) {
        const glm::vec3 p = mite->GetTransform()->Position();
        const glm::quat q = mite->GetTransform()->Rotation();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x));
    }
}

// What is tested: the noisy speed with the default velocity 6 and variation 0.5.
// Expected: within 3 and 9 at every time and noise offset tried.
TEST_F(MiteFlockTest, TheSpeedStaysWithinHalfAgainEitherWay)
{
    Frames(1);
    BoidBehaviour* mite = controller->Spawn({0.0f, 2.0f, 0.0f});
    ASSERT_NE(mite, nullptr);
    float low = 100.0f;
    float high = 0.0f;
    for (int offset = 0; offset < 10; ++offset) {
        mite->noiseOffset = offset * 1.37f;
        for (int i = 0; i < 400; ++i) {
            const float speed = mite->Speed(i * 0.05);
            low = std::min(low, speed);
            high = std::max(high, speed);
        }
    }
    EXPECT_GE(low, 3.0f);
    EXPECT_LE(high, 9.0f);
    EXPECT_LT(low, 5.0f) << "the noise varies it";
    EXPECT_GT(high, 7.0f);
}

// What is tested: a flock spawned after the school was made, then drawn.
// Expected: nothing drawn until Calculate runs again (the controller runs it when it starts);
// then one instanced draw a frame with a matrix per member, at the members' places.
TEST_F(MiteFlockTest, ALaterFlockIsDrawnOnceCalculatedInOneInstancedDraw)
{
    Frames(1);
    EXPECT_TRUE(school->mites.empty());
    for (int i = 0; i < 5; ++i) controller->Spawn();
    Frames(1);
    EXPECT_EQ(DrawnMites(), 0) << "not taken in yet";

    Engine::GameObject* second = scene->CreateGameObject("Second");
    second->GetTransform().SetParent(&school->GetGameObject()->GetTransform());
    auto* late = second->AddComponent<BoidController>();
    late->boidPrefab = "Figures/MiteBoid";
    late->spawnCount = 7;
    late->searchLayer = 1 << 2;
    Frames(2);
    ASSERT_EQ(school->mites.size(), 12u);
    ASSERT_EQ(school->matrices.size(), 12u);
    EXPECT_EQ(DrawnMites(), 12);
    for (std::size_t i = 0; i < school->mites.size(); ++i) {
        const glm::vec3 p = school->mites[i]->GetTransform()->Position();
        EXPECT_NEAR(glm::length(glm::vec3(school->matrices[i][3]) - p), 0.0f, 1e-4f);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();
}

// What is tested: a flock whose controller names no member template, and a controller in a
// scene without a school.
// Expected: the first fails the load naming the file and field; the second warns once,
// naming the object, and spawns its members.
TEST_F(MiteFlockTest, AMissingTemplateFailsTheLoadAndAMissingSchoolWarns)
{
    std::string error;
    EXPECT_EQ(app.Scenes().LoadScene("TestMiteFlockUnknownMember", Engine::LoadSceneMode::Additive, &error), nullptr);
    EXPECT_NE(error.find("TestMiteFlockUnknownMember"), std::string::npos) << error;
    EXPECT_NE(error.find("boidPrefab"), std::string::npos) << error;

    Engine::GameObject::DestroyImmediate(school->GetGameObject());
    Engine::GameObject* lone = scene->CreateGameObject("LoneController");
    auto* alone = lone->AddComponent<BoidController>();
    alone->boidPrefab = "Figures/MiteBoid";
    alone->spawnCount = 2;
    Frames(2);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'LoneController'", "SchoolOfMites"}), 1) << log.Text();
    EXPECT_EQ(lone->GetComponentsInChildren<BoidBehaviour>().size(), 2u);
}

} // namespace
} // namespace DecorationTests
