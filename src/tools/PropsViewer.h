#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class InputField;
class Label;
class Slider;
} // namespace Brasswick::Engine

namespace Cindral::Tools {

class PropsCsvReadWrite;

// The makers' prop viewer: shows the templates of ten categories one at a time as its only
// child, frames each with the rendering cameras, and photographs one template (F) or a whole
// category with its list (export). Arrows step through a category, one step per 0.25 s held.
// Fields: the ten template lists (genericPrefabs .. cindralPrefabs), the scene paths
// containerGround, renderingCamerasContainer, renderingCameras (list), goToggler, labelProps,
// labelVariants, inputFieldZoom, sliderZoom, inputFieldCameraHeight, sliderCameraHeight, and
// nbCategories (9, the highest category index).
class PropsViewer : public Brasswick::Engine::Component {
public:
    static constexpr int kCategoryCount = 10;
    static constexpr float kKeyRepeat = 0.25f;
    static constexpr float kStartDistance = 15.0f;
    static constexpr const char* kCameraContainer = "CameraContainer";

    PropsViewer();
    ~PropsViewer() override;

    std::vector<std::string> prefabs[kCategoryCount];
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerGround;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> renderingCamerasContainer;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera>> renderingCameras;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> goToggler;
    int propsIndex = 0;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> labelProps;
    int variantsIndex = 0;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> labelVariants;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::InputField> inputFieldZoom;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Slider> sliderZoom;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::InputField> inputFieldCameraHeight;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Slider> sliderCameraHeight;
    float waitForKeyPress = 0.0f;
    std::shared_ptr<PropsCsvReadWrite> csvWriter;
    int nbCategories = 9;

    // Caption and list of `propsIndex`; an index outside 1..9 reads as category 0.
    static const char* CategoryCaption(int index);
    std::string GetPropsCategory() const { return CategoryCaption(propsIndex); }
    const std::vector<std::string>& GetProps() const;
    // The shown template (null before the first or after an empty category's refresh keeps it).
    Brasswick::Engine::GameObject* Shown() const;
    // A template's name: its file name without folders or ".json".
    static std::string TemplateName(const std::string& path);

    void InitDirectories();
    void Refresh();
    void ShowPropsDir();
    void ShowVariantsDir();
    void PopItem();

    void OnClickBtnPropsPrev() { StepCategory(-1); }
    void OnClickBtnPropsNext() { StepCategory(1); }
    void OnClickBtnVariantsPrev() { StepVariant(-1); }
    void OnClickBtnVariantsNext() { StepVariant(1); }
    void OnClickBtnVariantsPrev10() { StepVariant(-10); }
    void OnClickBtnVariantsNext10() { StepVariant(10); }
    void OnClickBtnVariantsPrev100() { StepVariant(-100); }
    void OnClickBtnVariantsNext100() { StepVariant(100); }
    void OnClickBtnRendering();
    void OnClickBtnToggleGround();
    void OnClickBtnDebug() {}
    void OnEndEditZoom(const std::string& text);
    void OnValueChangeZoom(float value);
    void SetZoom(int value);
    void OnEndEditCameraHeight(const std::string& text);
    void OnValueChangeCameraHeight(float value);
    void SetCameraHeight(int value);
    void OnClickBtnExport();
    void AutoPlay();

    Brasswick::Engine::Routine AutoPlayWithScreenshot();
    Brasswick::Engine::Routine ScreenIt();
    // Every vertex of the object's meshes, through the viewer's transform, inside the camera's
    // six planes.
    bool IsInFrustum(const Brasswick::Engine::Camera& camera, const Brasswick::Engine::GameObject& object) const;
    static bool ExcludeUI(const Brasswick::Engine::GameObject& object);
    // The whole number a field's text holds; false for anything else (empty, letters, out of
    // int range).
    static bool ReadInt(const std::string& text, int& value);

    // Lets the scene's buttons call the viewer.
    static void RegisterSceneCalls();
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StepCategory(int step);
    void StepVariant(int step);
    void Frame(Brasswick::Engine::GameObject& instance);
    void PlaceCameras(const glm::vec3& local);

    std::string pathGround, pathRenderingContainer, pathToggler, pathLabelProps, pathLabelVariants;
    std::string pathZoomField, pathZoomSlider, pathHeightField, pathHeightSlider;
    std::vector<std::string> pathCameras;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> shown;
    bool warnedNoCamera = false;
};

} // namespace Cindral::Tools
