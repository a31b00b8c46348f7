/*
 * Turns simulated pointer actions into mouse events for the EventSystem and finds the points to
 * press or pass over. Calls with a world point store it in world_ and convert it for the event;
 * calls with a screen point send it as it is and read the world point back from the event system.
 * DragTo starts from world_, so a press or move has to come before it. Without a main camera, the
 * conversions defined here return the point unchanged.
 */
#include "battle/PlayerPointer.h"

#include <vector>

#include "battle/GameScene.h"
#include "lane/Sun.h"
#include "engine/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {
constexpr int kMouse = engine::PointerEventData::kMouse;
// A drag is made of this many moves, each well past the drag threshold on a card's way to the board.
constexpr int kDragSteps = 4;
// Compared with Sun::state in PassOverSuns, so both numbers must stay in step with the ones Sun
// uses.
constexpr int kSunGliding = 1, kSunResting = 2;
}  // namespace

PlayerPointer::PlayerPointer(engine::Engine& engine) : engine_(engine) {
    engine::EventSystem& events = engine.ui().events();
    if (events.screenToWorld) return;
    // The stored function captures the engine, not this object, so it does not depend on how long
    // the PlayerPointer lives; the camera is looked up on each call, so a change of main camera is
    // followed.
    engine::Engine* e = &engine;
    events.screenToWorld = [e](engine::Vec2 screen) {
        engine::Camera* camera = engine::Camera::Main(*e);
        return camera ? camera->ScreenToWorld(screen).xy() : screen;
    };
}

engine::Vec2 PlayerPointer::ToScreen(engine::Vec2 world) const {
    engine::Camera* camera = engine::Camera::Main(engine_);
    return camera ? camera->WorldToScreen({world.x, world.y, 0}) : world;
}

void PlayerPointer::Down(engine::Vec2 world) {
    world_ = world;
    engine_.ui().events().PointerDown(kMouse, ToScreen(world));
}

void PlayerPointer::Move(engine::Vec2 world) {
    world_ = world;
    engine_.ui().events().PointerMove(kMouse, ToScreen(world));
}

void PlayerPointer::Up(engine::Vec2 world) {
    world_ = world;
    engine_.ui().events().PointerUp(kMouse, ToScreen(world));
}

bool PlayerPointer::CardCentre(int slot, engine::Vec2& screen) const {
    GameScene* scene = GameScene::Instance(engine_);
    // The slot's range and the reference are both tested, since a slot in range can still hold no
    // object.
    if (!scene || slot < 0 || slot >= static_cast<int>(scene->plantSeleted.size())) return false;
    engine::Object* card = scene->plantSeleted[static_cast<size_t>(slot)].get();
    return card && ScreenCentre(*card, screen);
}

bool PlayerPointer::SkillCardCentre(int slot, engine::Vec2& screen) const {
    GameScene* scene = GameScene::Instance(engine_);
    if (!scene || slot < 0 || slot >= static_cast<int>(scene->magicSeleted.size())) return false;
    engine::Object* card = scene->magicSeleted[static_cast<size_t>(slot)].get();
    return card && ScreenCentre(*card, screen);
}

bool PlayerPointer::ScreenCentre(const engine::Object& element, engine::Vec2& screen) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !element.activeInHierarchy()) return false;
    // The mean of the four corners: (0,0), (0,40), (100,40) and (100,0) add up to (200,80), and a
    // quarter of that is (50,20).
    engine::Vec2 sum;
    for (engine::Vec2 corner : rect->CanvasCorners()) sum = sum + corner;
    screen = canvas->CanvasToScreen(sum * 0.25f);
    return true;
}

void PlayerPointer::DownAt(engine::Vec2 screen) {
    engine::EventSystem& events = engine_.ui().events();
    events.PointerDown(kMouse, screen);
    // Without pointer data world_ keeps its earlier value.
    if (const engine::PointerEventData* p = events.pointer(kMouse)) world_ = p->worldPosition;
}

void PlayerPointer::UpAt(engine::Vec2 screen) {
    engine::EventSystem& events = engine_.ui().events();
    events.PointerUp(kMouse, screen);
    if (const engine::PointerEventData* p = events.pointer(kMouse)) world_ = p->worldPosition;
}

bool PlayerPointer::PressCard(int slot) {
    engine::Vec2 screen;
    if (!CardCentre(slot, screen)) return false;
    DownAt(screen);
    return true;
}

bool PlayerPointer::PressSkillCard(int slot) {
    engine::Vec2 screen;
    if (!SkillCardCentre(slot, screen)) return false;
    DownAt(screen);
    return true;
}

engine::Vec2 PlayerPointer::TargetPoint(const engine::Object& target) {
    auto* collider = target.GetComponent<engine::Collider2D>();
    if (!collider) return target.transform.position().xy();
    engine::Aabb box = collider->WorldBounds();
    return (box.min + box.max) * 0.5f;
}

void PlayerPointer::DragTo(engine::Vec2 world) {
    // Copied first, because every Move overwrites world_. From (0,0) to (8,4) the moves go to
    // (2,1), (4,2), (6,3) and (8,4); the cast keeps 1 / 4 from becoming 0.
    engine::Vec2 from = world_;
    for (int i = 1; i <= kDragSteps; ++i) Move(from + (world - from) * (static_cast<float>(i) / kDragSteps));
}

int PlayerPointer::PassOverSuns() {
    // Positions are gathered before any Move: moving sends events, and a sun that reacts may
    // change the object list being walked.
    std::vector<engine::Vec2> at;
    for (auto& object : engine_.objects()) {
        auto* sun = object->GetComponent<Sun>();
        if (!sun || object->IsDestroyed() || !object->activeInHierarchy()) continue;
        if (sun->state != kSunGliding && sun->state != kSunResting) continue;
        // A sun above the top of the screen is out of reach.
        engine::Vec2 p = object->transform.position().xy(), screen = ToScreen(p);
        if (screen.x < 0 || screen.y < 0 || screen.x > engine::Camera::kScreenWidth || screen.y > engine::Camera::kScreenHeight)
            continue;
        at.push_back(p);
    }
    for (engine::Vec2 p : at) Move(p);
    return static_cast<int>(at.size());
}
