#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Refs.h"

// The panel registry: panels live under one canvas kept across scene loads, one panel per class, the
// object named after the class. A panel comes from the template "UI/<class>" when the content has one,
// else it is a bare object carrying the panel component. Every panel class declares kPanelName.
class UIManager {
public:
    // The registered panel of class T, or null.
    template <class T>
    static T* Find(engine::Engine& engine) {
        engine::Object* canvas = engine.Find(kCanvasName);
        if (!canvas) return nullptr;
        for (engine::Transform* child : canvas->transform.children())
            if (!child->object().IsDestroyed())
                if (auto* p = child->object().template GetComponent<T>()) return p;
        return nullptr;
    }

    // The panel, created hidden (no show) when it is not registered yet; null when it cannot be made.
    template <class T>
    static T* GetPanel(engine::Engine& engine) {
        if (T* p = Find<T>(engine)) return p;
        engine::Object* canvas = Canvas(engine);
        std::string path = std::string("UI/") + T::kPanelName;
        engine::Object* o = nullptr;
        if (HasTemplate(engine, path)) {
            o = engine.Instantiate(engine::TemplateRef(path), {}, 0, canvas);
            if (!o) return nullptr;
            o->SetActive(false);
        } else {
            // Awake as a template's panel would, then hidden.
            o = engine.CreateObject(T::kPanelName, canvas);
            o->template AddComponent<T>();
            o->SetActive(false);
        }
        T* p = o->template GetComponent<T>();
        if (!p) {
            engine::Log(std::string("UI: the template \"") + path + "\" carries no " + T::kPanelName);
            engine.Destroy(o);
        }
        return p;
    }

    // Brings the panel to the front and shows it (creating it first when needed).
    template <class T>
    static T* ShowPanel(engine::Engine& engine) {
        bool registered = Find<T>(engine) != nullptr;
        T* p = GetPanel<T>(engine);
        if (!p) return nullptr;
        if (registered) engine::Log("显示");
        engine::Object& o = p->gameObject();
        engine::Transform* canvas = o.transform.parent();
        o.transform.SetParent(nullptr, false);
        o.transform.SetParent(canvas, false);
        p->ShowPanel();
        return p;
    }

    // Hides the registered panel; when it is hidden it is destroyed. Not registered: nothing.
    template <class T>
    static void HidePanel(engine::Engine& engine) {
        T* p = Find<T>(engine);
        if (!p) return;
        engine::ObjRef obj(&p->gameObject());
        p->HidePanel([obj, &engine] {
            engine::Log("删除面板");
            engine.Destroy(obj.get());
        });
    }

    static constexpr const char* kCanvasName = "Canvas";

private:
    static engine::Object* Canvas(engine::Engine& engine);
    static bool HasTemplate(engine::Engine& engine, const std::string& path);
};
