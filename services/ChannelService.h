#pragma once

// The outside advertising and channel service. The game only sends it requests and never waits on
// them; this first version logs each request it would send.
class ChannelService {
public:
    // Operation request (command "onReqOperate"): 1 home scene, 2 battle, 3 victory, 4 defeat.
    static void ReqOperate(int code);
};
