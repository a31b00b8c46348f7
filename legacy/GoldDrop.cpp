/*
 * Moves a coin through its states in Update, once Init has placed it and set state 1. The checks
 * stand in rising order, so a coin that lands begins resting in the same frame, and one that has
 * rested begins flying likewise. At the counter it destroys its own object.
 */
#include "legacy/GoldDrop.h"


#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/TimeReached.h"
#include "engine/render/SpriteRenderer.h"
#include "lane/BaseOder.h"
#include "lane/Glide.h"

ENGINE_REGISTER_COMPONENT(GoldDrop)

namespace {
constexpr float kZ = -8;
constexpr float kFlyingSpeed = 3;
// A flying coin passes over everything on the board.
constexpr int kFlyingOrder = 60;
}  // namespace

void GoldDrop::Fields(engine::FieldVisitor& v) {
    v("type", type)("state", state)("speed", speed)("timeDelay", timeDelay)("sunBar", sunBar)("row", row)(
        "moveFromX", moveFromX)("moveFromY", moveFromY)("moveToX", moveToX)("moveToY", moveToY)("time", time);
}

// Only the starting height depends on the type: for toY 3, type 0 starts at 8 and needs 2.5 s at
// speed 2, type 1 starts at 4 and needs half a second.
void GoldDrop::Init(int _type, int _row, float toX, float toY) {
    type = _type;
    row = _row;
    if (auto* order = gameObject().GetComponent<BaseOder>()) order->ImageOderByRow(_row);
    moveFromX = toX;
    moveFromY = _type == 0 ? toY + 5 : toY + 1;
    speed = 2;
    moveToX = toX;
    moveToY = toY;
    transform().SetPosition({moveFromX, moveFromY, kZ});
    state = 1;
}

bool GoldDrop::MoveTowards(engine::Vec3 to) {
    return GlideTowards(transform(), to, speed * engine().deltaTime());
}

void GoldDrop::Update() {
    if (state == 1 && MoveTowards({moveToX, moveToY, kZ})) state = 2;
    if (state == 2) {
        time += engine().preciseDeltaTime();
        if (engine::Reached(time, timeDelay)) {
            state = 3;
            speed = kFlyingSpeed;
            // Row ordering is switched off before the fixed sorting order is set.
            if (auto* order = gameObject().GetComponent<BaseOder>()) order->SetEnabled(false);
            if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>())
                sprite->sortingOrder = kFlyingOrder;
            engine::Log("修改金币显示数量");
        }
    }
    if (state == 3 && MoveTowards(sunBar)) {
        state = 4;
        engine().Destroy(&gameObject());
    }
}
