#pragma once
#include "data/DataMonter.h"
#include "engine/Component.h"

// The monster behaviour. For now only its name and the spawner's hand-over exist, so that monster
// templates load and validate and the battle can place them.
class MonterBase : public engine::Component {
public:
    LANEHOLD_COMPONENT_TYPE(MonterBase)
    DataMonter::Monter data;
    void Data(const DataMonter::Monter& record) { data = record; }
    void SetWalk() {}
};
