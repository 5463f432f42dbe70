#pragma once

namespace qv {

// Development scenes: the start and authorization scenes with one of their popups or panels open, for pictures.
struct SignInDemo {
    static void Register();
};

} // namespace qv
