/*
 * Shows short messages on a single object that is found by name, or made on first use, and then
 * reused. The static Show gets hold of that object and passes the text to the member Show, which
 * resizes the box and restarts the fade.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(Toast)

void Toast::Fields(engine::FieldVisitor& v) { v("box", box)("boxGroup", boxGroup)("message", message); }

Toast* Toast::Show(engine::Engine& engine, const std::string& text) {
    engine::Object* o = engine.Find("Toast");
    Toast* toast = o ? o->GetComponent<Toast>() : nullptr;
    if (!toast) {
        o = engine.Instantiate(engine::TemplateRef(kTemplate));
        toast = o ? o->GetComponent<Toast>() : nullptr;
        if (!toast) {
            engine::LogWarning(std::string("alert not shown: the template ") + kTemplate + " gives no Toast: " + text);
            // An instance without the component is destroyed, so failed attempts do not pile up.
            if (o) engine.Destroy(o);
            return nullptr;
        }
        engine.DontDestroyOnLoad(o);
    }
    toast->Show(text);
    return toast;
}

void Toast::Show(const std::string& text) {
    if (message) {
        message->text = text;
        // The width follows the text up to a limit: a preferred width of 300 gives 300 + 2 * 32 =
        // 364, while 1200 would give 1264 and is held at 1120. The height stays.
        if (box) box->SetSize({std::min(kMaxWidth, message->PreferredSize().x + 2 * kMargin), box->size().y});
    }
    // Without this, the earlier alert's fade-out would still run and hide the new text too soon.
    fade_.Kill();
    if (!boxGroup) return;
    fade_ = engine::tweens::NewSequence(engine());
    fade_.Append(engine::tweens::Fade(*boxGroup.get(), 1, kFadeIn))
        .AppendInterval(kStay)
        .Append(engine::tweens::Fade(*boxGroup.get(), 0, kFadeOut))
        .SetUnscaled();
}
