// The effect manager: fresh copies of templates, and the guards for what cannot be made.

#include "EffectFixture.h"

#include "vfx/VFX.h"
#include "vfx/VFXProjectile.h"

#include <glm/gtc/quaternion.hpp>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXProjectile;

using ManagerTest = EffectFixture;

// What is tested: every Get makes its own copy.
// Actions: Get the flash twice under a live parent object.
// Expected: two different objects, each at the template's position and rotation, without
// parent.
TEST_F(ManagerTest, EveryGetMakesANewCopyAtTheTemplatesPlaceWithoutParent)
{
    VFX* first = VFXManager::Get<VFX>(kFlash);
    VFX* second = VFXManager::Get<VFX>(kFlash);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->GetGameObject(), second->GetGameObject());
    for (VFX* effect : {first, second}) {
        EXPECT_EQ(effect->GetGameObject()->Parent(), nullptr);
        ExpectNear(effect->GetGameObject()->GetTransform().Position(), {0, 0.5f, 0});
        ExpectNear(effect->GetGameObject()->GetTransform().TransformDirection({0, 0, 1}), {1, 0, 0});
    }
}

// What is tested: templates that cannot give what is asked.
// Actions: Get a projectile from the flash (no projectile on it), Get from a missing template;
// play null through every Play form.
// Expected: one error naming the template and the class, the copy destroyed, null; an error
// for the missing template; a warning per null play and nothing else.
TEST_F(ManagerTest, AMissingTemplateOrClassIsAnErrorNamingBothAndPlayingNullWarns)
{
    EXPECT_EQ(VFXManager::Get<VFXProjectile>(kFlash), nullptr);
    EXPECT_EQ(log->Count(LogType::Error, {kFlash, "VFXProjectile"}), 1);
    Tick();
    EXPECT_TRUE(GameObject::FindObjectsOfType<VFX>(true).empty()) << "the copy made for nothing is destroyed";

    EXPECT_EQ(VFXManager::GetContainer<TestShotContainer>("Effects/Tests/NoSuchShot"), nullptr);
    EXPECT_EQ(log->Count(LogType::Error, {"Effects/Tests/NoSuchShot"}), 1);

    log->entries.clear();
    VFXManager::Play(static_cast<VFX*>(nullptr), glm::vec3(0), glm::vec3(1, 0, 0));
    VFXManager::PlayProjectile(nullptr, glm::vec3(0), glm::vec3(1, 0, 0));
    VFXManager::PlayContainer(nullptr, glm::vec3(0), glm::vec3(1, 0, 0));
    VFXManager::PlayProjectileContainer(nullptr, glm::vec3(0), glm::vec3(1, 0, 0));
    VFXManager::PlayProjectileContainer(static_cast<TestShotContainer*>(nullptr), static_cast<Brasswick::Engine::Transform*>(nullptr),
                                        glm::vec3(1, 0, 0));
    EXPECT_EQ(Warnings(), 5);
    EXPECT_EQ(Errors(), 0);
}

} // namespace
} // namespace EffectTests
