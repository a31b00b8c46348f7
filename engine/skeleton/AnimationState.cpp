/*
 * Advances numbered tracks of animations and lays them over a skeleton. Set and Add fill a track
 * with a current entry and a queue, Update moves the clocks and hands over from one entry to the
 * next, and Apply turns the current entries into a pose. The entries hold plain pointers to
 * animations, so the skeleton data must outlive them.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sums of float frame times land a hair below a key time that they should reach.
constexpr double kEpsilon = 1e-6;
}  // namespace

AnimationState::Track& AnimationState::At(int track) {
    // Inserting at the lower bound keeps the list sorted, which is what lets Apply lay higher
    // tracks over lower ones.
    auto it = std::lower_bound(tracks_.begin(), tracks_.end(), track, [](const auto& e, int n) { return e.first < n; });
    if (it == tracks_.end() || it->first != track) it = tracks_.insert(it, {track, Track{}});
    return it->second;
}

void AnimationState::Set(int track, const SkeletonData::Animation& animation, bool loop) {
    Track& t = At(track);
    t.queue.clear();
    t.current = Entry{&animation, loop, 0, 0};
}

void AnimationState::Add(int track, const SkeletonData::Animation& animation, bool loop, float delay) {
    Track& t = At(track);
    if (!t.current) {
        // With nothing to wait for, the delay becomes a negative start time: a delay of 0.5 starts
        // at -0.5, and Apply skips the entry until it reaches 0.
        t.current = Entry{&animation, loop, -std::max(static_cast<double>(delay), 0.0), 0};
        return;
    }
    const Entry& prev = t.queue.empty() ? *t.current : t.queue.back();
    double at = delay;
    if (delay <= 0) {
        double d = prev.animation->duration;
        bool playing = t.queue.empty();
        // Takes the end of the round now playing. With d = 2, prev.time = 3 and delay = -0.5, this
        // gives (1 + 1) * 2 - 0.5 = 3.5.
        if (playing && prev.loop && d > 0) at = (std::floor(std::max(prev.time, 0.0) / d + kEpsilon) + 1) * d + delay;
        else at = d + delay;
        at = std::max(at, 0.0);
    }
    t.queue.push_back(Entry{&animation, loop, 0, at});
}

void AnimationState::Clear(int track) {
    std::erase_if(tracks_, [track](const auto& e) { return e.first == track; });
}

const AnimationState::Entry* AnimationState::Current(int track) const {
    for (const auto& [index, t] : tracks_)
        if (index == track) return t.current ? &*t.current : nullptr;
    return nullptr;
}

void AnimationState::Update(float dt) {
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        Track& t = it->second;
        if (t.current) {
            t.current->time += dt;
            while (!t.queue.empty() && t.current->time + kEpsilon >= t.queue.front().delay) {
                Entry next = t.queue.front();
                t.queue.erase(t.queue.begin());
                // Carries the overshoot over, so no time is lost: an entry due at 1.0 and reached
                // at 1.05 starts at 0.05. The loop lets one long step pass several short entries.
                next.time = std::max(t.current->time - next.delay, 0.0);
                t.current = next;
            }
            bool ended = !t.current->loop && t.current->time + kEpsilon >= t.current->animation->duration;
            // Track 0 keeps its finished entry, so its last pose stays; other tracks are emptied
            // and erased below.
            if (ended && t.queue.empty() && it->first != 0) t.current.reset();
        }
        if (!t.current && t.queue.empty()) it = tracks_.erase(it);
        else ++it;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.ResetPose();
    for (auto& [index, t] : tracks_) {
        if (!t.current || t.current->time < 0) continue;
        const auto& a = *t.current->animation;
        double time = t.current->time;
        // The epsilon makes a time a hair below a full round wrap to the start instead of flashing
        // the last pose.
        if (a.duration <= 0) time = 0;
        else if (t.current->loop) time = std::fmod(time + kEpsilon, static_cast<double>(a.duration));
        else time = std::min(time, static_cast<double>(a.duration));
        skeleton.Apply(a, static_cast<float>(time));
    }
    skeleton.UpdateWorld();
}

}  // namespace engine
