/*
 * Keeps the list of running tweens, moves the free-standing ones forward in Update, and pauses,
 * plays or kills those that match a tag or target. Update and ForEach hold a Busy guard while they
 * walk the list, so a callback can add, kill or start another walk without entries shifting under
 * the index. Killed tweens stay in the list, skipped, until the outermost guard ends and calls
 * Sweep.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Engine.h"

namespace engine {

TweenManager::~TweenManager() {
    for (auto& t : tweens_) t->Release();
}

void TweenManager::Add(const std::shared_ptr<TweenBase>& t) {
    if (!t) return;
    t->createdFrame_ = engine_.frameCount();
    tweens_.push_back(t);
}

void TweenManager::Update(double scaledDt, double unscaledDt) {
    const uint64_t frame = engine_.frameCount();
    Busy busy(*this);
    // Walks the tweens present now; callbacks may add more, which wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // The copy keeps the tween alive and reachable even if a callback adds tweens and the
        // vector reallocates.
        std::shared_ptr<TweenBase> t = tweens_[i];
        if (t->parent_ || t->killed_ || t->createdFrame_ >= frame) continue;
        t->Advance(t->unscaled ? unscaledDt : scaledDt);
    }
}

// Dead tweens are released only after the erase, so whatever Release destroys meets a list that is
// already in order. A tween with a parent leaves without Release, since its sequence still needs
// it.
void TweenManager::Sweep() {
    std::vector<std::shared_ptr<TweenBase>> dead;
    std::erase_if(tweens_, [&](const std::shared_ptr<TweenBase>& t) {
        if (t->parent_) return true;  // its sequence owns it now
        if (!t->killed_) return false;
        dead.push_back(t);
        return true;
    });
    for (auto& t : dead) t->Release();
}

// With anyTag false an empty tag matches just the untagged tweens, unlike Count, where it matches
// all. The result counts the tweens for which f returned true.
template <class F>
int TweenManager::ForEach(std::string_view tag, bool anyTag, F f) {
    Busy busy(*this);
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<TweenBase> t = tweens_[i];
        if (t->parent_ || t->killed_ || (!anyTag && t->tag != tag)) continue;
        if (f(*t)) ++n;
    }
    return n;
}

int TweenManager::Pause(std::string_view tag) {
    return ForEach(tag, false, [](TweenBase& t) {
        t.SetPaused(true);
        return true;
    });
}

int TweenManager::Play(std::string_view tag) {
    return ForEach(tag, false, [](TweenBase& t) {
        t.SetPaused(false);
        return true;
    });
}

int TweenManager::Kill(std::string_view tag, bool complete) {
    return ForEach(tag, false, [complete](TweenBase& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // Without this check null would match tweens whose target() is null.
    if (!target) return 0;
    return ForEach({}, true, [&](TweenBase& t) {
        if (t.target() != target) return false;
        t.Kill(complete);
        return true;
    });
}

void TweenManager::KillAll() {
    ForEach({}, true, [](TweenBase& t) {
        t.Kill();
        return true;
    });
}

int TweenManager::Count(std::string_view tag) const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->parent_ && !t->killed_ && (tag.empty() || t->tag == tag)) ++n;
    return n;
}

int TweenManager::PlayingCount(std::string_view tag) const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->parent_ && !t->killed_ && !t->paused() && (tag.empty() || t->tag == tag)) ++n;
    return n;
}

}  // namespace engine
