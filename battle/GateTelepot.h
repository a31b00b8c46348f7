#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Refs.h"

// One gate of a teleport pair a boss opens: a monster of the gate's row that enters the entrance is
// moved to the exit, 3 units nearer the players' end. The gate's row and lifetime are its BulletAutoDestroy's.
// The boss that opened it stays: it stands and fights just behind its entrance, which its blows swing
// through.
class GateTelepot : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(GateTelepot)

    enum class GateType : int32_t { In = 0, Out = 1 };

    GateType type = GateType::In;
    engine::ObjRef gateOut;  // the exit; set on the entrance only
    engine::ObjRef opener;   // the boss that opened the pair, which its own entrance does not carry

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;
};

ENGINE_ENUM_NAMES(GateTelepot::GateType, "In", "Out");
