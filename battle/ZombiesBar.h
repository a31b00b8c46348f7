#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

// The older flow's wave bar: a filled image and a marker that moves along it, both showing the share of
// the spawn time still to come.
class ZombiesBar : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(ZombiesBar)

    engine::ObjRef Bar;  // carries the filled image
    engine::ObjRef Dot;  // the marker
    float maxX = 320;    // length of the marker's path, interface units
    float maxTime = 600;
    float curTime = 0;
    bool start = false;

    void Start() override;
    void Init(float _maxTime);
    void updateTime(float subTime);
    // The fill shows `pecent`; the marker stands at that share of its path, centred on the bar.
    void UpdateBar(float pecent);

    void Fields(engine::FieldVisitor& v) override;
};
