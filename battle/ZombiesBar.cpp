/*
 * Counts a level's spawn time down and hands the remaining share to a slider or image and a
 * marker.
 */
#include "battle/ZombiesBar.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

ENGINE_REGISTER_COMPONENT(ZombiesBar)

void ZombiesBar::Fields(engine::FieldVisitor& v) {
    v("Bar", Bar)("Dot", Dot)("maxX", maxX)("maxTime", maxTime)("curTime", curTime)("start", start);
}

void ZombiesBar::Start() { UpdateBar(1); }

void ZombiesBar::Init(float _maxTime) {
    start = true;
    // Nothing is redrawn here; the bar keeps its old picture until updateTime or UpdateBar runs.
    maxTime = curTime = _maxTime;
}

void ZombiesBar::updateTime(float subTime) {
    curTime = std::max(0.0f, curTime - subTime);
    // A level whose entries all wait 0 s has no time to share out: its bar stands empty.
    UpdateBar(maxTime > 0 ? curTime / maxTime : 0);
}

void ZombiesBar::UpdateBar(float pecent) {
    if (auto* slider = Bar ? Bar->GetComponent<engine::Slider>() : nullptr) slider->SetValue(pecent);
    else if (auto* image = Bar ? Bar->GetComponent<engine::Image>() : nullptr) image->fillAmount = pecent;
    // With maxX 320 the marker stands at 160 when full, 0 at half and -160 when empty.
    if (Dot) Dot->transform.localPosition.x = maxX * pecent - maxX * 0.5f;
}
