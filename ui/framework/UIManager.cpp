/*
 * Finds, creates and shows panels as direct children of one canvas object. That canvas is itself
 * the registry: no separate list is kept, so a destroyed panel drops out without any bookkeeping.
 * Showing goes through GetPanel, which looks the panel up first and builds it only on a miss, from
 * a template or else from the component registry. The canvas is made when a panel is first created
 * and is kept across scene loads.
 */
#include "ui/framework/UIManager.h"

#include <filesystem>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"

namespace {

// The panel component of that class on `o`, or null.
BasePanel* PanelOn(const engine::Object& o, std::string_view panelName) {
    // Both tests must hold: the type name equals the asked name exactly, and the component is a
    // BasePanel.
    for (auto& c : o.components())
        if (c->TypeName() == panelName)
            if (auto* p = dynamic_cast<BasePanel*>(c.get())) return p;
    return nullptr;
}

}  // namespace

BasePanel* UIManager::Find(engine::Engine& engine, std::string_view panelName) {
    engine::Object* canvas = engine.Find(kCanvasName);
    if (!canvas) return nullptr;
    // A panel marked as destroyed can still hang under the canvas; skipping it lets the next
    // GetPanel build a new one.
    for (engine::Transform* child : canvas->transform.children())
        if (!child->object().IsDestroyed())
            if (BasePanel* p = PanelOn(child->object(), panelName)) return p;
    return nullptr;
}

BasePanel* UIManager::GetPanel(engine::Engine& engine, std::string_view panelName) {
    if (BasePanel* p = Find(engine, panelName)) return p;
    engine::Object* canvas = Canvas(engine);
    std::string name(panelName);
    std::string path = "UI/" + name;
    engine::Object* o = nullptr;
    if (HasTemplate(engine, path)) {
        o = engine.Instantiate(engine::TemplateRef(path), {}, 0, canvas);
        if (!o) return nullptr;
        o->SetActive(false);
    } else {
        auto component = engine::ComponentRegistry::Create(name);
        if (!component || !dynamic_cast<BasePanel*>(component.get())) {
            engine::LogWarning("UI: there is no panel class " + name);
            return nullptr;
        }
        // Awake as a template's panel would, then hidden.
        o = engine.CreateObject(name, canvas);
        o->AddComponent(std::move(component));
        o->SetActive(false);
    }
    BasePanel* p = PanelOn(*o, panelName);
    if (!p) {
        engine::LogWarning("UI: the template \"" + path + "\" carries no " + name);
        // The object already hangs under the canvas by now; left there, every further request
        // would add another one.
        engine.Destroy(o);
    }
    return p;
}

BasePanel* UIManager::ShowPanel(engine::Engine& engine, std::string_view panelName) {
    // Asked before GetPanel, which registers the panel and would make the answer true in every
    // case.
    bool registered = Find(engine, panelName) != nullptr;
    BasePanel* p = GetPanel(engine, panelName);
    if (!p) return nullptr;
    if (registered) engine::Log("显示");
    engine::Object& o = p->gameObject();
    engine::Transform* canvas = o.transform.parent();
    // Leaving the canvas and joining it again makes the panel its last child, in front of its
    // siblings.
    o.transform.SetParent(nullptr, false);
    o.transform.SetParent(canvas, false);
    p->ShowPanel();
    PanelEvents::Of(engine).Tell(panelName, true);
    return p;
}

engine::Object* UIManager::Canvas(engine::Engine& engine) {
    if (engine::Object* c = engine.Find(kCanvasName)) return c;
    // The content's canvas draws the panels; without one they still work, undrawn.
    engine::Object* c = HasTemplate(engine, kCanvasPath) ? engine.Instantiate(engine::TemplateRef(kCanvasPath)) : nullptr;
    if (c) c->name = kCanvasName;
    else c = engine.CreateObject(kCanvasName);
    engine.DontDestroyOnLoad(c);
    return c;
}

bool UIManager::HasTemplate(engine::Engine& engine, const std::string& path) {
    return engine.resources().RegularFile(path + ".json").has_value();
}
