#pragma once

#include "core/popups/animations/WarningPopupAnim.h"

#include <functional>
#include <string>

namespace qv {

// Asks for confirmation, then reports another user's avatar.
class EmailReporter : public platform::Component {
public:
    platform::Ref<qv::WarningPopupAnim> WarningPopupAnim;

    // The callback may be empty. It runs once the server has accepted the report, if this dialog still exists.
    void Show(std::string abuserUid, std::string abuserUsername, std::function<void()> successCallback = {});

    // Wired to the two buttons.
    void Report();
    void Hide() { WarningPopupAnim->Hide(); }

private:
    struct Subject {
        std::string Uid;
        std::string Username;
        std::function<void()> SuccessCallback;
    };

    static void Confirm(const Subject& subject);

    platform::Transient<Subject> _subject;
};

} // namespace qv
