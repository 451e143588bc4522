/*
 * Plays clips that are title cards and checks both the record in the draw list and the colours on
 * the screen. The fixture writes the clips, a translation and a small red picture, then makes a
 * camera clearing to blue and a video player. Tests start a clip with PlayUntilShown, read its
 * record from titleCards and sample the result with ScreenPixel. Content folder and language are
 * static state, set up before the player exists and reset when the fixture goes.
 */
#include "RenderTestSupport.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/video/VideoPlayer.h"

namespace RenderTests {

namespace {

// A 200x100 screen cleared blue, with title cards of its own content and an English term.
class TitleCardDrawTest : public RenderFixture {
protected:
    TitleCardDrawTest()
    {
        std::filesystem::create_directories(Content() / "video" / "cards");
        std::filesystem::create_directories(Content() / "localization");
        // Two cards with text, one whose term has no translation and one whose term has; two with
        // images, one of which is never written to disk.
        WriteText(Content() / "video" / "clips.json", R"({"clips": {
            "Plain": {"term": "100% {0} %s", "color": [0, 1, 0, 1], "duration": 5},
            "Named": {"term": "Card/Title", "color": [0, 0, 0, 0.5], "duration": 5},
            "Logo": {"image": "video/cards/red.png", "color": [0, 0, 0, 1], "duration": 5},
            "Gone": {"image": "video/cards/gone.png", "color": [1, 1, 0, 1], "duration": 5}
        }})");
        WriteText(Content() / "localization" / "en.json",
                  R"({"language": "English", "code": "en", "terms": {"Card/Title": "Hello {0} {[NAME]}"}})");
        Texture red("red", 4, 2);
        // Sets red and alpha and leaves green and blue as the texture starts them, which the test
        // below expects to be zero.
        for (std::size_t i = 0; i < red.Pixels().size(); i += 4) {
            red.Pixels()[i] = 255;
            red.Pixels()[i + 3] = 255;
        }
        std::string error;
        // EXPECT and not ASSERT: the fatal form returns from the function, which a constructor
        // doesn't allow.
        EXPECT_TRUE(SoftwarePainter::WriteTexturePng(red, Content() / "video" / "cards" / "red.png", error)) << error;
        // The English table lies in this test's own content folder, so the override comes before
        // the language is chosen.
        Paths::SetContentDirOverride(Content());
        LocalizationManager::Reset();
        EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));

        MakeCamera("Eye", {0, 0, -10}, {0, 0, 0})->backgroundColor = {0, 0, 1, 1};
        player = scene->CreateGameObject("Video")->AddComponent<VideoPlayer>();
        // One frame before any clip plays, so tests begin with a last frame that has no card.
        Frame();
    }
    // Runs ahead of the base destructor, so the language is reset while the application still
    // exists.
    ~TitleCardDrawTest() override { LocalizationManager::Reset(); }

    // Plays `clip` until it is prepared; the frame that draws it first.
    const DrawList& PlayUntilShown(const std::string& clip)
    {
        player->SetClip(clip);
        player->Play();
        // Gives up after three frames without failing; a card that never came is caught by the
        // callers' checks on titleCards.
        for (int i = 0; i < 3 && !player->IsPrepared(); ++i) Frame();
        return app->Render().LastFrame();
    }

    // The screen's last frame, rows from the top.
    Color32 ScreenPixel(int x, int y)
    {
        // Kept in a local because `p` points into its pixels.
        const auto screen = app->Render().ReadScreen();
        const auto* p = screen->Pixels().data() + (static_cast<std::size_t>(y) * screen->Width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    VideoPlayer* player = nullptr;
};

} // namespace

