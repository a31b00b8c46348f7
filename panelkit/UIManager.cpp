/*
 * Finds, creates, shows and hides panels by name under one canvas object. No separate registry is
 * kept: the canvas's live children are the record, so Find searches them and GetPanel instantiates
 * a template only when that search fails. ShowPanel and HidePanel build on these and tell
 * PanelEvents.
 */
#include "panelkit/UIManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Refs.h"
#include "engine/Resources.h"

BasePanel* UIManager::Find(engine::Engine& engine, std::string_view panelName) {
    engine::Object* canvas = engine.Find(kCanvasName);
    if (!canvas) return nullptr;
    // Children already marked destroyed are skipped, so a panel on its way out is not handed back
    // and GetPanel can create a fresh one.
    for (engine::Transform* child : canvas->transform.children())
        if (!child->object().IsDestroyed())
            if (BasePanel* p = PanelOn(child->object(), panelName)) return p;
    return nullptr;
}

std::vector<std::string> UIManager::Registered(engine::Engine& engine) {
    std::vector<std::string> names;
    engine::Object* canvas = engine.Find(kCanvasName);
    if (!canvas) return names;
    for (engine::Transform* child : canvas->transform.children()) {
        // A child is listed only when its object's name is also the type name of a panel on it,
        // which GetPanel ensures by renaming each instance.
        const engine::Object& o = child->object();
        if (!o.IsDestroyed() && PanelOn(o, o.name)) names.push_back(o.name);
    }
    return names;
}

BasePanel* UIManager::GetPanel(engine::Engine& engine, std::string_view panelName) {
    if (BasePanel* p = Find(engine, panelName)) return p;
    std::string name(panelName);
    std::string path = TemplatePath(name);
    if (!HasTemplate(engine, path)) {
        engine::LogWarning("UI: there is no panel template \"" + path + "\"");
        return nullptr;
    }
    engine::Object* o = engine.Instantiate(engine::TemplateRef(path), {}, 0, Canvas(engine));
    if (!o) return nullptr;
    BasePanel* p = PanelOn(*o, panelName);
    if (!p) {
        engine::LogWarning("UI: the template \"" + path + "\" carries no " + name);
        // The instance already hangs under the canvas, so it is removed when it lacks the expected
        // panel.
        engine.Destroy(o);
        return nullptr;
    }
    o->name = name;
    // A new panel starts inactive; a caller that only wants to fill it in can do so before
    // ShowPanel.
    o->SetActive(false);
    return p;
}

BasePanel* UIManager::ShowPanel(engine::Engine& engine, std::string_view panelName) {
    // Must be asked before GetPanel, which would create the panel and make the answer true every
    // time.
    bool registered = Find(engine, panelName) != nullptr;
    BasePanel* p = GetPanel(engine, panelName);
    if (!p) return nullptr;
    if (registered) engine::Log("显示");
    p->transform().SetAsLastSibling();
    p->ShowPanel();
    PanelEvents::Of(engine).changed.Emit(panelName, true);
    return p;
}

void UIManager::HidePanel(engine::Engine& engine, std::string_view panelName) {
    BasePanel* p = Find(engine, panelName);
    if (!p) return;
    // The callback may run after the object has gone, so it holds a checked reference instead of a
    // panel pointer. Watchers are told before hiding begins, not once the object is destroyed.
    engine::ObjRef obj(&p->gameObject());
    engine::Engine* e = &engine;
    PanelEvents::Of(engine).changed.Emit(panelName, false);
    p->HidePanel([obj, e] {
        engine::Log("删除面板");
        if (obj) e->Destroy(obj.get());
    });
}

engine::Object* UIManager::Canvas(engine::Engine& engine) {
    if (engine::Object* c = engine.Find(kCanvasName)) return c;
    // The content's canvas draws the panels; without one they still work, undrawn.
    engine::Object* c = HasTemplate(engine, kCanvasPath) ? engine.Instantiate(engine::TemplateRef(kCanvasPath)) : nullptr;
    if (c) c->name = kCanvasName;
    else c = engine.CreateObject(kCanvasName);
    // The canvas outlives scene loads, whether it came from the template or was created bare.
    engine.DontDestroyOnLoad(c);
    return c;
}

bool UIManager::HasTemplate(engine::Engine& engine, const std::string& path) {
    return engine.resources().RegularFile(path + ".json").has_value();
}

BasePanel* UIManager::PanelOn(const engine::Object& root, std::string_view panelName) {
    // Both tests are needed: the type name must match exactly, and the component must really
    // derive from BasePanel.
    for (auto& c : root.components())
        if (c->TypeName() == panelName)
            if (auto* p = dynamic_cast<BasePanel*>(c.get())) return p;
    return nullptr;
}
