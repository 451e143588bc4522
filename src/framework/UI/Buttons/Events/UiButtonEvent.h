#pragma once

#include "framework/UI/Buttons/Events/UiButtonEventData.h"
#include "framework/UI/Buttons/UiButton.h"
#include "framework/UI/Buttons/UiButtonReference.h"
#include "framework/UI/Buttons/UiButtonSubscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldReader.h"

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Brasswick::UI {

// Base of the components that react to single input events of the button beside them: two
// records per event, one used while the button is interactable and one (…Disable) while it
// is not. A record missing from the fields is not set, and its event does nothing.
template <class D>
class UiButtonEvent : public Engine::Component {
    static_assert(std::is_base_of_v<UiButtonEventData, D>, "an event's record derives UiButtonEventData");

public:
    static constexpr int kEventCount = static_cast<int>(UiButton::EVENT::ON_SCROLL) + 1;

    std::shared_ptr<D> onDeselect, onDeselectDisable;
    std::shared_ptr<D> onMove, onMoveDisable;
    std::shared_ptr<D> onPointerClick, onPointerClickDisable;
    std::shared_ptr<D> onPointerDown, onPointerDownDisable;
    std::shared_ptr<D> onPointerEnter, onPointerEnterDisable;
    std::shared_ptr<D> onPointerExit, onPointerExitDisable;
    std::shared_ptr<D> onPointerUp, onPointerUpDisable;
    std::shared_ptr<D> onSelect, onSelectDisable;
    std::shared_ptr<D> onSubmit, onSubmitDisable;
    std::shared_ptr<D> onInitializePotentialDrag, onInitializePotentialDragDisable;
    std::shared_ptr<D> onBeginDrag, onBeginDragDisable;
    std::shared_ptr<D> onDrag, onDragDisable;
    std::shared_ptr<D> onEndDrag, onEndDragDisable;
    std::shared_ptr<D> onDrop, onDropDisable;
    std::shared_ptr<D> onScroll, onScrollDisable;

    // The button on the same object, looked up on first use; warns once when there is none.
    UiButton* Button() { return refButton.OnOwnObject(*this, "UiButtonEvent", "button"); }

    // The event's record for the button as it is now: the interactable one or the …Disable
    // one. A value outside the enumeration takes the deselect pair. Null when not set.
    D* GetData(UiButton& button, UiButton::EVENT event)
    {
        int index = static_cast<int>(event);
        if (index < 0 || index >= kEventCount) index = 0;
        return Records()[index * 2 + (button.IsInteractable() ? 0 : 1)]->get();
    }

    // Editor aid: the button's preview event, ON_DESELECT without a button.
    UiButton::EVENT GetButtonPreviewEvent()
    {
        const UiButton* button = GetGameObject()->template GetComponent<UiButton>();
        return button ? button->previewEvent : UiButton::EVENT::ON_DESELECT;
    }

    void LoadFields(const Engine::FieldReader& fields) override
    {
        const auto records = Records();
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i]->reset();
            if (const auto nested = fields.Nested(kRecordNames[i])) {
                *records[i] = std::make_shared<D>();
                (*records[i])->LoadFields(*nested, *this);
            }
        }
    }

protected:
    virtual void EventTriggered(D& record, UiButton& button, UiButton::EVENT event, Engine::BaseEventData* eventData) = 0;

    void OnEnable() override { subscription.Subscribe(Button()); }
    void OnDisable() override { subscription.Unsubscribe(); }

private:
    static constexpr std::array<std::string_view, kEventCount * 2> kRecordNames = {
        "onDeselect", "onDeselectDisable", "onMove", "onMoveDisable", "onPointerClick", "onPointerClickDisable",
        "onPointerDown", "onPointerDownDisable", "onPointerEnter", "onPointerEnterDisable", "onPointerExit",
        "onPointerExitDisable", "onPointerUp", "onPointerUpDisable", "onSelect", "onSelectDisable", "onSubmit",
        "onSubmitDisable", "onInitializePotentialDrag", "onInitializePotentialDragDisable", "onBeginDrag",
        "onBeginDragDisable", "onDrag", "onDragDisable", "onEndDrag", "onEndDragDisable", "onDrop", "onDropDisable",
        "onScroll", "onScrollDisable"};

    // The records in the enumeration's order, each pair interactable first.
    std::array<std::shared_ptr<D>*, kEventCount * 2> Records()
    {
        return {&onDeselect, &onDeselectDisable, &onMove, &onMoveDisable, &onPointerClick, &onPointerClickDisable,
                &onPointerDown, &onPointerDownDisable, &onPointerEnter, &onPointerEnterDisable, &onPointerExit,
                &onPointerExitDisable, &onPointerUp, &onPointerUpDisable, &onSelect, &onSelectDisable, &onSubmit,
                &onSubmitDisable, &onInitializePotentialDrag, &onInitializePotentialDragDisable, &onBeginDrag,
                &onBeginDragDisable, &onDrag, &onDragDisable, &onEndDrag, &onEndDragDisable, &onDrop,
                &onDropDisable, &onScroll, &onScrollDisable};
    }

    void OnButtonEvent(UiButton* button, UiButton::EVENT event, Engine::BaseEventData* eventData)
    {
        if (!button) return;
        if (D* record = GetData(*button, event)) EventTriggered(*record, *button, event, eventData);
    }

    UiButtonReference<UiButton> refButton;
    UiButtonSubscription<UiButton*, UiButton::EVENT, Engine::BaseEventData*> subscription{
        &UiButton::OnEventTriggered, {this, &UiButtonEvent::OnButtonEvent}};
};

} // namespace Brasswick::UI
