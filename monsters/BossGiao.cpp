/*
 * Registers BossGiao as a component; its behaviour comes from BossBoCap.
 */
#include "monsters/BossGiao.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BossGiao)
