#pragma once

#include "platform/scene/Transform.h"

namespace qv {

// A maintenance tool: hands the fonts of the texts under its object over to their localisation bindings.
class FontLocHelper : public platform::Component {
public:
    void TestFunc() { RecursiveFindChild(GetTransform()); }

    // Operates on every descendant, depth first, but not on `parent`.
    static void RecursiveFindChild(const platform::Transform& parent);

    // Adds a binding where there is none, and leaves an object with several alone.
    static void Operate(const platform::Transform& target);
};

} // namespace qv
