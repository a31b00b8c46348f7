/*
 * Keeps a list of enabled cameras per engine, from which Main picks, and converts between world
 * units and screen pixels. The list holds raw pointers, so a camera has to leave it before it is
 * freed.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

namespace {
// The world's enabled cameras in the order they were enabled.
struct EnabledCameras {
    std::vector<Camera*> list;
};
std::vector<Camera*>& Enabled(Engine& engine) { return engine.Context<EnabledCameras>().list; }
}  // namespace

void Camera::Fields(FieldVisitor& v) { v("orthographicSize", orthographicSize)("backgroundColor", backgroundColor); }

void Camera::OnEnable() { Enabled(engine()).push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(engine()), this); }
// Erasing a camera that OnDisable already took out finds nothing, so both calls may run.
void Camera::OnDestroy() { std::erase(Enabled(engine()), this); }

Camera* Camera::Main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : Enabled(engine)) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

// Scale k with y negated, as screen y grows downwards. With orthographicSize 3.6, k is 100, and a
// point one unit above the camera lands at (640, 260).
Affine2 Camera::WorldToScreenMatrix() const {
    Vec3 p = transform().position();
    float k = PixelsPerUnit();
    return {k, 0, 0, -k, kScreenWidth / 2 - p.x * k, kScreenHeight / 2 + p.y * k};
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return WorldToScreenMatrix().Apply(world.xy()); }

Vec3 Camera::ScreenToWorld(Vec2 s) const {
    Vec3 p = transform().position();
    float k = PixelsPerUnit();
    return {p.x + (s.x - kScreenWidth / 2) / k, p.y - (s.y - kScreenHeight / 2) / k, 0};
}

}  // namespace engine
