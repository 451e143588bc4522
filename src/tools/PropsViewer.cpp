/*
 * Shows prop templates one at a time, fits them into the view of a set of cameras and exports
 * screenshots with a CSV list. The state is a category index and a variant index: the step methods
 * clamp them, and Refresh then updates the labels and replaces the instance, which Frame places
 * and fits. Awake has to resolve the scene objects before Start shows the first item. The export
 * routine moves the same two indices, so the screen follows it while it runs.
 */
#include "tools/PropsViewer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/ScenePath.h"
#include "tools/PropsCsvReadWrite.h"
#include "tools/ScreenshotRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Cindral::Tools {

using Brasswick::Engine::Camera;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Cindral::Scene::ScenePath;

namespace {

// Entry i here names the stored list whose caption is entry i of kCaptions, and propsIndex selects
// both. The two tables must keep the same order.
constexpr const char* kListFields[PropsViewer::kCategoryCount] = {
    "genericPrefabs", "sethnarPrefabs",     "morkhalPrefabs",     "tirzhelPrefabs", "quthranPrefabs",
    "ashbaradPrefabs", "velkhorPrefabs", "interactivePrefabs", "forgewrightPrefabs", "cindralPrefabs"};
constexpr const char* kCaptions[PropsViewer::kCategoryCount] = {
    "Generic", "Sethnar", "Morkhal", "Tirzhel", "Quthran", "Ashbarad", "Velkhor", "Interactive", "Forgewrights", "Cindral"};

// An index outside 1 to 9 falls back to 0, so 12 and -1 both give the first list. The table
// lookups depend on this, because propsIndex can go as high as nbCategories, which is a stored
// field and not bound to the table size.
int CategoryOf(int index)
{
    return index >= 1 && index <= 9 ? index : 0;
}

// Searches depth first, the object itself before its children, and returns the first exact match
// or null.
GameObject* FindNamed(GameObject& object, const std::string& name)
{
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindNamed(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}

} // namespace

PropsViewer::PropsViewer() = default;
PropsViewer::~PropsViewer() = default;

const char* PropsViewer::CategoryCaption(int index)
{
    return kCaptions[CategoryOf(index)];
}

const std::vector<std::string>& PropsViewer::GetProps() const
{
    return prefabs[CategoryOf(propsIndex)];
}

GameObject* PropsViewer::Shown() const
{
    return shown.Get();
}

std::string PropsViewer::TemplateName(const std::string& path)
{
    // "Props/Crate.json" gives "Crate". A path without a slash is used from its start.
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    // The size test keeps a name that is only ".json" from becoming empty.
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    return name;
}

// Accepts a whole decimal number with blanks around it; `value` is left untouched on failure, so
// callers can simply skip the change.
bool PropsViewer::ReadInt(const std::string& text, int& value)
{
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus is removed first: " +12 " reads
    // as 12.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // The whole text must be used up, so "12a" is refused, as is a number too large for an int.
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

// True means the object is kept: "Crate" gives true and "Crate_UI" gives false.
bool PropsViewer::ExcludeUI(const GameObject& object)
{
    return object.Name().find("_UI") == std::string::npos;
}

void PropsViewer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int i = 0; i < kCategoryCount; ++i) {
        prefabs[i] = fields.GetStringList(kListFields[i]);
        for (const std::string& path : prefabs[i]) fields.RequireTemplate(kListFields[i], path);
    }
    // These are only paths at this stage; Awake turns them into objects and components.
    pathGround = fields.GetString("containerGround", "");
    pathRenderingContainer = fields.GetString("renderingCamerasContainer", "");
    pathCameras = fields.GetStringList("renderingCameras");
    pathToggler = fields.GetString("goToggler", "");
    pathLabelProps = fields.GetString("labelProps", "");
    pathLabelVariants = fields.GetString("labelVariants", "");
    pathZoomField = fields.GetString("inputFieldZoom", "");
    pathZoomSlider = fields.GetString("sliderZoom", "");
    pathHeightField = fields.GetString("inputFieldCameraHeight", "");
    pathHeightSlider = fields.GetString("sliderCameraHeight", "");
    nbCategories = fields.GetInt("nbCategories", nbCategories);
}

