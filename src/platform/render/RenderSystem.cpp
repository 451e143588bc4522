/*
 * Collects drawing requests during a frame and turns them into one draw list when the frame ends.
 * Instanced meshes, screenshots and picture packages wait in queues that EndFrame empties, while
 * full-screen passes stay until removed by id. EndFrame works in a fixed order: the pipeline
 * builds the views, passes, lights and title cards are recorded, the overlay adds its part, and
 * only then are target textures and screenshots painted from the finished list. That list is a
 * member reused from frame to frame, so each recording step clears its own section before filling
 * it.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/video/VideoPlayer.h"
#include "platform/scene/ContentFile.h"
#include "platform/window/Cursor.h"
#include "platform/window/QualitySettings.h"

#include <algorithm>

namespace Brasswick::Engine {

// The pipeline is built from the content's shader table, so the content member has to stay
// declared before the pipeline: members are initialised in declaration order, whatever order is
// written here.
RenderSystem::RenderSystem(std::filesystem::path contentRoot)
    : content(std::make_unique<RenderContent>(std::move(contentRoot))), pipeline(content->Shaders()),
      text(std::make_unique<TextRasterizer>())
{
}

// Defaulted here rather than in the header because the unique_ptr members need the complete
// RenderContent and TextRasterizer types to delete them.
RenderSystem::~RenderSystem() = default;

void RenderSystem::DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, int subMesh,
                                     std::shared_ptr<const Material> material, std::vector<glm::mat4> matrices, int layer)
{
    // The sub-mesh is checked now because EndFrame indexes the mesh with it unchecked. The queued
    // shared pointers keep mesh and material alive until then, even if the caller lets go.
    if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) {
        Log::Error("DrawMeshInstanced: no mesh or no sub-mesh " + std::to_string(subMesh));
        return;
    }
    instanced.push_back({std::move(mesh), std::move(material), subMesh, std::move(matrices), layer});
}

int RenderSystem::AddFullScreenPass(std::string name, std::shared_ptr<Material> material)
{
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // pass.
    passes.push_back({nextPass, std::move(name), std::move(material)});
    return nextPass++;
}

void RenderSystem::RemoveFullScreenPass(int id)
{
    // An id that is not in the list removes nothing.
    std::erase_if(passes, [id](const Pass& pass) { return pass.id == id; });
}

bool RenderSystem::ResolveDataFile(const std::string& fileName, std::filesystem::path& out)
{
    // Five characters are the least that leave a name before ".png". Testing the length first also
    // keeps size() - 4 from wrapping around on shorter names. The suffix comparison is
    // case-sensitive, so "a.PNG" is refused.
    if (fileName.size() < 5 || fileName.substr(fileName.size() - 4) != ".png"
        || FileSystem::MakeSafeFileName(fileName) != fileName) {
        Log::Error("Screenshot: " + FileSystem::Quote(fileName) + " is not a plain .png file name");
        return false;
    }
    const auto dataDir = Paths::DataDir();
    if (!dataDir) {
        Log::Error("Screenshot: no data folder: " + dataDir.error);
        return false;
    }
    const auto inside = FileSystem::ResolveInside(dataDir.path, fileName);
    if (!inside) {
        Log::Error("Screenshot: " + inside.error);
        return false;
    }
    out = inside.path;
    return true;
}

bool RenderSystem::CaptureScreenshot(const std::string& fileName, int superSize)
{
    std::filesystem::path file;
    if (!ResolveDataFile(fileName, file)) return false;
    // Only queued here: true means the name was accepted, not that the picture exists. The scale
    // is clamped rather than refused, so 0 becomes 1 and 9 becomes 4.
    pendingShots.push_back({std::move(file), std::clamp(superSize, 1, 4)});
    return true;
}

std::shared_ptr<Texture> RenderSystem::ReadScreen() const
{
    std::string error;
    // Repaints from the stored draw list, so between frames this shows what the last EndFrame
    // recorded.
    auto picture = SoftwarePainter::PaintFrame(frame, 1, error);
    if (!picture) Log::Error("Reading the screen: " + error);
    return picture;
}

bool RenderSystem::SaveTexturePng(const Texture& texture, const std::string& fileName)
{
    std::filesystem::path file;
    if (!ResolveDataFile(fileName, file)) return false;
    std::string error;
    if (!SoftwarePainter::WriteTexturePng(texture, file, error)) {
        Log::Error("Texture PNG " + FileSystem::Quote(file) + ": " + error);
        return false;
    }
    return true;
}

void RenderSystem::RecordExtras()
{
    frame.passes.clear();
    for (const Pass& pass : passes) {
        DrawList::Pass record;
        record.name = pass.name;
        if (pass.material) {
            const ShaderDraw& draw = content->Shaders().Find(pass.material->Shader());
            record.material = pass.material->name;
            record.tint = pass.material->GetColor(draw.colorProperty);
            // The fade comes from the property the shader names for it, if the material has that
            // property; otherwise the tint's alpha serves. A pass without a material keeps the
            // record's defaults.
            record.fade = !draw.fadeProperty.empty() && pass.material->HasProperty(draw.fadeProperty)
                              ? pass.material->GetFloat(draw.fadeProperty)
                              : record.tint.a;
        }
        frame.passes.push_back(std::move(record));
    }
    // Copied when they changed: most frames set none.
    if (globalsRevision != ShaderGlobals::Revision()) {
        frame.globals = ShaderGlobals::All();
        globalsRevision = ShaderGlobals::Revision();
    }
    frame.postProcessing.clear();
    for (const PostProcessVolume* volume : PostProcessVolume::ActiveVolumes()) {
        const PostProcessProfile& p = volume->Current();
        // Volumes do not add up: the strongest weight wins. With bloom on in two volumes weighing
        // 0.3 and 0.8, the frame records 0.8.
        const auto put = [&](const char* name, bool on) {
            if (on) frame.postProcessing[name] = std::max(frame.postProcessing[name], volume->weight);
        };
        put("ambientOcclusion", p.ambientOcclusion);
        put("bloom", p.bloom);
        put("motionBlur", p.motionBlur);
        put("screenSpaceReflections", p.screenSpaceReflections);
        put("chromaticAberration", p.chromaticAberration);
        put("depthOfField", p.depthOfField.enabled);
        if (p.depthOfField.enabled) {
            // Unlike the weights, these two values are overwritten by each volume with depth of
            // field on, so the last one in the list decides.
            frame.postProcessing["depthOfField.aperture"] = p.depthOfField.aperture;
            frame.postProcessing["depthOfField.focalLength"] = p.depthOfField.focalLength;
        }
    }
    frame.lights.clear();
    frame.shadowDistance = QualitySettings::ShadowDistance();
    const Light* mainLight = Light::Main();
    for (const Light* light : Light::AllLights()) {
        DrawList::LightRecord record;
        record.objectPath = light->GetGameObject()->Name();
        record.directional = light->type == Light::Type::Directional;
        record.intensity = light->intensity;
        record.color = light->color;
        record.flareBrightness = light->flareBrightness;
        record.shadowDistance = light->shadowDistance;
        record.main = light == mainLight;
        frame.lights.push_back(std::move(record));
    }
    frame.cursorVisible = Cursor::Visible();
    frame.cursorTexture = Cursor::TextureName();
}

std::shared_ptr<const Texture> RenderSystem::CardImage(const std::string& image)
{
    // A null entry counts as found, so an unreadable picture is neither read nor logged again on
    // every frame.
    if (const auto found = cardImages.find(image); found != cardImages.end()) return found->second;
    // Bounds the cache by dropping everything once 64 names are held; pictures still on show are
    // read again when next asked for.
    if (cardImages.size() >= 64) cardImages.clear();
    std::shared_ptr<const Texture> picture;
    const auto inside = FileSystem::ResolveInside(content->Root(), image);
    if (inside) {
        picture = RenderContent::ReadPng(inside.path, image);
    } else {
        Log::Error("Title card image " + FileSystem::Quote(image) + ": " + inside.error);
    }
    cardImages.emplace(image, picture);
    return picture;
}

void RenderSystem::RecordTitleCards()
{
    frame.titleCards.clear();
    // Gathers just the texts drawn this frame. It replaces cardTexts at the end, so a text that is
    // no longer shown is dropped one frame later.
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> texts;
    const float width = static_cast<float>(frame.width), height = static_cast<float>(frame.height);
    for (const VideoPlayer* player : VideoPlayer::EnabledPlayers()) {
        const TitleCard* card = player->OutputCard();
        if (!player->IsPlaying() || !player->IsPrepared() || !card) continue;
        DrawList::TitleCardRecord record;
        record.objectPath = FramePipeline::ObjectPath(player->GetGameObject());
        record.clip = card->clip;
        record.term = card->term;
        record.image = card->image;
        record.color = card->color;
        if (!card->term.empty()) {
            // The translation as written: a card's text is never filled in or formatted.
            record.text = LocalizationManager::GetTranslation(card->term, true, 0, true, false).value_or(card->term);
        }
        if (!card->image.empty()) record.picture = CardImage(card->image);

        // Light text on dark cards, dark on light ones.
        const float luma = 0.2126f * card->color.r + 0.7152f * card->color.g + 0.0722f * card->color.b;
        // A card of (0.2, 0.4, 0.6) has a luma of about 0.37, below the middle, and so gets the
        // light ink.
        const Color32 ink = luma < 0.5f ? Color32{240, 240, 240, 255} : Color32{20, 20, 24, 255};
        // Text size follows the screen height: 1080 gives 90, while very small or very large
        // screens stop at 8 and 128.
        const int size = std::clamp(frame.height / 12, 8, 128);
        const int wrap = std::max(1, static_cast<int>(width * 0.9f));
        if (!record.text.empty()) {
            // Everything that changes the rasterised picture is in the key, so a resized screen or
            // another ink makes a new one. The red value is enough to tell the two inks apart.
            const std::string key = std::to_string(size) + "/" + std::to_string(wrap) + "/" + std::to_string(ink.r)
                                    + "/" + record.text;
            if (const auto found = cardTexts.find(key); found != cardTexts.end()) {
                record.textPicture = found->second;
            } else {
                record.textPicture = text->Render(record.text, size, ink, wrap);
            }
            texts.emplace(key, record.textPicture);
        }

        // Image above text, both centred: the text shrinks to fit if it must, the image
        // grows or shrinks to fill what is left of the middle 80 %.
        glm::vec2 imageSize{0.0f}, textSize{0.0f};
        const float gap = record.picture && record.textPicture ? size * 0.5f : 0.0f;
        if (record.textPicture) {
            const Texture& t = *record.textPicture;
            // The 1.0 keeps text from being enlarged. A text picture 600 high on a 1080 screen may
            // take 324, so it is scaled by 0.54.
            const float k = std::min({1.0f, width * 0.9f / t.Width(), height * 0.3f / t.Height()});
            textSize = {t.Width() * k, t.Height() * k};
        }
        if (record.picture) {
            const float share = record.textPicture ? height * 0.8f - textSize.y - gap : height * 0.8f;
            const Texture& t = *record.picture;
            // The smaller ratio keeps the proportions while fitting both limits; the floor of 1 on
            // the height keeps the scale positive when the text leaves no room.
            const float k = std::min(width * 0.8f / t.Width(), std::max(share, 1.0f) / t.Height());
            imageSize = {t.Width() * k, t.Height() * k};
        }
        // Here y grows upwards and top is the upper edge of the stacked block. On a 1080 screen,
        // an image 719 high, a gap of 45 and text 100 high give 972: the image spans 253 to 972
        // and the text 108 to 208, leaving 108 free above and below.
        float top = (height + imageSize.y + gap + textSize.y) * 0.5f;
        if (record.picture) {
            record.imageBounds = {(width - imageSize.x) * 0.5f, top - imageSize.y, (width + imageSize.x) * 0.5f, top};
            top -= imageSize.y + gap;
        }
        if (record.textPicture) {
            record.textBounds = {(width - textSize.x) * 0.5f, top - textSize.y, (width + textSize.x) * 0.5f, top};
        }
        frame.titleCards.push_back(std::move(record));
    }
    cardTexts = std::move(texts);
}

std::shared_ptr<PictureBundle::Load> RenderSystem::LoadPictureBundleAsync(std::string_view bundle)
{
    auto load = std::make_shared<PictureBundle::Load>();
    if (!ContentFile::IsPlainName(bundle)) {
        Log::Error("Picture package '" + std::string(bundle) + "' is not a plain name");
        // A refused name still returns a load, already completed and with a null bundle, so
        // callers need not handle a null result.
        load->Complete();
        return load;
    }
    load->bundle = std::make_shared<PictureBundle>(content->Root() / "pictures" / std::string(bundle));
    bundleLoads.push_back(load);
    return load;
}

const DrawList& RenderSystem::EndFrame()
{
    std::vector<FramePipeline::ExtraDraw> extras;
    for (const Instanced& draw : instanced) {
        for (const glm::mat4& matrix : draw.matrices) {
            FramePipeline::ExtraDraw extra;
            // The piece takes its vertices and indices from the queued mesh, which therefore has
            // to stay in the queue until Build has run.
            extra.piece.vertices = draw.mesh->Vertices();
            extra.piece.indices = draw.mesh->Triangles(draw.subMesh);
            // Colours are passed on only when there is one per vertex; otherwise the span stays
            // empty.
            if (draw.mesh->Colors32().size() == draw.mesh->VertexCount()) extra.piece.colors = draw.mesh->Colors32();
            extra.piece.localToWorld = matrix;
            extra.piece.material = draw.material.get();
            extra.piece.meshName = draw.mesh->name;
            extra.layer = draw.layer;
            extra.name = "Instanced/" + draw.mesh->name;
            extras.push_back(std::move(extra));
        }
    }
    pipeline.Build(frame, extras);
    instanced.clear();
    RecordExtras();
    RecordTitleCards();
    // Last frame's UI items lend their buffers to this frame's.
    frame.RecycleUi();
    if (overlay) overlay(frame);
    const auto& cameras = pipeline.Cameras();
    // Views and cameras are paired by index, and the loop stops at the shorter of the two.
    for (std::size_t i = 0; i < frame.views.size() && i < cameras.size(); ++i) {
        if (cameras[i]->targetTexture) {
            SoftwarePainter::PaintView(frame.views[i], *cameras[i]->targetTexture);
            cameras[i]->targetTexture->MarkDrawn();
        }
    }
    for (const Shot& shot : pendingShots) {
        std::string error;
        if (SoftwarePainter::WritePng(frame, shot.file, error, shot.superSize)) {
            written.push_back(shot.file);
        } else {
            Log::Error("Screenshot " + FileSystem::Quote(shot.file) + " not written: " + error);
        }
    }
    // Failed shots are dropped along with the written ones: they are logged once and not tried
    // again next frame.
    pendingShots.clear();
    // Taken first: a completion callback may start another load.
    const auto loads = std::move(bundleLoads);
    bundleLoads.clear();
    for (const auto& load : loads) {
        std::string error;
        if (!load->bundle->Open(error)) {
            Log::Error(error);
            // A package that fails to open still completes, with its bundle reset to null, so
            // whoever waits for it is released and has to check the bundle.
            load->bundle.reset();
        }
        load->SetProgress(1.0f);
        load->Complete();
    }
    return frame;
}

} // namespace Brasswick::Engine
