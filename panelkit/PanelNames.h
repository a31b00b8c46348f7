#pragma once

// Names of the menu panels that the battle opens (each the panel's class name, and its template
// "UI/<name>"). The panels themselves sit above the battle, which opens them by name through UIManager.
namespace PanelNames {
inline constexpr const char* kSelectPanel = "SelectPanel";
inline constexpr const char* kWinPanel = "WinPanel";
inline constexpr const char* kLostPanel = "LostPanel";
inline constexpr const char* kPausePanel = "PausePanel";
}  // namespace PanelNames