void PropsViewer::Awake()
{
    const GameObject& owner = *GetGameObject();
    const auto object = [&](const char* field, const std::string& path) -> GameObject* {
        // An empty path means the field is not used and is not reported; a path that leads nowhere
        // is.
        if (path.empty()) return nullptr;
        GameObject* found = ScenePath::Find(owner, path);
        if (!found) ScenePath::ReportMissing(owner, field, path);
        return found;
    };
    // The unnamed last parameter is there only to deduce T, which is why callers pass a typed null
    // pointer.
    const auto part = [&]<class T>(const char* field, const std::string& path, T*) -> T* {
        GameObject* found = object(field, path);
        T* typed = found ? found->GetComponent<T>() : nullptr;
        // Reports only an object that lacks the component, since a missing object has already been
        // reported by the lambda above.
        if (found && !typed) ScenePath::ReportMissing(owner, field, path);
        return typed;
    };
    containerGround = object("containerGround", pathGround);
    renderingCamerasContainer = object("renderingCamerasContainer", pathRenderingContainer);
    goToggler = object("goToggler", pathToggler);
    renderingCameras.clear();
    for (const std::string& path : pathCameras) {
        // Cameras that cannot be resolved leave no gap, so the first one found becomes the lead
        // camera in Frame.
        if (Camera* camera = part("renderingCameras", path, static_cast<Camera*>(nullptr))) renderingCameras.emplace_back(camera);
    }
    labelProps = part("labelProps", pathLabelProps, static_cast<Brasswick::Engine::Label*>(nullptr));
    labelVariants = part("labelVariants", pathLabelVariants, static_cast<Brasswick::Engine::Label*>(nullptr));
    inputFieldZoom = part("inputFieldZoom", pathZoomField, static_cast<Brasswick::Engine::InputField*>(nullptr));
    sliderZoom = part("sliderZoom", pathZoomSlider, static_cast<Brasswick::Engine::Slider*>(nullptr));
    inputFieldCameraHeight =
        part("inputFieldCameraHeight", pathHeightField, static_cast<Brasswick::Engine::InputField*>(nullptr));
    sliderCameraHeight = part("sliderCameraHeight", pathHeightSlider, static_cast<Brasswick::Engine::Slider*>(nullptr));

    // The listeners hold a handle, so a field that outlives the viewer calls nothing.
    const ObjectRef<PropsViewer> self(this);
    if (inputFieldZoom) {
        inputFieldZoom->OnEndEdit().AddListener([self](const std::string& text) {
            if (self) self->OnEndEditZoom(text);
        });
    }
    if (sliderZoom) {
        sliderZoom->OnValueChanged().AddListener([self](float value) {
            if (self) self->OnValueChangeZoom(value);
        });
    }
    if (inputFieldCameraHeight) {
        inputFieldCameraHeight->OnEndEdit().AddListener([self](const std::string& text) {
            if (self) self->OnEndEditCameraHeight(text);
        });
    }
    if (sliderCameraHeight) {
        sliderCameraHeight->OnValueChanged().AddListener([self](float value) {
            if (self) self->OnValueChangeCameraHeight(value);
        });
    }
}

void PropsViewer::Start()
{
    Brasswick::Engine::ShaderGlobals::SetGlobalFloat("ToggleFaded", 0.0f);
    InitDirectories();
}

void PropsViewer::OnDestroy()
{
    // A running export holds its own share of the writer, so this gives up only the viewer's.
    csvWriter.reset();
}

void PropsViewer::InitDirectories()
{
    propsIndex = 0;
    Refresh();
}

// Has to follow a change of either index, as the labels and the instance are not updated anywhere
// else.
void PropsViewer::Refresh()
{
    ShowPropsDir();
    ShowVariantsDir();
    PopItem();
}

void PropsViewer::ShowPropsDir()
{
    if (labelProps) labelProps->SetText(GetPropsCategory());
}

void PropsViewer::ShowVariantsDir()
{
    if (!labelVariants) return;
    const auto& list = GetProps();
    // The range is checked before the cast to an unsigned index, where a negative value would turn
    // into a huge one.
    if (list.empty() || variantsIndex < 0 || variantsIndex >= static_cast<int>(list.size())) {
        labelVariants->SetText("");
        return;
    }
    // The count shown starts at 1: index 2 in a list of 12 reads "Crate (3 / 12)".
    labelVariants->SetText(TemplateName(list[static_cast<std::size_t>(variantsIndex)]) + " (" +
                           std::to_string(variantsIndex + 1) + " / " + std::to_string(list.size()) + ")");
}

void PropsViewer::StepCategory(int step)
{
    // The upper bound nbCategories is itself a valid stop. The std::max keeps the bounds in order,
    // which std::clamp requires, if the stored count is negative.
    propsIndex = std::clamp(propsIndex + step, 0, std::max(0, nbCategories));
    // The old variant index may lie beyond the end of the new category's list, so it starts again
    // at 0.
    variantsIndex = 0;
    Refresh();
}

