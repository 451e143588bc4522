/*
 * Checks how trauma put on the camera rig becomes camera movement and fades again. Trauma enters
 * through the rig's Shake and ShakeBlock, a tick then offsets the camera's local position and
 * rotation and lowers the trauma. Expected offsets are rebuilt from the same gradient noise rather
 * than stored as numbers.
 */
#include "CameraRigFixture.h"

#include "framework/camera/CameraShake.h"
#include "platform/tweens/GradientNoise.h"

namespace Brasswick::Camera::Tests {
namespace {

class CameraShakeTest : public CameraRigFixture {
protected:
    void SetUp() override
    {
        CameraRigFixture::SetUp();
        shake = rig->shake.Get();
        ASSERT_NE(shake, nullptr);
    }
    // The noise the shake samples this frame, in -1..1.
    float Noise(float seed) const
    {
        // Must be read after the tick under test and before the next one, so that it sees the same
        // real time the shake sampled.
        const auto time = static_cast<float>(Engine::Time::RealtimeSinceStartup() * shake->perlinScale);
        return Engine::GradientNoise::At(seed, time) * 2.0f - 1.0f;
    }

    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, CreationFixesTheSeedsAndSpeedsOverTheScene)
{
    const float seeds[] = {shake->seedPositionX, shake->seedPositionY, shake->seedPositionZ,
                           shake->seedRotationX, shake->seedRotationY, shake->seedRotationZ};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(seeds[i], 7.0f + i) << i;
    EXPECT_FLOAT_EQ(shake->timeSpeed, 0.8f);
    EXPECT_FLOAT_EQ(shake->perlinScale, 80.0f);
    EXPECT_TRUE(shake->shakeRotaion) << "the flags and amplitudes are the scene's";
    EXPECT_FLOAT_EQ(shake->maxRotation, 4.0f);
}

TEST_F(CameraShakeTest, HalfTraumaShakesAtAQuarterAndDecays)
{
    rig->Shake(0.5f);
    EXPECT_FLOAT_EQ(shake->trauma, 0.5f);
    Ticks(1);
    // Strength is the trauma squared, 0.5 * 0.5 = 0.25, taken before this frame's decay. With a
    // maxRotation of 4 that allows at most 1 degree per axis.
    const float rotation = 0.25f * shake->maxRotation;
    const glm::quat expected = Engine::Transform::EulerToQuat(
        {Noise(10.0f) * rotation, Noise(11.0f) * rotation, Noise(12.0f) * rotation});
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(camera->GetTransform()->LocalRotation(), expected)), 1.0f, 1e-6f);
    const glm::vec3 local = camera->GetTransform()->LocalPosition();
    const float position = 0.25f * shake->maxPosition;
    EXPECT_NEAR(local.x, Noise(7.0f) * position, 1e-6f);
    EXPECT_NEAR(local.y, Noise(8.0f) * position, 1e-6f);
    EXPECT_FLOAT_EQ(local.z, -20.0f) << "the zoom axis does not shake";
    EXPECT_NEAR(shake->trauma, 0.5f - 0.01f * 0.8f, 1e-6f);
}

TEST_F(CameraShakeTest, ShakeZeroHoldsTheTraumaForThatFrame)
{
    rig->Shake(0.5f);
    Ticks(1);
    const float held = shake->trauma;
    for (int i = 0; i < 5; ++i) {
        rig->Shake(0.0f);
        Ticks(1);
        // Without the zero shake each tick would take off another 0.01 * 0.8 = 0.008.
        EXPECT_NEAR(shake->trauma, held, 1e-6f) << i;
    }
}

TEST_F(CameraShakeTest, ABlockingShakeHoldsUntilItsNegativeTwin)
{
    rig->ShakeBlock(0.2f);
    EXPECT_FLOAT_EQ(shake->blockedTrauma, 0.2f);
    EXPECT_FLOAT_EQ(shake->trauma, 0.2f);
    rig->Shake(0.6f);
    // 200 ticks are 2 s of game time, enough for 1.6 of decay at speed 0.8.
    Ticks(200);
    EXPECT_FLOAT_EQ(shake->trauma, 0.2f) << "decays to the blocked level, not below";

    rig->ShakeBlock(-0.2f);
    EXPECT_FLOAT_EQ(shake->blockedTrauma, 0.0f);
    // Five ticks of decay remove only 0.04, so the fall from 0.2 to 0 has to come from the
    // negative block itself.
    Ticks(5);
    EXPECT_FLOAT_EQ(shake->trauma, 0.0f);
    const glm::vec3 local = camera->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 0.0f);
    EXPECT_FLOAT_EQ(local.z, -20.0f);
    EXPECT_EQ(camera->GetTransform()->LocalRotation(), glm::quat(1, 0, 0, 0));
}

} // namespace
} // namespace Brasswick::Camera::Tests
