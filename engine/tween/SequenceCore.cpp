/*
 * Builds and plays a timeline of items sorted by start time. Adding a tween goes through Accept,
 * which claims it for this sequence, and then Insert, which places it and stretches duration_ if
 * needed. During play, Render compares the previous playhead_ with the new position and moves the
 * tweens and runs the callbacks that the step touched. Nested tweens are moved with Goto rather
 * than Advance, so their own pause and time scale play no part.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

bool SequenceCore::Accept(const std::shared_ptr<TweenBase>& t) {
    if (!t) return false;
    if (t.get() == this || t->parent_ || t->killed_) {
        LogWarning("tween: a tween that is nested, killed or the sequence itself cannot join a sequence");
        return false;
    }
    if (t->loops < 0) {
        LogWarning("tween: endless loops inside a sequence play once");
        t->loops = 1;
    }
    t->parent_ = this;
    return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenBase>& t) {
    if (!Accept(t)) return false;
    if (at < 0) at = 0;
    Item item{at, t, nullptr};
    // Kept in start order (stable), so forward play renders earlier items first.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.Start(),
                                [](float s, const Item& i) { return s < i.Start(); });
    items_.insert(pos, item);
    // This is the placement time without the tween's delay, and callbacks leave it alone, so Join
    // lines up with the slot of the last tween placed.
    lastStart_ = at;
    duration_ = std::max(duration_, item.End());
    return true;
}

void SequenceCore::InsertCallback(float at, Callback callback) {
    if (!callback) return;
    if (at < 0) at = 0;
    Item item{at, nullptr, std::move(callback)};
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](float s, const Item& i) { return s < i.Start(); });
    items_.insert(pos, std::move(item));
    duration_ = std::max(duration_, at);
}

void SequenceCore::Append(const std::shared_ptr<TweenBase>& t) { Insert(duration_, t); }

void SequenceCore::Join(const std::shared_ptr<TweenBase>& t) { Insert(lastStart_, t); }

void SequenceCore::AppendInterval(float seconds) {
    if (seconds > 0) duration_ += seconds;
}

void SequenceCore::Shift(float seconds) {
    for (auto& i : items_) i.at += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

// Tested before Shift so that a refused tween does not move the timeline. With a delay of 0.25 and
// one loop of 0.5, an item at 1 moves to 1.75 and the new tween runs from 0.25 to 0.75.
void SequenceCore::Prepend(const std::shared_ptr<TweenBase>& t) {
    if (!t || t.get() == this || t->parent_ || t->killed_) {
        Accept(t);  // logs
        return;
    }
    Shift(t->delay + t->LoopsDuration());
    Insert(0, t);
}

void SequenceCore::PrependInterval(float seconds) {
    if (seconds > 0) Shift(seconds);
}

void SequenceCore::Render(float position, bool fire) {
    const float from = playhead_;
    playhead_ = position;
    // Items are walked by index and copied: a callback may append to this sequence.
    if (position >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item item = items_[i];
            if (item.callback) {
                // The step leaves out its starting point and takes in its end, and the backward
                // branch does the same, so a callback exactly where play turns round runs once.
                if (fire && from < item.at && item.at <= position) Fire(item.callback);
            } else if (!item.tween->killed_ && item.Start() <= position && item.End() >= from) {
                // The clamp finishes a tween that the step jumped over: for an item from 1 to 2, a
                // step from 0.9 to 2.5 gives Goto(1).
                item.tween->Goto(std::clamp(position - item.Start(), 0.0f, item.End() - item.Start()), fire);
            }
            if (killed_) return;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            if (i >= items_.size()) continue;
            Item item = items_[i];
            if (item.callback) {
                if (fire && position <= item.at && item.at < from) Fire(item.callback);
            } else if (!item.tween->killed_ && item.Start() <= from && item.End() >= position) {
                item.tween->Goto(std::clamp(position - item.Start(), 0.0f, item.End() - item.Start()), fire);
            }
            if (killed_) return;
        }
    }
}

void SequenceCore::OnKilled() {
    for (auto& i : items_)
        if (i.tween && !i.tween->killed_) {
            // Set directly instead of through Kill, so the nested tween's onKill does not run.
            i.tween->killed_ = true;
            i.tween->OnKilled();
        }
}

void SequenceCore::Release() {
    TweenBase::Release();
    for (auto& i : items_)
        if (i.tween) {
            i.tween->killed_ = true;
            i.tween->Release();
        }
    items_.clear();
}

}  // namespace engine
