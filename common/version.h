#pragma once
// The version of Zahlenwabe and its tools, set by the build, and the name under
// which the desktop knows the program (desktop entry, icon, AppStream entry).
namespace zw {

inline constexpr const char* kVersion = ZW_VERSION;
inline constexpr const char* kAnwendungsId = "org.example.Zahlenwabe";

}  // namespace zw
