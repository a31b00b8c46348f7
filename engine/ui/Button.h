#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click listeners when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_COMPONENT_TYPE(Button)

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // A click from code (the simulator, keyboard shortcuts): same checks as a pointer click.
    bool Click();
};

}  // namespace engine
