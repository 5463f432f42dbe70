#pragma once

namespace qv::platform {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Backspace, Delete, Enter, Escape, Left, Right, Home, End,
};
// clang-format on

} // namespace qv::platform
