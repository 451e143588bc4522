#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/UISpriteAtlas.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace UITests {
namespace {

using Brasswick::Engine::UISpriteAtlas;

std::filesystem::path Content()
{
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_TEST_CONTENT_DIR;
}

class UISpriteAtlasPictureTest : public ::testing::Test {
protected:
    UISpriteAtlasPictureTest() { UISpriteAtlas::SetContentRoot(Content().string()); }
    ~UISpriteAtlasPictureTest() override
    {
        UISpriteAtlas::SetContentRoot({});
        UISpriteAtlas::Clear();
    }
    LogCapture log;
};

// What is tested: content assets name their icons by picture path; the atlas serves such a
// path as the whole picture, once, and never a picture outside the content folder.
// Actions: find "sprites/skills/stride.png" twice; find a path climbing out of the folder, a
// missing picture and a non-picture file.
// Expected: the same real sprite both times, sized as the picture, nothing logged; the other
// three are the blank stand-in, each logged once.
TEST_F(UISpriteAtlasPictureTest, AContentPicturePathIsItsWholePictureAndNothingOutsideIsRead)
{
    const auto stride = UISpriteAtlas::Find("sprites/skills/stride.png");
    ASSERT_NE(stride, nullptr);
    EXPECT_NE(stride, UISpriteAtlas::Blank());
    ASSERT_NE(stride->texture, nullptr);
    EXPECT_GT(stride->texture->Width(), 0);
    EXPECT_EQ(stride->rect.z, static_cast<float>(stride->texture->Width()));
    EXPECT_EQ(UISpriteAtlas::Find("sprites/skills/stride.png"), stride);
    EXPECT_TRUE(UISpriteAtlas::Contains("sprites/skills/stride.png"));
    EXPECT_TRUE(log.entries.empty());

    for (const std::string name : {"../docs/screenshots/battle-hud-headless.png", "sprites/skills/missing.png", "ui/sprites.json"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(UISpriteAtlas::Find(name), UISpriteAtlas::Blank());
    }
    EXPECT_EQ(log.entries.size(), 3u);
}

} // namespace
} // namespace UITests
