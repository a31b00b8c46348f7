#pragma once
#include "engine/Component.h"

// The players' end of the lanes: a trigger every lane crosses. A monster that enters it is destroyed
// and the defeat reported to the battle core (again at each entry), whose host shows it; nothing else
// of the battle stops.
class EndGame : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(EndGame)
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
