#pragma once

#include "platform/Engine.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

// What a fake was asked, oldest first: the method's name and its arguments, secrets left out.
using CallList = std::vector<std::string>;

// The answer of a fake to an asynchronous call. Calls wait for `Resolve` unless there is an automatic answer.
template <class T>
class ScriptedReply {
public:
    std::optional<T> Automatic;

    // From the answer to the callback.
    int Frames = 1;

    ScriptedReply() = default;
    explicit ScriptedReply(T automatic) : Automatic(std::in_place, std::move(automatic)) {}

    bool IsAwaited() const { return !_waiting.empty(); }

    // Answers the oldest call that waits; false when none does.
    bool Resolve(T answer) {
        if (_waiting.empty())
            return false;
        Deliver(Frames, std::move(_waiting.front()), std::move(answer));
        _waiting.pop_front();
        return true;
    }

    // For the fake: takes a call.
    void Await(std::function<void(const T&)> callback) {
        if (Automatic)
            Deliver(Frames, std::move(callback), *Automatic);
        else
            _waiting.push_back(std::move(callback));
    }

private:
    static void Deliver(int frames, std::function<void(const T&)> callback, T answer) {
        Engine::Current().Post([=] {
            if (frames > 1)
                Deliver(frames - 1, callback, answer);
            else if (callback)
                callback(answer);
        });
    }

    std::deque<std::function<void(const T&)>> _waiting;
};

// A reply that is a success, or the text of an error. It succeeds unless told otherwise.
class ScriptedOutcome : public ScriptedReply<std::optional<std::string>> {
public:
    using Error = std::optional<std::string>;

    ScriptedOutcome() : ScriptedReply(Error()) {}

    void FailWith(std::string error) { Automatic.emplace(std::move(error)); }
};

} // namespace qv::platform
