// The arrival of a warning log on the warp screens: a log entry with a label below it, at an
// authored place inside its container. Frames are the headless 1/30 s.

#include "framework/sound/SoundTestSupport.h"

#include "platform/routines/WaitWhile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "scene/intro/WarpLogSlide.h"

#include <set>

namespace SceneClipTests {
namespace {

using namespace Brasswick::Engine;
using Cindral::Scene::WarpLogSlide;

class WarpLogSlideTest : public SoundTests::SoundFixture {
protected:
    WarpLogSlideTest()
    {
        entry = scene->CreateGameObject("Log01");
        entry->GetTransform().SetLocalPosition(place);
        GameObject* text = scene->CreateGameObject("Text");
        text->SetParent(entry, false);
        label = text->AddComponent<Label>();
    }

    const glm::vec3 place{40.0f, -12.0f, 0.0f};
    GameObject* entry = nullptr;
    Label* label = nullptr;
};

// What is tested: one log's slide into place and its label's blinking.
// Actions: the slide started; frames until 0.25 s have passed, then a second more.
// Expected: at once the entry stands at its container's origin, its label red and the wait
// holding; once 0.25 s have passed it stands at its place and the wait lets go; the label's
// alpha keeps moving between 0.5 and 1 afterwards.
TEST_F(WarpLogSlideTest, TheEntrySlidesFromTheOriginToItsPlaceAndItsLabelBlinksRed)
{
    WaitWhile moving = WarpLogSlide::Start(entry->GetTransform());
    EXPECT_EQ(entry->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(label->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(label->GetColor().g, 0.0f);
    EXPECT_FLOAT_EQ(label->GetColor().b, 0.0f);
    EXPECT_TRUE(moving.KeepWaiting());

    Frames(3);
    EXPECT_TRUE(moving.KeepWaiting()) << "still on its way";
    Seconds(0.25f);
    EXPECT_FALSE(moving.KeepWaiting());
    const glm::vec3 at = entry->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, place.x, 1e-3f);
    EXPECT_NEAR(at.y, place.y, 1e-3f);

    std::set<float> alphas;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        alphas.insert(label->Alpha());
        EXPECT_GE(label->Alpha(), 0.5f - 1e-4f);
    }
    EXPECT_GT(alphas.size(), 3u) << "the label keeps blinking";
}

// What is tested: a log without a label.
// Expected: it slides into place all the same.
TEST_F(WarpLogSlideTest, AnEntryWithoutALabelStillSlidesIntoPlace)
{
    GameObject* bare = scene->CreateGameObject("Log02");
    bare->GetTransform().SetLocalPosition(place);
    WaitWhile moving = WarpLogSlide::Start(bare->GetTransform());
    Seconds(0.4f);
    EXPECT_FALSE(moving.KeepWaiting());
    EXPECT_NEAR(bare->GetTransform().LocalPosition().x, place.x, 1e-3f);
}

} // namespace
} // namespace SceneClipTests
