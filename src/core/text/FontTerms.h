#pragma once

// The secondary terms by which a localisation binding chooses its text's font.
namespace qv::FontTerms {

inline constexpr const char* Heavy = "HelveticaNeueCyr-Heavy SDF";
inline constexpr const char* Bold = "HelveticaNeueCyr-Bold SDF";
inline constexpr const char* Medium = "HelveticaNeueCyr-Medium SDF";
inline constexpr const char* Roman = "HelveticaNeueCyr-Roman SDF";
inline constexpr const char* Light = "HelveticaNeueCyr-Light SDF";
inline constexpr const char* Thin = "HelveticaNeueCyr-Thin SDF";

} // namespace qv::FontTerms
