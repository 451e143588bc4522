#pragma once

#include "platform/render/Color32.h"
#include "platform/render/DrawnObjectPath.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/util/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class Texture;

// One frame as the renderer saw it: per camera the objects drawn and their triangles in
// screen pixels (origin bottom-left, y up), sorted back to front; then the full-screen
// passes, the title cards of playing videos, the global shader values and what the SDL2 backend records without drawing. Both
// backends build the same list; the SDL2 one then draws it.
struct DrawList {
    enum class Kind { Mesh, Line, Decal, Particles, Text };
    enum class Blend { None, Alpha, Add };

    struct Vertex {
        glm::vec2 position{0.0f};
        Color32 color;
        glm::vec2 uv{0.0f};  // from the item's texture's top-left; unused without one
    };
    struct Triangle {
        Vertex v[3];
        float depth = 0.0f;       // mean distance of its corners in front of the camera
        std::uint32_t item = 0;   // index into the view's items
        Blend blend = Blend::None;
    };
    struct Item {
        Kind kind = Kind::Mesh;
        std::string objectPath;  // "Scene/Root/Child"
        std::string mesh;
        std::string material;
        std::string shader;
        Color color;             // the material colour after blocks and fade
        int triangles = 0;       // triangles that reached the screen
        std::string text;        // what a text in the world shows
        glm::vec4 screenBounds{0.0f};  // min x, min y, max x, max y in pixels
        std::shared_ptr<const Texture> texture;  // null: its triangles draw in plain colour
    };
    struct View {
        std::string cameraPath;
        float depth = 0.0f;
        bool clear = true;
        Color clearColor;
        glm::ivec4 viewport{0};  // x, y, width, height in pixels, from the bottom-left
        bool toTexture = false;
        // Recorded only.
        bool depthNormals = false;
        std::string replacementShader;
        bool keepStencil = false;
        std::vector<std::string> commandLists;
        std::string postRenderCopy;
        int antialiasingMode = 0;
        int targetSamples = 1;  // multisampling of its target texture (1 without one)
        bool allowMsaa = true;
        bool forwardRendering = false;
        // Enabled image-effect components on the camera's object (ImageEffect::EffectName).
        std::vector<std::string> imageEffects;
        // Every command of its command buffers, in run order; their draws are among `items`.
        struct Command {
            std::string list;
            std::string type;  // "SetRenderTarget", "ClearRenderTarget" or "DrawRenderer"
            std::string objectPath;
            std::string material;
            int subMesh = 0;
        };
        std::vector<Command> commands;
        std::vector<Item> items;
        std::vector<Triangle> triangles;
        // Which build of the frame pipeline filled the view last; 0 for none, or once added to
        // by hand. A view whose camera and pieces are as they were is kept as it stands.
        std::uint64_t build = 0;
    };
    struct LightRecord {
        std::string objectPath;
        bool directional = true;
        float intensity = 1.0f;
        Color color;
        float flareBrightness = 1.0f;
        float shadowDistance = 0.0f;
        bool main = false;
    };
    struct Pass {
        std::string name;
        std::string material;  // empty for a plain copy
        Color tint;            // drawn as an overlay of this colour...
        float fade = 0.0f;     // ...at this opacity
    };

    // A playing VideoPlayer's title card, drawn over the whole screen after the passes: its
    // colour as a panel, its image (fitted, centred) and its text (centred, below the image).
    struct TitleCardRecord {
        std::string objectPath;
        std::string clip;
        std::string term;
        std::string text;   // shown as written: the term's translation, else the term itself
        std::string image;  // content path, empty for none
        Color color;
        // In pixels from the bottom-left (min x, min y, max x, max y); zero when not drawn.
        glm::vec4 imageBounds{0.0f};
        glm::vec4 textBounds{0.0f};
        std::shared_ptr<const Texture> picture;      // null: no image, or it cannot be read
        std::shared_ptr<const Texture> textPicture;  // null: no text, or no font
    };

    // The UI, drawn over the views and passes: canvases in sort order, then the immediate-mode
    // pass. Screen pixels, origin bottom-left; uv from the texture's top-left.
    struct UiVertex {
        glm::vec2 position{0.0f};
        glm::vec2 uv{0.0f};
        Color32 color;
        glm::vec2 uv3{0.0f};  // recorded only
    };
    struct UiBatch {
        std::shared_ptr<const Texture> texture;  // null: plain colour
        std::vector<UiVertex> vertices;          // three per triangle
    };
    struct UiItem {
        DrawnObjectPath objectPath;  // "Scene/Canvas/Panel/Button", spelled out when read
        std::string kind;         // "Image", "RawImage", "Label", "Gui..."
        glm::vec4 screenRect{0.0f};  // x, y, width, height
        Color color;              // colour with the canvas groups' alpha
        std::string picture;      // sprite or texture name
        std::string text;
        bool clipped = false;
        glm::vec4 clip{0.0f};     // x, y, width, height
        std::vector<UiBatch> batches;
    };

    std::int64_t frame = 0;
    int width = 0;
    int height = 0;
    std::vector<View> views;
    std::vector<Pass> passes;
    std::vector<TitleCardRecord> titleCards;
    // Every enabled light; only the main one shades.
    std::vector<LightRecord> lights;
    // The game-wide shadow distance (QualitySettings) when the frame was built.
    float shadowDistance = 0.0f;
    std::map<std::string, ShaderGlobals::Value, std::less<>> globals;
    // Post-processing as the volumes leave it (recorded only).
    std::map<std::string, float, std::less<>> postProcessing;
    std::vector<UiItem> ui;
    bool cursorVisible = true;
    std::string cursorTexture;

    // The first item drawn from that object path in any view, or null.
    const Item* FindItem(const std::string& objectPath) const;
    // The first UI item drawn from that object path, or null.
    const UiItem* FindUi(const std::string& objectPath) const;

    // A fresh UI item appended to `ui` (every field at its default, no batches), built on the
    // buffers of an item an earlier frame recycled when there is one, so an unchanged screen
    // allocates nothing per item.
    UiItem& AddUi();
    // A fresh batch appended to the item (no texture, no vertices), on a recycled batch's buffer.
    UiBatch& AddBatch(UiItem& item);
    // Moves the UI items aside for AddUi and AddBatch to reuse; `ui` is empty after.
    void RecycleUi();

private:
    std::vector<UiItem> spareUi;
    std::vector<UiBatch> spareBatches;
};

} // namespace Brasswick::Engine
