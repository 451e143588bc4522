/*
 * Draws a segment between two points and fades it through the materials found on the line
 * renderer's object. Awake resolves the path read by LoadFields, and later calls work on that line
 * if it still exists. Play leaves the line at fade 0, Show and Hide move the fade, and End either
 * finishes at once or hides first and finishes after the duration.
 */
#include "vfx/VFXPlatformPath.h"

#include "framework/Utils/TimeManager.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/ValueTween.h"
#include "vfx/VFXMaterialFade.h"

namespace Cindral::Dungeon::Effects {

namespace {

std::vector<std::shared_ptr<Brasswick::Engine::Material>> MaterialsOf(Brasswick::Engine::LineRenderer* line)
{
    // A missing line gives an empty list, so the loops in Play, Show and Hide simply do nothing.
    return line ? VFXMaterialFade::Of(line->GetGameObject()) : std::vector<std::shared_ptr<Brasswick::Engine::Material>>{};
}

} // namespace

void VFXPlatformPath::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFX::LoadFields(fields);
    lineRendererPath = fields.GetString("lineRenderer", lineRendererPath);
}

void VFXPlatformPath::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFX::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::LineRenderer>(fields, *GetGameObject(), "lineRenderer",
                                                                        lineRendererPath, "LineRenderer");
}

void VFXPlatformPath::Awake()
{
    lineRenderer = Brasswick::Engine::ChildPath::Find<Brasswick::Engine::LineRenderer>(*GetGameObject(), lineRendererPath);
    if (Brasswick::Engine::LineRenderer* line = lineRenderer.Get()) {
        // SetPosition writes point 0 and SetTarget writes point 1, so both must exist; a line
        // authored with more points keeps them.
        if (line->PositionCount() < 2) line->SetPositionCount(2);
    }
    VFX::Awake();
}

void VFXPlatformPath::OnDestroy()
{
    // The materials are reached through the line, so their fades are killed before the base
    // teardown runs.
    VFXMaterialFade::Kill(MaterialsOf(lineRenderer.Get()));
    VFX::OnDestroy();
}

void VFXPlatformPath::SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace)
{
    VFX::SetPosition(position, direction, worldSpace);
    if (Brasswick::Engine::LineRenderer* line = lineRenderer.Get()) line->SetPosition(0, position);
}

VFXPlatformPath& VFXPlatformPath::SetTarget(glm::vec3 point)
{
    target = point;
    if (Brasswick::Engine::LineRenderer* line = lineRenderer.Get()) line->SetPosition(1, point);
    return *this;
}

VFXPlatformPath& VFXPlatformPath::SetDuration(float seconds)
{
    duration = seconds;
    // This flag sends End down its delayed route, where the same seconds become the wait: after
    // SetDuration(2), the base end comes 2 s after End is called.
    autoDestroy = true;
    return *this;
}

float VFXPlatformPath::GetFade() const
{
    const auto materials = MaterialsOf(lineRenderer.Get());
    return materials.empty() ? 0.0f : VFXMaterialFade::Get(*materials.front());
}

void VFXPlatformPath::Play()
{
    VFX::Play();
    for (const auto& material : MaterialsOf(lineRenderer.Get())) VFXMaterialFade::Set(*material, 0.0f);
}

void VFXPlatformPath::Show()
{
    for (const auto& material : MaterialsOf(lineRenderer.Get())) {
        VFXMaterialFade::Set(*material, 0.0f);
        VFXMaterialFade::Kill({material});
        VFXMaterialFade::To(material, 1.0f);
    }
}

void VFXPlatformPath::Hide()
{
    for (const auto& material : MaterialsOf(lineRenderer.Get())) {
        VFXMaterialFade::Kill({material});
        VFXMaterialFade::To(material, 0.0f);
    }
}

void VFXPlatformPath::End()
{
    if (!autoDestroy) {
        VFX::End();
        return;
    }
    Hide();
    StopParticules();
    // A second End restarts the fade-out but must not schedule another base end.
    if (finalEndScheduled) return;
    finalEndScheduled = true;
    Brasswick::Utils::TimeManager::Delay(duration, [self = Brasswick::Engine::ObjectRef<VFXPlatformPath>(this), state = GetState()] {
        if (VFXPlatformPath* effect = self.Get()) {
            // The qualified call skips this override, which would otherwise hide again and return
            // without ending.
            effect->VFX::End();
        } else {
            // The effect went during the wait, so the end is given on the state captured when End
            // ran.
            EndOn(state);
        }
    });
}

} // namespace Cindral::Dungeon::Effects