void PropsViewer::StepVariant(int step)
{
    // With 25 variants, a step of 10 from index 20 stops at 24. An empty list gives a last index
    // of 0, which PopItem then rejects.
    const int last = std::max(0, static_cast<int>(GetProps().size()) - 1);
    variantsIndex = std::clamp(variantsIndex + step, 0, last);
    Refresh();
}

void PropsViewer::PlaceCameras(const glm::vec3& local)
{
    for (const auto& camera : renderingCameras) {
        if (camera) camera->GetTransform()->SetLocalPosition(local);
    }
}

void PropsViewer::PopItem()
{
    const auto& list = GetProps();
    // An empty list ends here before anything is destroyed, so the previous prop stays on screen.
    if (variantsIndex < 0 || variantsIndex >= static_cast<int>(list.size())) return;
    GameObject& owner = *GetGameObject();
    // Walking by index relies on Destroy leaving the child list as it is during the loop; if
    // children dropped out at once, every second one would be skipped.
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) GameObject::Destroy(owner.GetChild(i));
    PlaceCameras({0.0f, 0.0f, -kStartDistance});

    auto* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    std::string error;
    GameObject* instance = app->Scenes().Instantiate(list[static_cast<std::size_t>(variantsIndex)], &owner, &error);
    // Assigned before the null check, so that after a failed instantiation Shown gives null and
    // not the old prop.
    shown = instance;
    if (!instance) return;
    instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    Frame(*instance);
}

// Places the prop, moves the lead camera back until the prop fits, looks for a height that works,
// and then shifts each camera sideways until it sees the whole prop. The depth and height found
// with the lead camera are used for all of them.
void PropsViewer::Frame(GameObject& instance)
{
    Brasswick::Engine::Transform& transform = instance.GetTransform();
    glm::vec3 centre(0.0f);
    for (const auto* collider : instance.GetComponentsInChildren<Brasswick::Engine::MeshCollider>(true)) {
        const glm::vec3 at = collider->GetBounds().center;
        // Zero stands for "no centre yet". Each further collider is averaged with the result so
        // far, so later ones weigh more: x values 2, 4 and 8 give 3 and then 5.5.
        centre = centre == glm::vec3(0.0f) ? at : (centre + at) * 0.5f;
    }
    if (centre != glm::vec3(0.0f)) {
        glm::vec3 local = centre - transform.Position();
        // An upward offset is cut to 0 and a downward one is kept: 1.5 becomes 0, while -0.5
        // stays.
        local.y = std::min(local.y, 0.0f);
        transform.SetLocalPosition(local);
    }
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    PlaceCameras({0.0f, 0.0f, -kStartDistance});

    Camera* lead = renderingCameras.empty() ? nullptr : renderingCameras.front().Get();
    if (!lead) {
        // Frame runs for each prop shown, so the flag limits the warning to once per viewer.
        if (warnedNoCamera) return;
        warnedNoCamera = true;
        Brasswick::Engine::Log::Warning("Prop viewer: no rendering camera; '" + instance.Name() + "' is not framed");
        return;
    }
    Brasswick::Engine::Transform& leadTransform = *lead->GetTransform();
    // Moves back one unit at a time. The limit of 1000 steps ends the loop for a prop that no
    // distance brings fully into view.
    for (int step = 0; step < 1000 && !IsInFrustum(*lead, instance); ++step) {
        const glm::vec3 at = leadTransform.LocalPosition();
        leadTransform.SetLocalPosition({at.x, at.y, at.z - 1.0f});
    }
    // Five more units are added as a margin: a camera that stopped at -12 gives z = -17.
    const float z = leadTransform.LocalPosition().z - 5.0f;

    float height = 0.0f;
    bool found = false;
    // Goes through all x positions at one height before trying the next, so heights near 0 are
    // preferred. Only the height is carried on; x is searched again for each camera below. If
    // nothing fits, the height stays 0.
    for (int j = 0; j < 20 && !found; ++j) {
        for (int x = -20; x < 20 && !found; ++x) {
            leadTransform.SetLocalPosition({static_cast<float>(x), static_cast<float>(j), z});
            if (!IsInFrustum(*lead, instance)) leadTransform.SetLocalPosition({static_cast<float>(x), static_cast<float>(-j), z});
            if (IsInFrustum(*lead, instance)) {
                height = static_cast<float>(j);
                found = true;
            }
        }
    }

    for (const auto& camera : renderingCameras) {
        if (!camera) continue;
        Brasswick::Engine::Transform& at = *camera->GetTransform();
        bool fits = false;
        // Tries x = 0, -1, 1, -2, 2 and so on up to 19 on either side, so the fit nearest the
        // middle wins.
        for (int n = 0; n < 20 && !fits; ++n) {
            at.SetLocalPosition({static_cast<float>(-n), height, z});
            fits = IsInFrustum(*camera, instance);
            if (fits) break;
            at.SetLocalPosition({static_cast<float>(n), height, z});
            fits = IsInFrustum(*camera, instance);
        }
        // Without a fit the camera would be left at the last position tried, so it goes back to
        // the middle.
        if (!fits) at.SetLocalPosition({0.0f, height, z});
    }
}

