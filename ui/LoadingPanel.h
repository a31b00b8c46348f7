#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// What the start screen and the loading screen share: a background that the channel may replace with a
// picture of its own, a bar that fills in two stages and a caption, all moving on unscaled time.
class LoadingPanel : public BasePanel {
public:
    // The start and loading screens carry the flow across the load they make.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = true}; }
    engine::CompRef<engine::Slider> slider;
    engine::CompRef<engine::Image> bgImg;
    engine::CompRef<engine::Image> fillImg;
    engine::CompRef<engine::Text> loadText;
    float loadSpeed = 1.0f;  // seconds per bar stage
    engine::ObjRef defaultArt;  // the game's own art over the background; a channel picture stands alone

    // The bar empty and hidden, the background black, fill and caption white and clear.
    void ResetLook();
    // Asks the channel for custom image `slot`: a picture becomes the background, shown white. Without
    // one, `missingLine` is logged and, when `blackWithout`, the background turns black.
    void RequestImage(int slot, const char* missingLine, bool blackWithout);
    // Background white; after 0.5 s the bar shows and the caption fades in while the fill fades in and
    // the bar moves to 0.6 and then to 1, `loadSpeed` seconds each; then `done` runs.
    void StartLoading(std::function<void()> done);

    void Fields(engine::FieldVisitor& v) override;

    static constexpr float kFirstStage = 0.6f;

private:
    engine::Routine LoadIE(std::function<void()> done);
};
