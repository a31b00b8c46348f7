#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A sun on the board: glides to its landing point, rests there for `timeDelay` and vanishes unless the
// pointer passes over it while it glides or rests: then it is collected (the controller counts it
// through the battle's events) and flies to `sunBar`, the counter on screen.
class Sun : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Sun)

    int type = 0;
    int state = 0;  // 0 not started, 1 gliding, 2 resting, 3 flying to the counter, 4 finished
    float speed = 2;
    float timeDelay = 8;
    engine::Vec3 sunBar{-28, 25, -8};
    int row = 0;
    float moveFromX = 0, moveFromY = 0;
    float moveToX = 0, moveToY = 0;
    double time = 0;  // resting time; frames add up in double

    // type 0: a sky sun falling 5 units; type 1: a plant's sun rising 1.7 units.
    void Init(int _type, int _row, float toX, float toY);
    // The sun's own part of being collected, only while gliding or resting: it speeds up to 3, takes no
    // more pointers (its collider) or row orders (its BaseOder), draws above the whole board and flies to
    // `sunBar`. False, changing nothing, in any other state. Its value is the collector's to count.
    bool Collect();
    void Update() override;
    // The pointer over its collider collects it.
    void OnMouseEnter() override { PickUp(); }
    void OnMouseOver() override { PickUp(); }

    void Fields(engine::FieldVisitor& v) override;

private:
    void PickUp();
    // A glow (a skeleton under the sun) draws just behind the sun's sprite, wherever that is ordered.
    void GlowBehindSprite();
    // Moves towards `to` by at most speed x frame time; true once closer than 0.001.
    bool MoveTowards(engine::Vec3 to);
};
