/*
 * Declares the start scene's component: the references to its widgets, and the state that the
 * frame update, the download routine and the sign-in handlers share. ContinueStart is the public
 * way into the sign-in and belongs after the terms check.
 */
#pragma once

#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

class LicenseTermsBlock;

// The start scene: shows the content-pack download, lets the terms block ask for consent, then signs the user in
// by the stored token or silently by the device's identifier.
class AuthStarter : public platform::Component {
public:
    // Only the bar's width follows the progress; this height stays fixed.
    static constexpr float BarHeight = 128;
    // Seconds for which the finished bar stays in view before the terms check.
    static constexpr float DoneWait = 0.2f;
    static constexpr float RetryDelay = 1.5f;

    // The member has the same name as its type, so the type needs the qv:: prefix.
    platform::Ref<qv::LicenseTermsBlock> LicenseTermsBlock;
    platform::Ref<platform::Image> DLCProgressBG;
    platform::Ref<platform::Image> DLCProgress;
    platform::Ref<platform::RectTransform> DLCProgressRect;
    platform::Ref<platform::GameObject> PrepareLabel;
    platform::Ref<platform::GameObject> DownloadLabel;
    // The value texts come in pairs, and both of a pair get the same string.
    platform::Ref<platform::Text> PrepareValue;
    platform::Ref<platform::Text> PrepareValue2;
    platform::Ref<platform::Text> DownloadProgressValue;
    platform::Ref<platform::Text> DownloadProgressValue2;
    platform::Ref<platform::Text> DownloadPackValue;
    platform::Ref<platform::Text> DownloadPackValue2;
    platform::Ref<platform::GameObject> DoneLabel;

    float SmoothProgress() const { return _smoothProgress; }
    int TokenCounter() const { return _tokenCounter; }

    void ContinueStart();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine DownloadProgress();
    void DrawBar();
    void UpdateValues();
    void ShowDone();

    void CheckToken();
    void CheckDeviceId();
    void OnPassedAuthorization(const HttpResponseResult& result);
    void OnFailedVerifyToken(const HttpResponseResult& result);
    void OnFailedAuthorization(const HttpResponseResult& result);
    void StartGame();
    void StartGameForce();
    void ShowAuthorization();
    void Leave();
    void Unsubscribe();

    float _screenWidth = 0;
    // Share from 0 to 1, written by Update and read by the bar and the percent text.
    float _smoothProgress = 0;
    bool _downloading = false;
    // Counts the token retries made while a rating is stored; it is not reset between them.
    int _tokenCounter = 0;
    int _tokenMaxCount = 3;
};

} // namespace qv
