#include "services/ShortcutButton.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "services/ChannelService.h"

ENGINE_REGISTER_COMPONENT(ShortcutButton)

void ShortcutButton::Start() {
    // The answer comes a frame later, when the button may be gone with its scene.
    engine::ObjRef self(&gameObject());
    ChannelService::Of(engine()).HasShortcutInstalled([self](bool installed) {
        if (installed && self) self->SetActive(false);
    });
}
