#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A gold coin of the older battle's victory: it drops onto a lane cannon that was never fired, rests
// there for `timeDelay` and flies to the counter at `sunBar`. A display only: it pays nothing.
class GoldDrop : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(GoldDrop)

    int type = 0;
    int state = 0;  // 0 idle, 1 dropping, 2 resting, 3 flying to the counter, 4 done
    float speed = 2;
    float timeDelay = 1;
    engine::Vec3 sunBar{-28, 25, -8};
    int row = 0;
    float moveFromX = 0, moveFromY = 0;
    float moveToX = 0, moveToY = 0;
    double time = 0;  // resting time; frames add up in double

    // type 0 drops 5 units, type 1 one unit, onto (toX, toY) in `_row`'s draw order.
    void Init(int _type, int _row, float toX, float toY);
    void Update() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    // Moves towards `to` by at most speed x frame time; true once closer than 0.001.
    bool MoveTowards(engine::Vec3 to);
};
