/*
 * Asks the channel service for its icon advert when the component starts.
 */
#include "services/IconAdvertView.h"

#include "engine/ComponentRegistry.h"
#include "services/ChannelService.h"

ENGINE_REGISTER_COMPONENT(IconAdvertView)

void IconAdvertView::Start() { ChannelService::Of(engine()).ShowIconAdvert(); }
