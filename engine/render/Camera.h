#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

// An orthographic camera looking at the world from its object's position. The screen is the logical
// canvas the window letterboxes (pixels, y down); orthographicSize is half the visible height in
// world units. Drags and clicks turn pointer positions into world positions through the main camera.
class Camera : public Component {
public:
    ENGINE_COMPONENT_TYPE(Camera)

    float orthographicSize = 2.55f;
    Color backgroundColor{0.12f, 0.16f, 0.1f, 1};

    // The logical screen every camera maps to.
    static constexpr float kScreenWidth = 1280, kScreenHeight = 720;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The active camera on an object tagged "MainCamera", else the first active camera; null if none.
    static Camera* Main(Engine& engine);

    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // World units to screen pixels, as a map for drawing.
    Affine2 WorldToScreenMatrix() const;
    float PixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }
};

}  // namespace engine
