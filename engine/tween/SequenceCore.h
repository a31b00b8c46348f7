#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace engine {

// A timeline of tweens and callbacks placed at fixed times; plays them as its own time passes.
class SequenceCore : public TweenBase {
public:
    SequenceCore() { ease = Ease::Linear; }

    float Duration() const override { return duration_; }

    // False (and a log line) when the tween cannot join: already nested, killed, or this sequence.
    bool Insert(float at, const std::shared_ptr<TweenBase>& tween);
    void InsertCallback(float at, Callback callback);
    void Append(const std::shared_ptr<TweenBase>& tween);
    // At the start time of the item appended or inserted last.
    void Join(const std::shared_ptr<TweenBase>& tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback callback) { InsertCallback(duration_, std::move(callback)); }
    void Prepend(const std::shared_ptr<TweenBase>& tween);
    void PrependInterval(float seconds);

protected:
    void Render(float position, bool fire) override;
    void OnRestart() override { playhead_ = -1; }
    void OnKilled() override;
    void Release() override;

private:
    struct Item {
        float at = 0;
        std::shared_ptr<TweenBase> tween;
        Callback callback;
        float Start() const { return at + (tween ? tween->delay : 0); }
        float End() const { return tween ? Start() + tween->LoopsDuration() : at; }
    };
    void Shift(float seconds);
    bool Accept(const std::shared_ptr<TweenBase>& tween);

    std::vector<Item> items_;
    float duration_ = 0;
    float lastStart_ = 0;
    float playhead_ = -1;  // before the start, so callbacks at time 0 run
};

}  // namespace engine
