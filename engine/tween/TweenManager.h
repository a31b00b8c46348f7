#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace engine {

class Engine;

// Plays the free-standing tweens of one engine once per frame, after the timed routines. A tween made
// during a frame first moves in the next one. Tag operations act on free-standing tweens (a tween
// inside a sequence follows its sequence).
class TweenManager {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(const std::shared_ptr<TweenBase>& tween);
    // Scaled tweens move by `scaledDt`, unscaled ones by `unscaledDt`.
    void Update(double scaledDt, double unscaledDt);

    // Each returns how many tweens it touched.
    int Pause(std::string_view tag);
    int Play(std::string_view tag);
    int Kill(std::string_view tag, bool complete = false);
    int Complete(std::string_view tag) { return Kill(tag, true); }
    int KillTarget(const Object* target, bool complete = false);
    void KillAll();
    // Live free-standing tweens with this tag (all of them for an empty tag); paused ones count.
    int Count(std::string_view tag = {}) const;
    int PlayingCount(std::string_view tag = {}) const;

private:
    // Operations nest (a callback may kill by tag); dead tweens leave the list when the outermost ends.
    struct Busy {
        explicit Busy(TweenManager& m) : m(m) { ++m.busy_; }
        ~Busy() {
            if (--m.busy_ == 0) m.Sweep();
        }
        TweenManager& m;
    };
    template <class F>
    int ForEach(std::string_view tag, bool anyTag, F f);
    void Sweep();

    Engine& engine_;
    std::vector<std::shared_ptr<TweenBase>> tweens_;
    int busy_ = 0;
};

}  // namespace engine
