#pragma once
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// A handle to a sequence: tweens and callbacks on one timeline, played as one tween.
// A tween that joins a sequence stops playing on its own; it plays when the sequence reaches it.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Made through tweens::NewSequence.
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);

private:
    SequenceCore* seq() const { return static_cast<SequenceCore*>(core_.get()); }
};

}  // namespace engine
