#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qv::platform {

class Component;

// The methods of a component type that can be called by name: by delayed calls, messages and animation events.
class MethodTable {
public:
    using Method = std::function<void(Component&, const std::string&)>;

    template <class T, class Result>
    void Add(std::string name, Result (T::*method)()) {
        _methods[std::move(name)] = [method](Component& self, const std::string&) {
            (static_cast<T&>(self).*method)();
        };
    }

    template <class T, class Result>
    void Add(std::string name, Result (T::*method)(const std::string&)) {
        _methods[std::move(name)] = [method](Component& self, const std::string& argument) {
            (static_cast<T&>(self).*method)(argument);
        };
    }

    const Method* Find(std::string_view name) const {
        const auto found = _methods.find(name);
        return found == _methods.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Method, std::less<>> _methods;
};

} // namespace qv::platform
