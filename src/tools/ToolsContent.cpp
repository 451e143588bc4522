/*
 * Ties the tool components to the names that content uses for them. The registry gets one entry
 * per component type, the prop viewer adds its scene calls, and the caller receives a single
 * combined result.
 */
#include "tools/ToolsContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "tools/AimIKTest.h"
#include "tools/AnimViewer.h"
#include "tools/AnimViewerEntity.h"
#include "tools/AnimViewerEventListener.h"
#include "tools/AnimatorInitializer.h"
#include "tools/BulkSceneFunctionHolder.h"
#include "tools/CharacterAssembler.h"
#include "tools/CsvReadWrite.h"
#include "tools/ForgewrightLineUp.h"
#include "tools/ForgewrightLineUpModelScreenshot.h"
#include "tools/InGameDebugMenu.h"
#include "tools/OdinInspectorGuidError.h"
#include "tools/PreviewDisable.h"
#include "tools/PropsViewer.h"
#include "tools/RagdollTest.h"
#include "tools/ScreenshotRenderer.h"
#include "tools/SkinnedCharacterCombiner.h"
#include "tools/TestProp.h"
#include "tools/TestSave.h"
#include "tools/testGzipWebGL.h"

namespace Cindral::Tools {

// The strings are the keys scenes and templates refer to, so renaming a class here must leave its
// string alone, or content that uses the old name no longer finds it.
bool ToolsContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    bool ok = registry.Register<PreviewDisable>("PreviewDisable");
    // Register stands to the left of `&& ok` so that it runs even after an earlier failure.
    // Written as `ok && Register(...)`, one failed entry would skip all those after it. A false
    // result sticks: if the second entry fails and the third succeeds, `true && false` is still
    // false.
    ok = registry.Register<PropsViewer>("PropsViewer") && ok;
    ok = registry.Register<ScreenshotRenderer>("ScreenshotRenderer") && ok;
    ok = registry.Register<TestSave>("TestSave") && ok;
    ok = registry.Register<TestProp>("TestProp") && ok;
    ok = registry.Register<CsvReadWrite>("CsvReadWrite") && ok;
    ok = registry.Register<BulkSceneFunctionHolder>("BulkSceneFunctionHolder") && ok;
    ok = registry.Register<InGameDebugMenu>("InGameDebugMenu") && ok;
    ok = registry.Register<OdinInspectorGuidError>("OdinInspectorGuidError") && ok;
    ok = registry.Register<ForgewrightLineUp>("ForgewrightLineUp") && ok;
    ok = registry.Register<ForgewrightLineUpModelScreenshot>("ForgewrightLineUpModelScreenshot") && ok;
    ok = registry.Register<AimIKTest>("AimIKTest") && ok;
    ok = registry.Register<RagdollTest>("RagdollTest") && ok;
    ok = registry.Register<testGzipWebGL>("testGzipWebGL") && ok;
    ok = registry.Register<SkinnedCharacterCombiner>("SkinnedCharacterCombiner") && ok;
    ok = registry.Register<CharacterAssembler>("CharacterAssembler") && ok;
    // The animation viewer and the parts its models carry.
    ok = registry.Register<AnimViewer>("AnimViewer") && ok;
    ok = registry.Register<AnimViewerEntity>("AnimViewerEntity") && ok;
    ok = registry.Register<AnimViewerEventListener>("AnimViewerEventListener") && ok;
    ok = registry.Register<AnimatorInitializer>("AnimatorInitializer") && ok;
    // Runs whatever the registrations returned, and has no part in the result.
    PropsViewer::RegisterSceneCalls();
    // True when every registration succeeded; a false does not tell which one failed.
    return ok;
}

} // namespace Cindral::Tools
