#pragma once
#include "monsters/BossBoCap.h"

// A second melee boss with an armed second attack, behaving as BossBoCap does.
class BossGiao : public BossBoCap {
public:
    ENGINE_COMPONENT_TYPE(BossGiao)
};
