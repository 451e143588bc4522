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
#include "platform/scene/ContentFile.h"
#include "platform/window/Cursor.h"

#include <algorithm>

namespace Brasswick::Engine {

RenderSystem::RenderSystem(std::filesystem::path contentRoot)
    : content(std::make_unique<RenderContent>(std::move(contentRoot))), pipeline(content->Shaders())
{
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, int subMesh,
                                     std::shared_ptr<const Material> material, std::vector<glm::mat4> matrices, int layer)
{
    if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) {
        Log::Error("DrawMeshInstanced: no mesh or no sub-mesh " + std::to_string(subMesh));
        return;
    }
    instanced.push_back({std::move(mesh), std::move(material), subMesh, std::move(matrices), layer});
}

int RenderSystem::AddFullScreenPass(std::string name, std::shared_ptr<Material> material)
{
    passes.push_back({nextPass, std::move(name), std::move(material)});
    return nextPass++;
}

void RenderSystem::RemoveFullScreenPass(int id)
{
    std::erase_if(passes, [id](const Pass& pass) { return pass.id == id; });
}

bool RenderSystem::ResolveDataFile(const std::string& fileName, std::filesystem::path& out)
{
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
    pendingShots.push_back({std::move(file), std::clamp(superSize, 1, 4)});
    return true;
}

std::shared_ptr<Texture> RenderSystem::ReadScreen() const
{
    std::string error;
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
            record.fade = !draw.fadeProperty.empty() && pass.material->HasProperty(draw.fadeProperty)
                              ? pass.material->GetFloat(draw.fadeProperty)
                              : record.tint.a;
        }
        frame.passes.push_back(std::move(record));
    }
    frame.globals = ShaderGlobals::All();
    frame.postProcessing.clear();
    for (const PostProcessVolume* volume : PostProcessVolume::ActiveVolumes()) {
        const PostProcessProfile& p = volume->Current();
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
            frame.postProcessing["depthOfField.aperture"] = p.depthOfField.aperture;
            frame.postProcessing["depthOfField.focalLength"] = p.depthOfField.focalLength;
        }
    }
    frame.lights.clear();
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

std::shared_ptr<PictureBundle::Load> RenderSystem::LoadPictureBundleAsync(std::string_view bundle)
{
    auto load = std::make_shared<PictureBundle::Load>();
    if (!ContentFile::IsPlainName(bundle)) {
        Log::Error("Picture package '" + std::string(bundle) + "' is not a plain name");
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
            extra.piece.vertices = draw.mesh->Vertices();
            extra.piece.indices = draw.mesh->Triangles(draw.subMesh);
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
    frame.ui.clear();
    if (overlay) overlay(frame);
    const auto& cameras = pipeline.Cameras();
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
    pendingShots.clear();
    // Taken first: a completion callback may start another load.
    const auto loads = std::move(bundleLoads);
    bundleLoads.clear();
    for (const auto& load : loads) {
        std::string error;
        if (!load->bundle->Open(error)) {
            Log::Error(error);
            load->bundle.reset();
        }
        load->SetProgress(1.0f);
        load->Complete();
    }
    return frame;
}

} // namespace Brasswick::Engine
