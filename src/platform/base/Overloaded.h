#pragma once

namespace qv::platform {

// One visitor for `std::visit`, made of a lambda per alternative.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// C++20 deduces this for an aggregate, but clang does not yet.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace qv::platform
