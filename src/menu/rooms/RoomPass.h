#pragma once

#include "core/popups/PopupArgs.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace qv {

struct RoomPassArgs;

// The four-digit PIN pad: the fourth digit confirms by itself and the pad closes 0.2 s later.
class RoomPass : public platform::Component {
public:
    static constexpr std::size_t Digits = 4;
    static constexpr float HideDelay = 0.2f;
    static constexpr platform::Color TypingColor = platform::Color::FromRgb(0x0975e0); // 9, 117, 224

    platform::Ref<platform::Text> TitleLabel;
    std::array<platform::Ref<platform::Text>, Digits> PassTexts;
    std::array<platform::Ref<platform::GameObject>, Digits> Ovals;

    void Show(const PopupArgsPtr& args);
    // Digits 0 to 9 only.
    void Add(int num);
    void Del();
    void Confirm();
    void Cancel();
    void HidePopup();

    const std::string& Pass() const { return _pass; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void UpdatePassText();

    std::string _pass;
    std::shared_ptr<const RoomPassArgs> _args;
};

} // namespace qv
