#pragma once
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Refs.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelEvents.h"

// The panel registry: panels live under one canvas kept across scene loads, one panel per class, the
// object named after the class. A panel comes from the template "UI/<class>" when the content has one,
// else it is a bare object carrying the panel component. Every panel class declares kPanelName, its
// class name. Code below a panel's folder (the battle opening a menu panel) uses the panel by that name.
class UIManager {
public:
    // The registered panel of that class, or null.
    static BasePanel* Find(engine::Engine& engine, std::string_view panelName);
    // The panel, created hidden (no show) when it is not registered yet; null when it cannot be made.
    static BasePanel* GetPanel(engine::Engine& engine, std::string_view panelName);
    // Brings the panel to the front and shows it (creating it first when needed).
    static BasePanel* ShowPanel(engine::Engine& engine, std::string_view panelName);

    template <class T>
    static T* Find(engine::Engine& engine) {
        return dynamic_cast<T*>(Find(engine, T::kPanelName));
    }
    template <class T>
    static T* GetPanel(engine::Engine& engine) {
        return dynamic_cast<T*>(GetPanel(engine, T::kPanelName));
    }
    template <class T>
    static T* ShowPanel(engine::Engine& engine) {
        return dynamic_cast<T*>(ShowPanel(engine, T::kPanelName));
    }

    // Hides the registered panel; when it is hidden it is destroyed. Not registered: nothing.
    template <class T>
    static void HidePanel(engine::Engine& engine) {
        HidePanel(engine, T::kPanelName);
    }
    // The same by name, for code that knows a panel only by its name (the Esc key).
    static void HidePanel(engine::Engine& engine, std::string_view panelName) {
        BasePanel* p = Find(engine, panelName);
        if (!p) return;
        engine::ObjRef obj(&p->gameObject());
        PanelEvents::Of(engine).Tell(panelName, false);
        p->HidePanel([obj, &engine] {
            engine::Log("删除面板");
            engine.Destroy(obj.get());
        });
    }

    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kCanvasPath = "UI/Canvas";

private:
    static engine::Object* Canvas(engine::Engine& engine);
    static bool HasTemplate(engine::Engine& engine, const std::string& path);
};
