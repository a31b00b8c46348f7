#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <functional>

#include "engine/ComponentKind.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine), events_(std::make_unique<EventSystem>(*this)) {}

UiSystem::~UiSystem() = default;

void UiSystem::SetMeasurer(TextMeasurer* m) {
    measurer_ = m;
    ++generation_;
}

void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::Unregister(Canvas* c) { std::erase(canvases_, c); }

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        Transform* p = c->transform().parent();
        if (p && p->object().GetComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::Collect(std::vector<Drawn>& out) const {
    out.clear();
    for (Canvas* canvas : Canvases()) {
        std::function<void(Object&, CanvasGroup::State)> walk = [&](Object& o, CanvasGroup::State s) {
            if (!o.activeInHierarchy()) return;
            s = CanvasGroup::Apply(o, s);
            for (auto& c : o.components())
                if (auto* g = ComponentKind::Cast<Graphic>(c.get()); g && g->enabled()) out.push_back({g, canvas, s});
            for (Transform* child : o.transform.children()) walk(child->object(), s);
        };
        walk(canvas->gameObject(), CanvasGroup::StateFor(canvas->gameObject()));
    }
}

void UiSystem::Raycast(Vec2 screen, std::vector<Graphic*>& out) const {
    out.clear();
    std::vector<Drawn> drawn;
    Collect(drawn);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->group.blocksRaycasts) continue;
        RectTransform* rt = it->graphic->rectTransform();
        if (rt && uigeom::QuadContains(rt->CanvasCorners(), it->canvas->ScreenToCanvas(screen)))
            out.push_back(it->graphic);
    }
}

void UiSystem::Layout() {
    for (Canvas* c : Canvases()) c->Layout();
}

void UiSystem::BeginFrame() {
    Layout();
    events_->Refresh();
}

}  // namespace engine
