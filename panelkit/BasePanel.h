#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Base of every panel: bound once before its first frame (Init), shown with a pop-in and hidden with a
// slide-out by UIManager. Every animation runs on unscaled time, so panels move while the game is paused.
class BasePanel : public engine::Component {
public:
    bool OpenButtnAnime = false;
    float fadeTime = 1.0f;  // each button's pop-in, seconds
    engine::CompRef<engine::RectTransform> rectTransform;
    engine::CompRef<engine::RectTransform> formTransForm;  // the content frame that is animated and inset
    bool IsPortrait = false;
    std::vector<engine::ObjRef> buttons;  // buttons that pop in
    engine::CompRef<engine::CanvasGroup> canvasGroup;       // on the first child
    engine::CompRef<engine::CanvasGroup> panelCanvasGroup;  // on the panel itself
    int hight = 0;  // last inset applied in portrait
    int width = 0;  // last inset applied in landscape
    std::function<void()> hideCellBack;
    // Large pictures of the screen this panel leads to, named to the window when the panel shows, so
    // that the first frame of that screen finds them ready.
    struct NextArt {
        engine::SpriteRef sprite;
        engine::Vec2 size;  // the view pixels it is stretched over; zero: the whole view
        void Fields(engine::FieldVisitor& v);
    };
    std::vector<NextArt> nextArt;

    // What a panel is to the screens around it, declared by its class.
    struct Traits {
        bool closesOnBack = true;      // the Esc (a phone's back) key closes it when it is on top
        bool keptAcrossLoads = false;  // a loading screen leaves it up
    };
    virtual Traits PanelTraits() const { return {}; }

    virtual void Init() {}
    // Pop-in: fade in over 0.3 s while the form swells to 1.5, shrinks to 0.8 and settles at 1. Shown
    // while it slides out, the panel stays: the slide-out stops and its callback never runs.
    virtual void ShowPanel();
    // Slide-out: the form drops and shrinks while the panel fades; then the panel is deactivated and
    // `cellBack` runs (UIManager destroys the panel there).
    virtual void HidePanel(std::function<void()> cellBack);

    // The channel's safe area: the form keeps `inset` clear of the top edge (portrait) or of the left
    // and right edges (landscape), measured from the edges its template gives it.
    void ApplySafeArea(int inset);

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    static constexpr float kShowFade = 0.3f;
    static constexpr float kHideTime = 0.5f;
    static constexpr float kHideY = -1100;

protected:
    void NameNextArt();

private:
    void PopInButtons();
    // Stops the pop-in or slide-out under way.
    void StopMoves();

    std::vector<engine::Tween> moves_;
    engine::Vec2 formOffsetMin_, formOffsetMax_;  // the form's edges as its template placed them
};
