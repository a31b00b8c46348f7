/*
 * Runs a sun from its appearance to its removal through `state`: 1 glides to the landing point, 2
 * waits there, 3 flies to sunBar after being collected, 4 is finished. Init starts the glide,
 * Update drives the movement and the waiting, and PickUp switches to the flight through Collect
 * and then reports it to BattleEvents.
 */
#include "lane/Sun.h"

#include <vector>

#include "lane/BaseOder.h"
#include "lane/Glide.h"
#include "lane/BattleEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/TimeReached.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Sun)

namespace {
// Start and landing point share this depth, so the first glide covers only x and y and its length
// is the drop height.
constexpr float kZ = -8;
constexpr float kCollectedSpeed = 3;
// A collected sun passes over everything on the board.
constexpr int kCollectedOrder = 80;
}  // namespace

void Sun::Init(int _type, int _row, float toX, float toY) {
    if (auto* order = gameObject().GetComponent<BaseOder>()) order->ImageOderByRow(_row);
    // Reads the sprite's order, so it has to follow ImageOderByRow.
    GlowBehindSprite();
    if (_type == 0) {
        moveFromX = toX;
        // A drop of 5 at speed 2 takes 2.5 seconds; type 1 drops 1.7 at speed 1. Other types keep
        // the existing start point and speed.
        moveFromY = toY + 5;
        speed = 2;
    } else if (_type == 1) {
        moveFromX = toX;
        moveFromY = toY + 1.7f;
        speed = 1;
    }
    moveToX = toX;
    moveToY = toY;
    transform().SetPosition({moveFromX, moveFromY, kZ});
    state = 1;
    // Sent last, so observers see the sun already placed and in state 1, where Collect accepts it.
    BattleEvents::Of(engine()).SunSpawned(gameObject(), _type, _row, toX, toY);
}

void Sun::PickUp() {
    if (Collect()) BattleEvents::Of(engine()).SunPickedUp(gameObject());
}

bool Sun::Collect() {
    // A sun already flying or finished is refused, so PickUp reports it only once.
    if (state != 1 && state != 2) return false;
    speed = kCollectedSpeed;
    if (auto* collider = gameObject().GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    if (auto* order = gameObject().GetComponent<BaseOder>()) order->SetEnabled(false);
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>()) sprite->sortingOrder = kCollectedOrder;
    GlowBehindSprite();
    state = 3;
    return true;
}

void Sun::GlowBehindSprite() {
    auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (!sprite) return;
    std::vector<engine::MeshRenderer*> glows;
    gameObject().GetComponentsInChildren(glows);
    // One below the sprite: a collected sun at 80 has its glow at 79. Without a sprite the glows
    // keep their order.
    for (engine::MeshRenderer* glow : glows) glow->sortingOrder = sprite->sortingOrder - 1;
}

bool Sun::MoveTowards(engine::Vec3 to) {
    return GlideTowards(transform(), to, speed * engine().deltaTime());
}

void Sun::Update() {
    // On arrival the next check runs in the same update, so waiting time starts counting at once.
    if (state == 1 && MoveTowards({moveToX, moveToY, kZ})) state = 2;
    if (state == 2) {
        time += engine().preciseDeltaTime();
        if (engine::Reached(time, timeDelay)) {
            // State 4 makes Collect refuse a sun whose time has run out.
            state = 4;
            engine().Destroy(&gameObject());
        }
    }
    if (state == 3 && MoveTowards(sunBar)) {
        engine().Destroy(&gameObject());
        // Written after Destroy, so this relies on the object outliving that call.
        state = 4;
    }
}

void Sun::Fields(engine::FieldVisitor& v) {
    v("type", type)("state", state)("speed", speed)("timeDelay", timeDelay)("sunBar", sunBar)("row", row)(
        "moveFromX", moveFromX)("moveFromY", moveFromY)("moveToX", moveToX)("moveToY", moveToY)("time", time);
}
