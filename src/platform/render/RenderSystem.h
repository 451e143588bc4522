#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/FramePipeline.h"
#include "platform/render/PictureBundle.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Material;
class Mesh;
class PictureBundle;
class RenderContent;
class TextRasterizer;
class Texture;

// The application's renderer: its content, the frame pipeline and the last frame's draw list.
// At the end of every frame the application calls EndFrame: the draw list is built (the same
// in both backends), cameras with a target texture are painted into it, screenshots asked for
// during the frame are written, and the window backend draws the list (or, headless, keeps it).
// Playing videos' title cards go in the list too (DrawList::TitleCardRecord).
class RenderSystem {
public:
    explicit RenderSystem(std::filesystem::path contentRoot);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderContent& Content() { return *content; }
    FramePipeline& Pipeline() { return pipeline; }
    const DrawList& LastFrame() const { return frame; }
    // The renderer's text drawing (DejaVu Sans), shared by everything that draws text.
    TextRasterizer& Text() { return *text; }

    // Draws `mesh` once per matrix this frame, in every camera whose mask has `layer`.
    void DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, int subMesh, std::shared_ptr<const Material> material,
                           std::vector<glm::mat4> matrices, int layer = 0);

    // A full-screen pass after the cameras, until removed: with a material it is drawn as an
    // overlay of the material's colour at its fade (or alpha); without one it is a plain copy.
    int AddFullScreenPass(std::string name, std::shared_ptr<Material> material);
    void RemoveFullScreenPass(int id);

    // A PNG of the screen written at the end of this frame, as "<data folder>/<fileName>", at
    // `superSize` (1 to 4) times the screen size. False with an error for a name that is not a
    // plain ".png" file name inside it.
    bool CaptureScreenshot(const std::string& fileName, int superSize = 1);
    // Same, to a path the player gave on the command line.
    void CaptureScreenshotTo(std::filesystem::path path) { pendingShots.push_back({std::move(path), 1}); }
    // The last frame's picture at screen size (rows from the top), for code that encodes it
    // itself (SoftwarePainter::EncodePng); null with an error when it cannot be painted.
    std::shared_ptr<Texture> ReadScreen() const;
    // A texture (a render target's last picture) as a PNG in the data folder, now.
    bool SaveTexturePng(const Texture& texture, const std::string& fileName);
    // Screenshots written so far (full paths), oldest first.
    const std::vector<std::filesystem::path>& WrittenScreenshots() const { return written; }

    // Starts loading "<content>/pictures/<bundle>/" (a plain name); done at this frame's end.
    std::shared_ptr<PictureBundle::Load> LoadPictureBundleAsync(std::string_view bundle);

    // Fills the frame's UI part at the end of every frame (the application sets the UI's).
    using OverlayBuilder = std::function<void(DrawList&)>;
    void SetOverlayBuilder(OverlayBuilder builder) { overlay = std::move(builder); }

    // Builds the frame's draw list (the 3D views, the passes, then the UI overlay) and writes
    // the screenshots asked for.
    const DrawList& EndFrame();

private:
    struct Pass {
        int id;
        std::string name;
        std::shared_ptr<Material> material;
    };
    struct Instanced {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        int subMesh;
        std::vector<glm::mat4> matrices;
        int layer;
    };
    void RecordExtras();
    void RecordTitleCards();
    std::shared_ptr<const Texture> CardImage(const std::string& image);
    static bool ResolveDataFile(const std::string& fileName, std::filesystem::path& out);

    std::unique_ptr<RenderContent> content;
    FramePipeline pipeline;
    DrawList frame;
    std::vector<Pass> passes;
    OverlayBuilder overlay;
    int nextPass = 1;
    std::vector<Instanced> instanced;
    struct Shot {
        std::filesystem::path file;
        int superSize;
    };
    std::vector<Shot> pendingShots;
    std::vector<std::filesystem::path> written;
    std::vector<std::shared_ptr<PictureBundle::Load>> bundleLoads;
    std::unique_ptr<TextRasterizer> text;
    // Title-card pictures by content path (null: unreadable, logged once) and card texts
    // drawn last frame, so a card showing for seconds is read and rasterised once.
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> cardImages;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> cardTexts;
    // The ShaderGlobals revision the frame's copy of them was made at.
    std::uint64_t globalsRevision = 0;
};

} // namespace Brasswick::Engine
