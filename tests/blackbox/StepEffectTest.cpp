#include "StepFixture.h"

#include "entities/Node.h"
#include "framework/Utils/TimeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "blackbox/StepCallback.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "timelines/StepVFXProjectileContainerStop.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"
#include "vfx/VFXContent.h"
#include "vfx/VFXProjectileContainer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace BlackboxTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXProjectileContainer;
using Cindral::Dungeon::Entities::Node;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;

constexpr const char* kFlash = "VFX/MuzzleFlash";
// Flies at 8 per second and completes 0.5 s after it arrives.
constexpr const char* kBolt = "VFX/PlasmaBolt";

// The sample effects' templates, a time manager, and a shooting unit whose node notes every
// event raised on it as "name@frame".
class EffectSteps : public StepFixture {
public:
    explicit EffectSteps(bool withTimeManager = true)
    {
        Cindral::Dungeon::Effects::VFXContent::RegisterComponents(app->Components());
        if (withTimeManager) scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        shooter = scene->CreateGameObject("Shooter")->AddComponent<Node>();
        shooter->AddOnEventTriggered([this](const std::string& name) {
            events.push_back(name + "@" + std::to_string(Brasswick::Engine::Time::FrameCount()));
        });
        Tick();
        log.entries.clear();
    }
    std::string At(std::int64_t frame) const { return "@" + std::to_string(frame); }

    Node* shooter = nullptr;
    std::vector<std::string> events;
};

// What is tested: the single-effect step's life: made at build, placed at start, played.
// Actions: build steps at a point with a direction, at a node that moves after the build, with
// a delay of 0.5 s, and one whose effect is destroyed before it starts.
// Expected: each effect exists hidden at its origin from the build, facing nowhere yet; at start
// it is shown and played at the point facing the direction, at the node's new position, 0.5 s
// later, or not at all (one warning); every step is done in frame 1.
TEST(EffectStepsTest, ASingleEffectIsMadeHiddenAtBuildAndPlaysAtItsOriginsCurrentPlaceAtStart)
{
    EffectSteps fixture;
    auto atPoint = std::make_shared<Steps::StepVFXPlay<VFX>>(kFlash, glm::vec3(1, 0, 2), glm::vec3(1, 0, 0));
    VFX* flash = atPoint->GetVfx();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->GetGameObject()->ActiveSelf());
    ExpectNear(flash->GetGameObject()->GetTransform().Position(), {1, 0, 2});
    // No direction yet: still facing +z.
    ExpectNear(flash->GetGameObject()->GetTransform().TransformDirection({0, 0, 1}), {0, 0, 1});
    fixture.Append(atPoint);
    EXPECT_EQ(fixture.FramesUntilDone(*atPoint), 1);
    EXPECT_TRUE(flash->GetGameObject()->ActiveSelf());
    EXPECT_EQ(flash->PlayCount(), 1);
    ExpectNear(flash->GetGameObject()->GetTransform().TransformDirection({0, 0, 1}), {1, 0, 0});

    GameObject* muzzle = fixture.scene->CreateGameObject("Muzzle");
    auto atNode = std::make_shared<Steps::StepVFXPlay<VFX>>(kFlash, &muzzle->GetTransform());
    muzzle->GetTransform().SetPosition({5, 1, 5});
    fixture.Append(atNode);
    EXPECT_EQ(fixture.FramesUntilDone(*atNode), 1);
    ExpectNear(atNode->GetVfx()->GetGameObject()->GetTransform().Position(), {5, 1, 5});
    EXPECT_EQ(atNode->GetVfx()->PlayCount(), 1);

    auto delayed = std::make_shared<Steps::StepVFXPlay<VFX>>(kFlash, glm::vec3(0, 0, 3));
    EXPECT_EQ(&delayed->SetDelay(0.5f), delayed.get());
    fixture.Append(delayed);
    EXPECT_EQ(fixture.FramesUntilDone(*delayed), 1);
    EXPECT_EQ(delayed->GetVfx()->PlayCount(), 0);
    EXPECT_FALSE(delayed->GetVfx()->GetGameObject()->ActiveSelf());
    fixture.Tick(2);
    EXPECT_EQ(delayed->GetVfx()->PlayCount(), 1);
    EXPECT_TRUE(delayed->GetVfx()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();

    auto gone = std::make_shared<Steps::StepVFXPlay<VFX>>(kFlash, glm::vec3(0));
    GameObject::DestroyImmediate(gone->GetVfx()->GetGameObject());
    fixture.Append(gone);
    EXPECT_EQ(fixture.FramesUntilDone(*gone), 1);
    EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();

    auto goneLater = std::make_shared<Steps::StepVFXPlay<VFX>>(kFlash, glm::vec3(0));
    goneLater->SetDelay(0.5f);
    fixture.Append(goneLater);
    EXPECT_EQ(fixture.FramesUntilDone(*goneLater), 1);
    GameObject::DestroyImmediate(goneLater->GetVfx()->GetGameObject());
    fixture.Tick(3);  // the delayed play finds the effect gone and does nothing
}

