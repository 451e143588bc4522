/*
 * Checks the pixels that headless rendering leaves in PNG files, screen reads and camera target
 * textures. The drawing tests put an unlit box before a plain clear colour, run Frame and compare
 * single pixels through PixelAt, so box and background can't be confused. A screenshot is asked
 * for first and its file is read only after a Frame.
 */
#include "RenderTestSupport.h"

#include "platform/render/RenderTexture.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"

namespace RenderTests {

namespace {

class ScreenshotTest : public RenderFixture {
protected:
    // RGBA of the picture's pixel (x, y), rows counted from the top as PNG files store them.
    static Color32 PixelAt(const Texture& picture, int x, int y)
    {
        // Four bytes a pixel: (100, 50) in a picture 200 wide starts at (50 * 200 + 100) * 4 =
        // 40400. The cast widens y before the multiplication. Coordinates aren't checked, so
        // callers stay inside the picture.
        const auto* p = picture.Pixels().data() + (static_cast<std::size_t>(y) * picture.Width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

} // namespace

TEST_F(ScreenshotTest, HeadlessScreenshotsHoldTheDrawnPixels)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    camera->backgroundColor = {0, 0, 1, 1};
    // A red box in the upper half of the screen: rows near the top of the PNG.
    MakeBox("Box", {0, 2, 0}, Unlit({1, 0, 0, 1}));
    ASSERT_TRUE(app->Render().CaptureScreenshot("shot.png"));
    Frame();

    const auto file = folder.Path() / "data" / "shot.png";
    ASSERT_EQ(app->Render().WrittenScreenshots(), std::vector<std::filesystem::path>{file});
    const auto picture = RenderContent::ReadPng(file, "shot");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 200);
    EXPECT_EQ(picture->Height(), 100);
    const glm::vec3 boxOnScreen = camera->WorldToScreenPoint({0, 2, 0});
    // Screen points count y from the bottom and PNG rows from the top, hence the flip: a y of 70
    // would be row 30.
    const int row = 100 - static_cast<int>(boxOnScreen.y);
    ASSERT_LT(row, 50);
    EXPECT_EQ(PixelAt(*picture, 100, row), (Color32{255, 0, 0, 255}));
    // The mirrored row lies in the lower half and must be background, so a picture stored upside
    // down fails.
    EXPECT_EQ(PixelAt(*picture, 100, 100 - row), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(*picture, 2, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ScreenshotTest, SuperSizedShotsAndScreenReadsMatchTheScreen)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    camera->backgroundColor = {0, 0, 1, 1};
    MakeBox("Box", {0, 0, 0}, Unlit({1, 0, 0, 1}));
    // The factor applies to both sides, 200x100 becoming 400x200, and moves the centre to (200,
    // 100).
    ASSERT_TRUE(app->Render().CaptureScreenshot("double.png", 2));
    Frame();
    const auto twice = RenderContent::ReadPng(folder.Path() / "data" / "double.png", "double");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->Width(), 400);
    EXPECT_EQ(twice->Height(), 200);
    EXPECT_EQ(PixelAt(*twice, 200, 100), (Color32{255, 0, 0, 255}));

    // The screen keeps its own size although the shot was doubled.
    const auto screen = app->Render().ReadScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Width(), 200);
    EXPECT_EQ(PixelAt(*screen, 100, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*screen, 1, 1), (Color32{0, 0, 255, 255}));
    std::string bytes, error;
    ASSERT_TRUE(SoftwarePainter::EncodePng(*screen, bytes, error)) << error;
    // A PNG file opens with one non-text byte, then these three letters.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    WriteText(folder.Path() / "encoded.png", bytes);
    const auto decoded = RenderContent::ReadPng(folder.Path() / "encoded.png", "encoded");
    ASSERT_NE(decoded, nullptr);
    // PNG is lossless, so encoding and decoding must give back the same bytes.
    EXPECT_EQ(decoded->Pixels(), screen->Pixels());
}

TEST_F(ScreenshotTest, CameraTargetsHoldTheirViewAndTheScreenDoesNot)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -2}, {0, 0, 0});
    camera->backgroundColor = {0, 1, 0, 1};
    auto target = std::make_shared<RenderTexture>(16, 8, 24);
    camera->targetTexture = target;
    MakeBox("Box", {0, 0, 0}, Unlit({1, 1, 1, 1}));

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_TRUE(frame.views[0].toTexture);
    // In a 16x8 target (8, 4) is the middle, covered by the box, and (0, 0) a corner showing the
    // clear colour.
    EXPECT_EQ(PixelAt(*target, 8, 4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(*target, 0, 0), (Color32{0, 255, 0, 255}));
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    // A released target can still be read, but its old picture is gone: the pixel that was white
    // is now all zero.
    EXPECT_EQ(PixelAt(*target, 8, 4), (Color32{0, 0, 0, 0}));
}

TEST_F(ScreenshotTest, RefusesNamesThatLeaveTheDataFolder)
{
    for (const char* name : {"../out.png", "/tmp/out.png", "sub/out.png", "shot.bmp", "", ".png"}) {
        // Each name is refused by the call itself. The Frame below shows that nothing was queued
        // all the same, and the six names account for the six errors.
        EXPECT_FALSE(app->Render().CaptureScreenshot(name)) << name;
    }
    Frame();
    EXPECT_TRUE(app->Render().WrittenScreenshots().empty());
    EXPECT_EQ(log.Count(LogType::Error, {"Screenshot"}), 6);
}

} // namespace RenderTests
