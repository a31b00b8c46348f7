#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

// Button feedback: an endless gentle pulse while the button waits, held still while the pointer is
// over it or pressing it. Every pulse shares the tag "btnAnime", so touching one button holds them all.
class ButtonAnime : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerUpHandler {
public:
    ENGINE_COMPONENT_TYPE(ButtonAnime)
    static constexpr const char* kTag = "btnAnime";

    float Rate = 1.15f;     // the pulse's peak, times the button's own scale
    float btnTime = 0.25f;  // seconds of each swell and of the press's settle
    engine::Vec2 BaseScale{1, 1};
    engine::Tween sequence;

    void Start() override;
    void OnDestroy() override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Fields(engine::FieldVisitor& v) override;
};