// One vertex on the negative side of one plane is enough for false; a vertex exactly on a plane
// counts as inside. An object without meshes gives true, so Frame does not move the camera back
// for it. Each call may visit all vertices, and Frame calls it many times for one prop.
bool PropsViewer::IsInFrustum(const Camera& camera, const GameObject& object) const
{
    const auto planes = camera.FrustumPlanes();
    const glm::mat4& toWorld = GetGameObject()->GetTransform().LocalToWorldMatrix();
    const auto filters = object.GetComponentsInChildren<Brasswick::Engine::MeshFilter>(true);
    for (const auto& plane : planes) {
        for (const auto* filter : filters) {
            const auto& mesh = filter->SharedMesh();
            if (!mesh) continue;
            for (const glm::vec3& vertex : mesh->Vertices()) {
                if (plane.SignedDistance(glm::vec3(toWorld * glm::vec4(vertex, 1.0f))) < 0.0f) return false;
            }
        }
    }
    return true;
}

void PropsViewer::Update()
{
    const auto* input = Brasswick::Engine::InputSystem::Current();
    if (!input) return;
    const auto& keys = input->GetKeyboard();
    using Brasswick::Engine::KeyCode;
    // Read before the repeat delay, so a recent arrow step does not hold it back.
    if (keys.GetKey(KeyCode::F)) StartRoutine(ScreenIt());
    // The delay runs down by frame time and is set again by each arrow step, so a held arrow steps
    // once per kKeyRepeat and not once per frame.
    waitForKeyPress -= Brasswick::Engine::Time::DeltaTime();
    if (waitForKeyPress > 0.0f) return;
    if (keys.GetKey(KeyCode::RightArrow)) {
        waitForKeyPress = kKeyRepeat;
        OnClickBtnVariantsNext();
    }
    if (keys.GetKey(KeyCode::LeftArrow)) {
        waitForKeyPress = kKeyRepeat;
        OnClickBtnVariantsPrev();
    }
}

void PropsViewer::OnClickBtnRendering()
{
    if (renderingCamerasContainer) renderingCamerasContainer->SetActive(!renderingCamerasContainer->ActiveSelf());
}

void PropsViewer::OnClickBtnToggleGround()
{
    if (containerGround) containerGround->SetActive(!containerGround->ActiveSelf());
}

void PropsViewer::OnEndEditZoom(const std::string& text)
{
    int value = 0;
    // Text that is not a whole number leaves the cameras where they are.
    if (ReadInt(text, value)) SetZoom(value);
}

void PropsViewer::OnValueChangeZoom(float value)
{
    // The cast drops the fraction, so 7.9 gives a distance of 7.
    SetZoom(static_cast<int>(value));
}

// The sign is ignored: 12 and -12 both put the cameras at z = -12. Their x and y go back to 0,
// which discards the sideways shift and height chosen by Frame.
void PropsViewer::SetZoom(int value)
{
    // |INT_MIN| has no int: the farthest whole distance stands for it.
    const int distance = value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
    PlaceCameras({0.0f, 0.0f, -static_cast<float>(distance)});
}

void PropsViewer::OnEndEditCameraHeight(const std::string& text)
{
    int value = 0;
    if (ReadInt(text, value)) SetCameraHeight(value);
}

void PropsViewer::OnValueChangeCameraHeight(float value)
{
    Brasswick::Engine::Log::Info(std::to_string(value));
    SetCameraHeight(static_cast<int>(value));
}

// Moves the camera container and not the cameras, so the positions set by Frame or SetZoom are
// kept relative to it. The container is looked up by name on each call, and its local x and z are
// set to 0.
void PropsViewer::SetCameraHeight(int value)
{
    GameObject* rig = nullptr;
    if (Brasswick::Engine::Scene* scene = GetGameObject()->GetScene()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // The assignment is intended: it stores the match and ends the search at the first
            // root that has one.
            if ((rig = FindNamed(*root, kCameraContainer))) break;
        }
    }
    if (!rig) {
        Brasswick::Engine::Log::Warning("Prop viewer: no object named CameraContainer in its scene");
        return;
    }
    rig->GetTransform().SetLocalPosition({0.0f, static_cast<float>(value), 0.0f});
}

