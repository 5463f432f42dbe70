#pragma once

#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "core/records/HttpResponseResult.h"
#include "core/records/QSession.h"
#include "support/net/PumpUntil.h"
#include "core/records/profile/UserRating.h"
#include "core/scenes/SceneNames.h"
#include "menu/navigation/MenuAnimator.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"

#include <string>

namespace qv::test {

// The scene "main menu" of a user who signed in before.
template <class Base>
class MenuFixture : public Base {
protected:
    static constexpr float F = 0.04f;

    MenuFixture() { this->ChangeSettings({{"DebugLog", true}}); }

    void StoreSession(const std::string& userId, const std::string& token) {
        QSession session;
        session.UserId = userId;
        session.AccessToken = token;
        this->Preferences().SetSession(session);
        this->Preferences().SetUserRating(UserRating(R"({"id":")" + userId + R"(","username":"Ann","chips":2500})"));
    }

    void LoadMenu() {
        platform::Service<platform::SceneManager>().LoadImmediate(SceneNames::MainMenu);
        this->Step();
    }

    static bool PopupOpen(PopupType type) {
        Popup* popup = PopupController::Instance ? PopupController::Instance->GetPopup(type) : nullptr;
        return popup && popup->IsOpen();
    }

    // Joins the user to a rating game on the local back end and waits for the bots to start it; gives the game's id,
    // empty when it did not start.
    std::string RunningRatingGame(const std::string& userId) {
        bool joined = false;
        this->Http().JoinRatingGame(0, [&](const HttpResponseResult& result, const auto&) { joined = result.Success; });
        if (!PumpUntil([&] { return joined; }))
            return {};
        for (int i = 0; i < 80 && this->server->Rating().RunningGameOf(userId).empty(); ++i)
            this->Advance(0.05);
        return this->server->Rating().RunningGameOf(userId);
    }

    MenuAnimator& Animator() { return *this->Find("Canvas").template GetComponent<MenuAnimator>(); }
    platform::RectTransform& Rect(std::string_view path) { return *this->Find(path).GetRectTransform(); }
    float X(std::string_view path) { return Rect(path).AnchoredPosition.x; }
    float Y(std::string_view path) { return Rect(path).AnchoredPosition.y; }
    bool On(std::string_view path) { return this->Find(path).ActiveSelf(); }

    // Frames of the menu's transitions.
    void Frames(float count) { this->Step(static_cast<int>(count), F); }
};

} // namespace qv::test
