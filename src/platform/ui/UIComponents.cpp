/*
 * Fills a component registry with one entry per UI component, pairing the class with the name a
 * scene writes for it, and then sets up the built-in callables. It has to run before a scene that
 * names these components is built.
 */
#include "platform/ui/UIComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DemoDragItem.h"
#include "platform/ui/DemoDropSlot.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticleAttractor.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WorldText.h"

namespace Brasswick::Engine {

void UIComponents::Register(ComponentRegistry& registry)
{
    // The string is the lookup key and the template argument the class behind it. The two match in
    // every line below, but nothing ties them together: renaming a class leaves its string, and so
    // existing scenes, as they were, while changing a string breaks the scenes that use it. A new
    // component needs its header above and a line here.
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Label>("Label");
    registry.Register<WorldText>("WorldText");
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<EventSystem>("EventSystem");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<Scrollbar>("Scrollbar");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<InputField>("InputField");
    registry.Register<UIParticleAttractor>("UIParticleAttractor");
    registry.Register<DemoDragItem>("DemoDragItem");
    registry.Register<DemoDropSlot>("DemoDropSlot");
    // Takes no registry argument, so what it sets up does not go through the one passed in.
    CallableRegistry::RegisterBuiltIns();
}

} // namespace Brasswick::Engine