// Differs from AutoPlay only in switching goToggler off before the export starts.
void PropsViewer::OnClickBtnExport()
{
    if (goToggler) goToggler->SetActive(false);
    StartRoutine(AutoPlayWithScreenshot());
}

void PropsViewer::AutoPlay()
{
    StartRoutine(AutoPlayWithScreenshot());
}

Routine PropsViewer::ScreenIt()
{
    const auto& list = GetProps();
    // The name is empty if the current category has no item at this index, so the list is never
    // read out of range.
    const std::string name =
        variantsIndex >= 0 && variantsIndex < static_cast<int>(list.size())
            ? TemplateName(list[static_cast<std::size_t>(variantsIndex)])
            : std::string();
    Routine shot = ScreenshotRenderer::TakeScreenShotCo(name, GetPropsCategory());
    co_yield std::move(shot);
}

// Exports the category at nbCategories, whichever one was shown before: each item is displayed,
// listed and captured in turn.
Routine PropsViewer::AutoPlayWithScreenshot()
{
    csvWriter = std::make_shared<PropsCsvReadWrite>();
    // This local share keeps the writer alive between yields, when OnDestroy may reset csvWriter
    // or a second export may replace it.
    const std::shared_ptr<PropsCsvReadWrite> writer = csvWriter;
    variantsIndex = std::max(0, variantsIndex - 1);
    Refresh();
    propsIndex = nbCategories;
    // The list and caption are copied once, so the loop and its CSV rows keep to one category even
    // if a button changes propsIndex between shots.
    const std::vector<std::string> list = GetProps();
    const std::string caption = GetPropsCategory();
    for (std::size_t i = 0; i < list.size(); ++i) {
        variantsIndex = static_cast<int>(i);
        // The item has to be on screen before its shot is started below.
        Refresh();
        const std::string name = TemplateName(list[i]);
        writer->AddRow(name, caption);
        Routine shot = ScreenshotRenderer::TakeScreenShotCo(name, caption);
        co_yield std::move(shot);
    }
    propsIndex = std::min(nbCategories, propsIndex + 1);
    // No Refresh follows, so the last exported item stays on screen until the next step.
    variantsIndex = 0;
    // The file is written once, after the last shot; an export that is cut short writes no list.
    writer->Save();
}

void PropsViewer::RegisterSceneCalls()
{
    using Brasswick::Engine::CallableRegistry;
    using Brasswick::Engine::CallArgument;
    using Call = void (PropsViewer::*)();
    // The text is the key for the lookup and is separate from the method pointer, so renaming a
    // method does not change the name it is called by.
    const std::pair<const char*, Call> calls[] = {
        {"OnClickBtnPropsPrev", &PropsViewer::OnClickBtnPropsPrev},
        {"OnClickBtnPropsNext", &PropsViewer::OnClickBtnPropsNext},
        {"OnClickBtnVariantsPrev", &PropsViewer::OnClickBtnVariantsPrev},
        {"OnClickBtnVariantsNext", &PropsViewer::OnClickBtnVariantsNext},
        {"OnClickBtnVariantsPrev10", &PropsViewer::OnClickBtnVariantsPrev10},
        {"OnClickBtnVariantsNext10", &PropsViewer::OnClickBtnVariantsNext10},
        {"OnClickBtnVariantsPrev100", &PropsViewer::OnClickBtnVariantsPrev100},
        {"OnClickBtnVariantsNext100", &PropsViewer::OnClickBtnVariantsNext100},
        {"OnClickBtnRendering", &PropsViewer::OnClickBtnRendering},
        {"OnClickBtnToggleGround", &PropsViewer::OnClickBtnToggleGround},
        {"OnClickBtnDebug", &PropsViewer::OnClickBtnDebug},
        {"OnClickBtnExport", &PropsViewer::OnClickBtnExport},
        {"AutoPlay", &PropsViewer::AutoPlay},
    };
    for (const auto& [method, call] : calls) {
        // Names already registered are skipped, so this can run more than once without adding them
        // again.
        if (CallableRegistry::Find("PropsViewer", method)) continue;
        // The method pointer is captured by value because the table is a local that is gone when
        // the registered call runs.
        CallableRegistry::RegisterMethod<PropsViewer>("PropsViewer", method, 0,
                                                      [call](PropsViewer& viewer, const CallArgument&) { (viewer.*call)(); });
    }
}

} // namespace Cindral::Tools
