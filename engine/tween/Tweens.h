#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;
class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Slider;

// Making tweens. Each starts playing in the next frame on the engine's tween manager (scaled time unless
// SetUnscaled), reads its start value when it first plays, and stops when its target object is gone.
namespace tweens {

Tween To(Engine& engine, std::function<float()> get, std::function<void(const float&)> set, float to, float seconds,
         Object* target = nullptr);
Tween To(Engine& engine, std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 to, float seconds,
         Object* target = nullptr);
Tween To(Engine& engine, std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 to, float seconds,
         Object* target = nullptr);
Tween To(Engine& engine, std::function<Color()> get, std::function<void(const Color&)> set, Color to, float seconds,
         Object* target = nullptr);
Sequence NewSequence(Engine& engine);
// A tween that only waits (handy to delay a callback in unscaled time).
Tween Delay(Engine& engine, float seconds);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Value(Slider& slider, float value, float seconds);

Tween Move(Transform& t, Vec3 world, float seconds);
Tween LocalMove(Transform& t, Vec3 local, float seconds);
Tween LocalMoveX(Transform& t, float x, float seconds);
Tween LocalMoveY(Transform& t, float y, float seconds);
Tween AnchorPos(RectTransform& rt, Vec2 anchored, float seconds);
Tween Scale(Transform& t, Vec2 scale, float seconds);
Tween Scale(Transform& t, float scale, float seconds);
// Degrees about z, without wrapping: 720 turns twice. SetRelative() turns by the amount.
Tween Rotate(Transform& t, float worldDegrees, float seconds);
Tween LocalRotate(Transform& t, float degrees, float seconds);

}  // namespace tweens
}  // namespace engine
