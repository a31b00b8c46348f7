#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

// The older battle's hub: the energy bar showing the sun counter, which bounces one way when sun
// comes in and another when it is spent.
class HubManager : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(HubManager)

    engine::ObjRef EnegyBar;   // first child holds the text; its animator has "add" and "remove"
    engine::ObjRef ZombieBar;  // not used

    void UpdateEnegyBar(int value);
    void SubEnegy(int value);

    void Fields(engine::FieldVisitor& v) override;

private:
    void Show(int value, const char* trigger);
};
