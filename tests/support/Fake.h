#pragma once

#include "platform/Engine.h"

namespace qv::test {

// The fake that stands behind its interface in a headless engine, as in `Fake<FakeHttpClient>().Route(...)`.
template <class T>
T& Fake() {
    return dynamic_cast<T&>(platform::Service<typename T::Interface>());
}

} // namespace qv::test