// What is tested: a delayed effect without a time manager.
// Actions: play a single effect with a delay of 0.5 s when no time manager exists.
// Expected: done in frame 1 with one warning; the effect is never shown nor played.
TEST(EffectStepsTest, ADelayedEffectWithoutATimeManagerIsDropped)
{
    EffectSteps fixture(false);
    auto delayed = std::make_shared<Steps::StepVFXPlay<VFX>>(kFlash, glm::vec3(0, 0, 3));
    delayed->SetDelay(0.5f);
    fixture.Append(delayed);
    EXPECT_EQ(fixture.FramesUntilDone(*delayed), 1);
    fixture.Tick(4);
    EXPECT_EQ(delayed->GetVfx()->PlayCount(), 0);
    EXPECT_FALSE(delayed->GetVfx()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Warning, {"time manager"}), 1) << fixture.WarningText();
}

// What is tested: the projectile container step's events and its double end.
// Actions: fire the bolt 4 units (0.5 s of flight, 0.5 s of impact) with both event names and
// SetStopAtEnd; again without event names; again with an update callback and no stop.
// Expected: the reach event is raised once on arrival (frame 2); the container completes in
// frame 4, which raises the completion event and stops it; the step ends at the next update
// (frame 5) and raises the completion event a second time, its second Stop finding the
// container gone; without names nothing is raised and only the completion is waited for; the
// callback hears every frame of the play and none after it.
TEST(EffectStepsTest, AProjectileRaisesItsReachEventOnceAndItsCompletionTwiceAndEndsAtTheNextUpdate)
{
    {
        SCOPED_TRACE("with event names and stop at end");
        EffectSteps fixture;
        auto step = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
            kBolt, fixture.shooter, nullptr, std::string("Attack_Hit"), std::string("Attack_End"));
        EXPECT_EQ(&step->SetPosition(glm::vec3(0), glm::vec3(4, 0, 0)), step.get());
        EXPECT_EQ(&step->SetStopAtEnd(), step.get());
        EXPECT_EQ(&step->SetScale(glm::vec3(2)), step.get());
        const Brasswick::Engine::ObjectRef<VFXProjectileContainer> bolt(step->GetVfx());
        ASSERT_TRUE(bolt);
        const std::int64_t first = Brasswick::Engine::Time::FrameCount() + 1;
        fixture.Append(step);
        fixture.Tick();
        ExpectNear(bolt->GetGameObject()->GetTransform().LocalScale(), {2, 2, 2});
        EXPECT_EQ(fixture.FramesUntilDone(*step) + 1, 5);
        EXPECT_EQ(fixture.events, (std::vector<std::string>{"Attack_Hit" + fixture.At(first + 1), "Attack_End" + fixture.At(first + 3),
                                                            "Attack_End" + fixture.At(first + 4)}));
        EXPECT_FALSE(bolt) << "the container is gone";
        fixture.Tick(2);
        EXPECT_EQ(fixture.events.size(), 3u);
    }
    {
        SCOPED_TRACE("without event names");
        EffectSteps fixture;
        auto step = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
            kBolt, fixture.shooter, nullptr, std::nullopt, std::nullopt);
        step->SetPosition(glm::vec3(0), glm::vec3(4, 0, 0));
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 5);
        EXPECT_TRUE(fixture.events.empty());
    }
    {
        SCOPED_TRACE("update callback, from a node");
        EffectSteps fixture;
        GameObject* barrel = fixture.scene->CreateGameObject("Barrel");
        barrel->GetTransform().SetPosition({0, 0, 4});
        auto step = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
            kBolt, fixture.shooter, nullptr, std::nullopt, std::string("Attack_End"));
        std::vector<glm::vec3> seen;
        step->SetPosition(&barrel->GetTransform(), glm::vec3(4, 0, 4));
        step->SetUpdateCallback([&](VFXProjectileContainer* bolt) { seen.push_back(bolt->GetGameObject()->GetTransform().Position()); });
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 5);
        ASSERT_EQ(seen.size(), 4u) << "frames 1 to 4";
        ExpectNear(seen[0], {2, 0, 4});
        ExpectNear(seen[1], {4, 0, 4});
        EXPECT_EQ(fixture.events.size(), 2u);
    }
}

