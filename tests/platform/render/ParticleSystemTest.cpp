/*
 * Checks the life of a particle system: emission, stopping, attraction and its entry in the draw
 * list. Most tests advance time by calling Simulate with fixed steps, so counts follow from the
 * settings; the last one goes through a whole frame. Emitting and playing are separate states,
 * since a system that has stopped emitting plays on until its last particle dies.
 */
#include "RenderTestSupport.h"

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"

#include <glm/geometric.hpp>

namespace RenderTests {

namespace {

class ParticleSystemTest : public RenderFixture {
protected:
    // Nothing starts until a test calls Play. The settings give five particles at once, then ten a
    // second for two seconds, each living one second.
    ParticleSystem* MakeSystem(const std::string& name, GameObject* parent = nullptr)
    {
        GameObject* object = parent ? parent->CreateChild(name) : scene->CreateGameObject(name);
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->settings.rate = 10.0f;
        system->settings.bursts = {{0.0f, 5}};
        system->settings.lifetime = 1.0f;
        system->settings.maxParticles = 100;
        system->settings.loop = false;
        system->settings.duration = 2.0f;
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, EmitsBurstsAndRateUpToTheMaximumThenDies)
{
    ParticleSystem* system = MakeSystem("Sparks");
    system->Play();
    system->Simulate(0.5f);
    // Five from the burst at time 0, and 10 per second * 0.5 s = 5 from the rate.
    EXPECT_EQ(system->ParticleCount(), 5 + 5);
    // Another half second at this rate would bring the count to 15 without deaths, so the lowered
    // maximum has something to limit.
    system->settings.maxParticles = 12;
    system->Simulate(0.5f);  // the first ones die at 1 s
    EXPECT_LE(system->ParticleCount(), 12);
    system->Simulate(1.0f);  // the emitter's 2 s are over
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    // Particles born just before the 2 s mark live until about 3 s; this step ends at 3.1 s, past
    // the last of them.
    system->Simulate(1.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, StopsWithOrWithoutChildrenAndClears)
{
    ParticleSystem* parent = MakeSystem("Root");
    ParticleSystem* child = MakeSystem("Child", parent->GetGameObject());
    // Play(true) starts the child too, but each system is then advanced by its own Simulate call.
    parent->Play(true);
    parent->Simulate(0.1f);
    child->Simulate(0.1f);
    EXPECT_TRUE(child->IsPlaying());

    parent->Stop(false);
    EXPECT_FALSE(parent->IsEmitting());
    EXPECT_TRUE(child->IsEmitting());
    EXPECT_GT(parent->ParticleCount(), 0);  // live ones stay until they die

    // The parent has already stopped emitting, yet this second Stop must still clear its live
    // particles and reach the child.
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, AttractorPullsUntilItsTargetDies)
{
    ParticleSystem* system = MakeSystem("Sparks");
    // Without a starting speed the pull is the only source of motion, and the long lifetime keeps
    // particle 0 the same one throughout.
    system->settings.speed = 0.0f;
    system->settings.lifetime = 100.0f;
    GameObject* target = scene->CreateGameObject("Target");
    target->GetTransform().SetPosition({0, 0, 10});
    system->SetAttractor(&target->GetTransform(), 5.0f);
    system->Play();
    system->Simulate(0.5f);
    const float before = glm::length(system->Particles()[0].position - glm::vec3(0, 0, 10));
    system->Simulate(0.5f);
    EXPECT_LT(glm::length(system->Particles()[0].position - glm::vec3(0, 0, 10)), before);

    GameObject::DestroyImmediate(target);
    // Copied before the step: with the target gone the particle keeps its velocity, neither pulled
    // further nor brought to rest.
    const glm::vec3 velocity = system->Particles()[0].velocity;
    system->Simulate(0.5f);
    EXPECT_EQ(system->Particles()[0].velocity, velocity);
}

TEST_F(ParticleSystemTest, EffectsNeverDrawFromTheGamesRandomStream)
{
    Random::InitState(1234);
    const RandomState before = Random::GetState();
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    ParticleSystem* system = MakeSystem("Sparks");
    system->settings.startColor = {1, 0.5f, 0, 1};
    system->Play();
    const DrawList& frame = Frame();
    // Without live particles the unchanged random state below would prove nothing.
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_EQ(Random::GetState(), before);
    const DrawList::Item* item = frame.FindItem("Test/Sparks");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawList::Kind::Particles);
    // Two triangles for each particle, so five particles would make ten.
    EXPECT_EQ(item->triangles, system->ParticleCount() * 2);
    for (const Particle& p : system->Particles()) EXPECT_EQ(p.startColor, (Color{1, 0.5f, 0, 1}));
}

} // namespace RenderTests
