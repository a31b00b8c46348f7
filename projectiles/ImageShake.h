#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

// Shakes an interface image now and then: the trigger "shake" of its animator every 2 to 6 s.
class ImageShake final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(ImageShake)
    static constexpr int kMinWait = 2, kMaxWait = 6;

    void Start() override;
    engine::Routine SwapShake();
};
