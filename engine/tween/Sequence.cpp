/*
 * Passes each timeline edit on to the shared SequenceCore, which does the placing. On an empty
 * handle an edit does nothing, and the handle still comes back, so chains keep working. Set a
 * tween's delay and loops before adding it, because its place and the sequence's length are worked
 * out then.
 */
#include "engine/tween/Sequence.h"

namespace engine {

Sequence& Sequence::Append(const Tween& t) {
    if (seq()) seq()->Append(t.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (seq()) seq()->Join(t.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
    if (seq()) seq()->Insert(at, t.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    if (seq()) seq()->Prepend(t.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seq()) seq()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seq()) seq()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    if (seq()) seq()->AppendCallback(std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    if (seq()) seq()->InsertCallback(at, std::move(cb));
    return *this;
}

}  // namespace engine
