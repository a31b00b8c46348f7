#include "services/ChannelService.h"

#include <string>

#include "engine/Log.h"

void ChannelService::ReqOperate(int code) { engine::Log("onReqOperate " + std::to_string(code)); }