TEST_F(TitleCardDrawTest, APlayingCardIsRecordedAndPaintedAndASkippedOneIsGone)
{
    EXPECT_TRUE(app->Render().LastFrame().titleCards.empty());
    const DrawList& frame = PlayUntilShown("Plain");
    ASSERT_EQ(frame.titleCards.size(), 1u);
    const DrawList::TitleCardRecord& card = frame.titleCards[0];
    EXPECT_EQ(card.objectPath, "Test/Video");
    EXPECT_EQ(card.clip, "Plain");
    EXPECT_EQ(card.text, "100% {0} %s") << "an unknown term is shown as written, unformatted";
    EXPECT_EQ(card.color, (Color{0, 1, 0, 1}));
    ASSERT_NE(card.textPicture, nullptr);
    // A text card fills textPicture and leaves `picture` null; for an image card it is the other
    // way round.
    EXPECT_EQ(card.picture, nullptr);
    // Bounds hold the low corner in x and y and the high corner in z and w. Their middle must be
    // the middle of the 200x100 screen, (100, 50), within a pixel.
    EXPECT_NEAR((card.textBounds.x + card.textBounds.z) / 2, 100.0f, 1.0f);
    EXPECT_NEAR((card.textBounds.y + card.textBounds.w) / 2, 50.0f, 1.0f);

    // Headless pixels: the panel covers the blue clear; dark ink on the light card.
    ASSERT_TRUE(app->Render().CaptureScreenshot("card.png"));
    Frame();
    const auto shot = RenderContent::ReadPng(folder.Path() / "data" / "card.png", "card");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(ScreenPixel(2, 2), (Color32{0, 255, 0, 255}));
    // Two opposite corners in the card's colour show that the panel spans the screen and not just
    // the area around the text.
    EXPECT_EQ(ScreenPixel(197, 97), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot->Pixels(), app->Render().ReadScreen()->Pixels());
    int inked = 0;
    const glm::vec4 text = card.textBounds;
    // Bounds count y from the bottom and ScreenPixel from the top, so the upper edge w gives the
    // first row. Bounds from 45 to 60 would be rows 40 to 54.
    for (int y = 100 - static_cast<int>(text.w); y < 100 - static_cast<int>(text.y); ++y) {
        for (int x = static_cast<int>(text.x); x < static_cast<int>(text.z); ++x) {
            const Color32 pixel = ScreenPixel(x, y);
            // The panel has green 255 and dark ink pulls it down; a pixel more than half way to
            // black counts as ink.
            inked += pixel.g < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);

    player->Stop();
    Frame();
    EXPECT_TRUE(app->Render().LastFrame().titleCards.empty());
    // With the card gone the camera's clear colour shows again.
    EXPECT_EQ(ScreenPixel(2, 2), (Color32{0, 0, 255, 255}));

    // A disabled player's card is not drawn either.
    PlayUntilShown("Plain");
    EXPECT_EQ(app->Render().LastFrame().titleCards.size(), 1u);
    // The clip isn't stopped here; taking the object out of the scene's active ones is enough.
    player->GetGameObject()->SetActive(false);
    EXPECT_TRUE(Frame().titleCards.empty());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TitleCardDrawTest, TermsShowTheirTranslationAsWrittenAndImagesFillTheMiddle)
{
    const DrawList& named = PlayUntilShown("Named");
    ASSERT_EQ(named.titleCards.size(), 1u);
    EXPECT_EQ(named.titleCards[0].text, "Hello {0} {[NAME]}");
    // Half-transparent black over blue.
    EXPECT_EQ(ScreenPixel(2, 2), (Color32{0, 0, 127, 255}));

    // The clip before it is not stopped first: the new one takes its place and there is still one
    // card, not two.
    const DrawList& logo = PlayUntilShown("Logo");
    ASSERT_EQ(logo.titleCards.size(), 1u);
    const DrawList::TitleCardRecord& card = logo.titleCards[0];
    ASSERT_NE(card.picture, nullptr);
    EXPECT_EQ(card.textPicture, nullptr);
    // 4x2 grown to 80 % of the 100 pixel height, centred.
    EXPECT_NEAR(card.imageBounds.z - card.imageBounds.x, 160.0f, 0.5f);
    EXPECT_NEAR(card.imageBounds.w - card.imageBounds.y, 80.0f, 0.5f);
    // The 2:1 picture is 160 wide at a height of 80, which leaves (200 - 160) / 2 = 20 at the side
    // and (100 - 80) / 2 = 10 below.
    EXPECT_NEAR(card.imageBounds.x, 20.0f, 0.5f);
    EXPECT_NEAR(card.imageBounds.y, 10.0f, 0.5f);
    EXPECT_EQ(ScreenPixel(100, 50), (Color32{255, 0, 0, 255}));
    // The corner lies outside the image and shows the card's own black.
    EXPECT_EQ(ScreenPixel(2, 2), (Color32{0, 0, 0, 255}));

    // A missing image: the panel still shows, one error over many frames.
    PlayUntilShown("Gone");
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(app->Render().LastFrame().titleCards.size(), 1u);
    EXPECT_EQ(app->Render().LastFrame().titleCards[0].picture, nullptr);
    // The panel's yellow shows in the middle, where the image would have been.
    EXPECT_EQ(ScreenPixel(100, 50), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(log.Count(LogType::Error, {"gone.png"}), 1);
    // Together with the check above: the single error of the whole test is the one naming the
    // file.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

} // namespace RenderTests
