#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

// The wave bar of both flows' battles: the share of the spawn time still to come, shown by a slider or a
// filled image and, where there is one, a marker that moves along it. The HUD's bar is one of these.
class ZombiesBar : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(ZombiesBar)

    engine::ObjRef Bar;  // carries the slider or the filled image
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
