// A swarm member's flight motions and the swarm model's attachment points.

#include "entities/Node.h"
#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "entities/renderers/NodeRendererMitesAttaches.h"
#include "entities/renderers/RendererFixture.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "support/FixedRandom.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace RendererTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Entities::NodeRenderer3DModelMites;
using Cindral::Dungeon::Entities::NodeRendererMitesAttaches;

// Frames of 0.05 s (the headless step scaled by 1.5).
constexpr float kStep = 0.05f;

class MiteFlightTest : public RendererFixture {
protected:
    void SetUp() override
    {
        RendererFixture::SetUp();
        Brasswick::Engine::Time::SetTimeScale(kStep * 30.0f);
        // Every draw of the presentation stream answers the top of its range: coef 0.3, time 0.7,
        // the point (1, 1, 1). The game's own stream counts what it is asked for.
        Brasswick::Engine::PresentationRandom::SetSource(std::make_shared<FixedRandom>(0xFFFFFFFFu));
        Brasswick::Engine::Random::SetSource(gameDraws);
        swarm = scene->CreateGameObject("Swarm");
        swarm->AddComponent<Cindral::Dungeon::Entities::Node>();
        swarm->GetTransform().SetPosition(kSwarm);
        member = swarm->CreateChild("Member");
        member->GetTransform().SetLocalPosition(kSlot);
        mites = member->AddComponent<NodeRenderer3DModelMites>();
        app->Tick();
    }
    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        Brasswick::Engine::PresentationRandom::ResetSource();
        RendererFixture::TearDown();
    }
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; }

    static constexpr glm::vec3 kSwarm{2.0f, 1.0f, 3.0f};
    static constexpr glm::vec3 kSlot{0.3f, 0.6f, 0.2f};
    GameObject* swarm = nullptr;
    GameObject* member = nullptr;
    NodeRenderer3DModelMites* mites = nullptr;
    std::shared_ptr<FixedRandom> gameDraws = std::make_shared<FixedRandom>(0x80000000u);
};

// What is tested: the five flight motions.
// Actions: a long move already running on the member; each motion started; frames to half its
// time and past its end; for the random flights, on through their restart.
// Expected: the running move is killed without completing; each motion reaches its end in its
// time (idle and walk within their coef of the slot, out-sine: 0.707 of the way at half time;
// the others linear: half way); idle and walk then start again with coef 0.3 over 0.7 s; the
// fly-away ends 2 along the direction from (swarm x, 0.5, swarm z) to the member; the death only
// moves the height, down to the swarm's. No flight takes a draw from the game's stream: however
// many restarts a battle's frames see, its own draws stay as they were.
TEST_F(MiteFlightTest, EachMotionReplacesTheRunningMoveWithItsOwnTween)
{
    const float third = 1.0f / std::sqrt(3.0f);
    const glm::vec3 world = kSwarm + kSlot;
    const glm::vec3 away = glm::normalize(world - glm::vec3(kSwarm.x, 0.5f, kSwarm.z)) * 2.0f;
    struct Row {
        const char* name;
        std::function<void()> start;
        // Where it ends, local (or world for the death).
        glm::vec3 end;
        bool worldSpace;
        float time;
        float halfWay;
        // The restart's end, for the motions that start again.
        bool restarts;
    };
    const std::vector<Row> rows{
        {"idle", [&] { mites->StartRandomIdleFly(0.1f, 0.1f); }, glm::vec3(0.1f * third), false, 0.1f, std::sin(0.25f * 3.14159265f), true},
        {"walk", [&] { mites->StartRandomWalkFly(0.2f, 0.2f); }, glm::vec3(0.2f * third), false, 0.2f, std::sin(0.25f * 3.14159265f), true},
        {"fly away", [&] { mites->StartRandomWalkFlyAway(); }, away, false, 0.5f, 0.5f, false},
        {"closer", [&] { mites->StartRandomWalkFlyCloser(); }, glm::vec3(0.0f), false, 0.5f, 0.5f, false},
        {"death", [&] { mites->StartDeath(); }, glm::vec3(world.x, kSwarm.y, world.z), true, 0.5f, 0.5f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Brasswick::Engine::Tweens::KillByTarget(&member->GetTransform());
        member->GetTransform().SetLocalPosition(kSlot);
        const glm::vec3 start = row.worldSpace ? member->GetTransform().Position() : kSlot;
        bool completed = false;
        auto running = Brasswick::Engine::Tweens::Move(member->GetTransform(), glm::vec3(9.0f), 10.0f, true);
        running->OnComplete([&completed] { completed = true; });

        row.start();
        EXPECT_FALSE(running->IsActive()) << "the running move is killed";
        EXPECT_FALSE(completed) << "without completing";
        const auto at = [&] { return row.worldSpace ? member->GetTransform().Position() : member->GetTransform().LocalPosition(); };
        Frames(static_cast<int>(std::lround(row.time / kStep / 2.0f)));
        EXPECT_TRUE(Near(at(), start + (row.end - start) * row.halfWay)) << "half time";
        Frames(static_cast<int>(std::lround(row.time / kStep / 2.0f)));
        EXPECT_TRUE(Near(at(), row.end)) << "at its end in its time";
        if (row.restarts) {
            Frames(static_cast<int>(std::lround(0.7f / kStep)) + 1);
            EXPECT_TRUE(Near(at(), glm::vec3(0.3f * third))) << "started again with coef 0.3 over 0.7 s";
        } else {
            Frames(4);
            EXPECT_TRUE(Near(at(), row.end)) << "it stays";
        }
    }
    EXPECT_EQ(gameDraws->draws, 0) << "the flights draw from the presentation stream only";
}

// What is tested: the swarm model's attachment points.
// Actions: initialise the part over three children, then again.
// Expected: the three direct children in child order (a grandchild is not one), then appended
// once more.
TEST_F(MiteFlightTest, AttachPointsAreTheDirectChildrenAppendedAtEachInitialisation)
{
    GameObject* model = scene->CreateGameObject("Model");
    auto* attaches = model->AddComponent<NodeRendererMitesAttaches>();
    std::vector<GameObject*> children{model->CreateChild("A"), model->CreateChild("B"), model->CreateChild("C")};
    children[1]->CreateChild("Deeper");
    const auto points = [&] {
        std::vector<GameObject*> found;
        for (const auto& point : attaches->attachPoints) found.push_back(point.Get() ? point->GetGameObject() : nullptr);
        return found;
    };
    attaches->Initialize(nullptr);
    EXPECT_EQ(points(), children);
    attaches->Initialize(nullptr);
    EXPECT_EQ(points(), (std::vector<GameObject*>{children[0], children[1], children[2], children[0], children[1], children[2]}));
}

} // namespace
} // namespace RendererTests
