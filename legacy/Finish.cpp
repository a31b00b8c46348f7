/*
 * Waits out the farewell in a routine, then asks the engine's ChannelService to quit.
 */
#include "legacy/Finish.h"

#include "engine/ComponentRegistry.h"
#include "services/ChannelService.h"

ENGINE_REGISTER_COMPONENT(Finish)

void Finish::Start() { StartRoutine(QuitIE()); }

engine::Routine Finish::QuitIE() {
    co_await engine::Wait(kWait);
    ChannelService::Of(engine()).Quit();
}
