#pragma once
#include <string_view>

// Component types that make a template root a boss: `Boss` and every class derived from it.
// Add each new boss kind here so that catalogue checks accept its templates.
inline constexpr std::string_view kBossKinds[] = {"Boss", "BossPhapSu", "BossMotMat", "BossBoCap", "BossGiao", "BossLuoiHai"};

inline bool IsBossKind(std::string_view type) {
    for (std::string_view k : kBossKinds)
        if (k == type) return true;
    return false;
}
