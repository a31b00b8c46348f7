#pragma once
#include <string_view>

// The messages the game sends by name (engine::Object::SendMessage, one int argument), and who answers.
namespace Messages {
// The row of a freshly made projectile (BulletBase), damage carrier or effect (BulletAutoDestroy,
// MonterAttack).
inline constexpr std::string_view kSetRowOder = "SetRowOder";
// The row of a plain projectile (BulletMove), passed on to its trailing object.
inline constexpr std::string_view kSetOderByRow = "SetOderByRow";
// The damage of a freshly made carrier (BulletAutoDestroy, MonterAttack).
inline constexpr std::string_view kSetDamage = "SetDamage";
// A plant's death and its rebirth, from its HealPlants to every plant kind on the object.
inline constexpr std::string_view kDeadthState = "DeadthState";
inline constexpr std::string_view kRebonState = "RebonState";
}  // namespace Messages