// What is tested: the reach event releases a hit waiting for it on another lane.
// Actions: fire the bolt on one lane; on another, wait for the shooter's "Attack_Hit" event,
// then note the frame of the hit.
// Expected: the hit plays at the wait's next update after the arrival (frame 3), while the bolt's
// own step still holds its lane until the impact is over (frame 5).
TEST(EffectStepsTest, TheReachEventReleasesAHitWaitingForItOnAnotherLane)
{
    EffectSteps fixture;
    auto bolt = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
        kBolt, fixture.shooter, nullptr, std::string("Attack_Hit"), std::nullopt);
    bolt->SetPosition(glm::vec3(0), glm::vec3(4, 0, 0));
    const std::int64_t first = Brasswick::Engine::Time::FrameCount() + 1;
    std::int64_t hitAt = 0;
    fixture.Append(bolt, StepFixture::LAYER::CHARACTER_1);
    fixture.Append(std::make_shared<Steps::StepWaitForNodeEvent>(fixture.shooter,
                                                                 Cindral::Dungeon::Entities::NodeConfig::EVENT::Attack_Hit),
                   StepFixture::LAYER::CHARACTER_2);
    fixture.Append(std::make_shared<Steps::StepCallback>([&] { hitAt = Brasswick::Engine::Time::FrameCount(); }),
                   StepFixture::LAYER::CHARACTER_2);
    EXPECT_EQ(fixture.FramesUntilDone(*bolt), 5);
    EXPECT_EQ(hitAt, first + 2);
}

// What is tested: the stop step, and a play step whose container goes before it completes.
// Actions: fire the bolt, stop it in flight with the stop step; play a container destroyed
// before it starts; stop a missing container.
// Expected: the stop ends in frame 1 and the container goes; the play step then ends at its next
// update (one completion event) instead of waiting for ever; the destroyed and missing
// containers end at once with one warning each.
TEST(EffectStepsTest, StoppingAContainerEndsItsPlayStepAndMissingContainersEndAtOnce)
{
    EffectSteps fixture;
    auto play = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
        kBolt, fixture.shooter, nullptr, std::string("Attack_Hit"), std::string("Attack_End"));
    play->SetPosition(glm::vec3(0), glm::vec3(40, 0, 0));
    fixture.Append(play);
    fixture.Tick();
    auto stop = std::make_shared<Steps::StepVFXProjectileContainerStop<VFXProjectileContainer>>(play->GetVfx());
    fixture.Append(stop, StepFixture::LAYER::CHARACTER_1);
    EXPECT_EQ(fixture.FramesUntilDone(*stop), 1);
    EXPECT_EQ(play->GetVfx(), nullptr);
    EXPECT_EQ(fixture.FramesUntilDone(*play), 1);
    EXPECT_EQ(fixture.events.size(), 1u);
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();

    auto destroyed = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
        kBolt, fixture.shooter, nullptr, std::nullopt, std::nullopt);
    GameObject::DestroyImmediate(destroyed->GetVfx()->GetGameObject());
    fixture.Append(destroyed);
    EXPECT_EQ(fixture.FramesUntilDone(*destroyed), 1);
    auto missing = std::make_shared<Steps::StepVFXProjectileContainerStop<VFXProjectileContainer>>(nullptr);
    fixture.Append(missing);
    EXPECT_EQ(fixture.FramesUntilDone(*missing), 1);
    EXPECT_EQ(fixture.Warnings(), 2) << fixture.WarningText();
}

// What is tested: effect templates that are not there.
// Actions: build a single-effect step and a projectile step from a template that does not
// exist, and a projectile step from a template without a container.
// Expected: an error naming each template at build; the steps end at once with a warning.
TEST(EffectStepsTest, AMissingEffectTemplateIsAnErrorNamingItAndItsStepsEndAtOnce)
{
    EffectSteps fixture;
    auto single = std::make_shared<Steps::StepVFXPlay<VFX>>("VFX/NoSuchFlash", glm::vec3(0));
    auto bolt = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
        "VFX/NoSuchBolt", fixture.shooter, nullptr, std::nullopt, std::nullopt);
    auto wrongKind = std::make_shared<Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>>(
        kFlash, fixture.shooter, nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Error, {"VFX/NoSuchFlash"}), 1);
    EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Error, {"VFX/NoSuchBolt"}), 1);
    EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Error, {"VFX/MuzzleFlash"}), 1);
    for (const std::shared_ptr<Steps::IStep>& step : std::vector<std::shared_ptr<Steps::IStep>>{single, bolt, wrongKind}) {
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
    }
    EXPECT_EQ(fixture.Warnings(), 3) << fixture.WarningText();
}

} // namespace
} // namespace BlackboxTests
