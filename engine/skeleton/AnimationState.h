#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/skeleton/Skeleton.h"

namespace engine {

// Animations playing on numbered tracks. Higher tracks are applied over lower ones and win for what
// they key. A looping entry repeats; a once entry on track 0 holds its last pose, on any other track
// it ends and frees the track. Queued entries take over from the entry before them.
class AnimationState {
public:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        double time = 0;   // seconds played; negative while a delayed first entry waits
        double delay = 0;  // queued: the previous entry's time at which this one takes over
    };

    void Set(int track, const SkeletonData::Animation& animation, bool loop);
    // Queued after the track's last entry. delay > 0: that many seconds after the previous entry
    // starts; delay <= 0: when the previous entry ends (a looping one: its current round) plus delay.
    void Add(int track, const SkeletonData::Animation& animation, bool loop, float delay);
    void Clear(int track);
    void ClearAll() { tracks_.clear(); }
    const Entry* Current(int track) const;

    void Update(float dt);
    // Poses the skeleton from its setup pose with every track, lowest first.
    void Apply(Skeleton& skeleton) const;

private:
    struct Track {
        std::optional<Entry> current;
        std::vector<Entry> queue;  // a few at most: taken from the front
    };
    // By track number; a figure uses one or two, so a sorted list beats a tree.
    std::vector<std::pair<int, Track>> tracks_;
    Track& At(int track);
};

}  // namespace engine
