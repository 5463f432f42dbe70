#pragma once

namespace qv::platform {

// One visitor for `std::visit`, made of a lambda per alternative.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

} // namespace qv::platform
