#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "panelkit/BasePanel.h"
#include "panelkit/PanelEvents.h"

// The panel registry: the live panels are the children of one canvas kept across scene loads, one
// panel per class, the object named after the class and made from the template "UI/<class>". Every
// panel class declares kPanelName, its class name; code below a panel's folder (the battle opening a
// menu panel, a loading scene clearing the screen) uses the panel by that name.
class UIManager {
public:
    // The registered panel of that class, or null.
    static BasePanel* Find(engine::Engine& engine, std::string_view panelName);
    // The panel, made hidden (no show, no animation) at the end of the canvas when it is not registered
    // yet; null, with one log line and nothing registered, when its template is missing or carries none.
    static BasePanel* GetPanel(engine::Engine& engine, std::string_view panelName);
    // Brings the panel to the front and shows it (making it first when needed); null as for GetPanel.
    static BasePanel* ShowPanel(engine::Engine& engine, std::string_view panelName);
    // Slides the registered panel out, then destroys it and so takes it off the registry. Not
    // registered: nothing.
    static void HidePanel(engine::Engine& engine, std::string_view panelName);
    // The registered panels' names, back to front.
    static std::vector<std::string> Registered(engine::Engine& engine);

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
    template <class T>
    static void HidePanel(engine::Engine& engine) {
        HidePanel(engine, T::kPanelName);
    }

    static constexpr const char* kCanvasName = "Canvas";
    // The template a panel is made from, "UI/<panel class>", whose root must carry that class: read by
    // GetPanel and by the content check alike.
    static std::string TemplatePath(std::string_view panelName) { return "UI/" + std::string(panelName); }
    static BasePanel* PanelOn(const engine::Object& root, std::string_view panelName);
    static constexpr const char* kCanvasPath = "UI/Canvas";

private:
    static engine::Object* Canvas(engine::Engine& engine);
    static bool HasTemplate(engine::Engine& engine, const std::string& path);
};
