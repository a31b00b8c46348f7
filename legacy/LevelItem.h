#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

// One button of the older level list. `unlock` shows once the level is open; its child 0 holds the
// level's number.
class LevelItem : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(LevelItem)
    engine::ObjRef unlock;
    int id = 0;

    void InitItem(int id);
    void SetUnlock();

    void Fields(engine::FieldVisitor& v) override;
};
