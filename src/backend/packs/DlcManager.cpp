/*
 * Drives a chain of delayed steps that loads content bundles one after another. GetList obtains
 * the pack list from the back end or the stored copy, StartDownloading splits it into smiles and
 * gifts, and DownloadNext fetches one bundle and schedules the following step by name. The smiles
 * run to their end first, then the gifts, and Finished closes the chain. Both phases share
 * _currentDownloadIndex, which restarts at 0 for each kind, while _currentPack counts on across
 * both for the progress figures.
 */
#include "backend/packs/DlcManager.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/net/AssetBundleRequest.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr float ListDelay = 0.2f;
constexpr float ListRetryDelay = 2;
constexpr float NextPackDelay = 0.1f;
constexpr float SmilesRetryDelay = 0.1f;
constexpr float GiftsRetryDelay = 1;

// Returns copies, so a bundle stored in one of them later does not show in the list itself. The
// test of CurrentPlatform is what lets DownloadNext dereference it without a check.
std::vector<DlcPack> PacksOf(const DlcPacksList& list, std::string_view type) {
    std::vector<DlcPack> packs;
    for (const DlcPack& pack : list.List)
        if (pack.Type == type && pack.CurrentPlatform && !pack.Deleted)
            packs.push_back(pack);
    return packs;
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

void DlcManager::OnInit(const ManagerArgs&) {
    Invoke("GetList", ListDelay);
}

void DlcManager::DeclareMethods(MethodTable& methods) const {
    // Invoke is given its target as one of these names, so a step that is to be scheduled needs
    // its entry here.
    Manager::DeclareMethods(methods);
    methods.Add("GetList", &DlcManager::GetList);
    methods.Add("DownloadNextPack", &DlcManager::DownloadNextPack);
    methods.Add("DownloadNextVirtualGiftPack", &DlcManager::DownloadNextVirtualGiftPack);
    methods.Add("DownloadVirtualGiftsFinished", &DlcManager::DownloadVirtualGiftsFinished);
}

float DlcManager::Progress() const {
    if (_packsCount <= 0)
        return 1;
    // The pack in progress counts only by its own fraction, hence the -1: with 4 packs and the
    // third half loaded, (3 - 1 + 0.5) / 4 = 0.625. Before the first pack the sum can be negative
    // and is clamped to 0.
    return std::clamp((_currentPack - 1 + _currentPackProgress) / _packsCount, 0.0f, 1.0f);
}

void DlcManager::GetList() {
    Log::Info("DLCManager GetList");
    Managers::Instance()->Http()->GetDLCList(
        [this, alive = Ref<DlcManager>(this)](const HttpResponseResult& result,
                                              const std::optional<DlcPacksList>& list) {
            // The reply may come after the manager is gone, so the handle is tested before any
            // member is touched.
            if (alive)
                OnList(result, list);
        });
}

void DlcManager::OnList(const HttpResponseResult& result, const std::optional<DlcPacksList>& list) {
    auto& preferences = *Managers::Instance()->Preferences();
    if (result.Success && list) {
        preferences.SetDlcList(*list);
        _dlcPacksList = list;
    } else if (auto stored = preferences.DlcList()) {
        _dlcPacksList = std::move(stored);
    } else {
        // With neither a fresh nor a stored list, StartDownloading would have nothing to
        // dereference, so the request is repeated after 2 seconds instead.
        Invoke("GetList", ListRetryDelay);
        return;
    }
    StartDownloading();
}

void DlcManager::StartDownloading() {
    Log::Info("DLCManager StartDownloading");
    _smilesPacks = PacksOf(*_dlcPacksList, "smiles");
    _virtualGiftsPacks = PacksOf(*_dlcPacksList, "virtual_gifts");
    _isDone = false;
    _currentPack = 0;
    _currentDownloadIndex = 0;
    _packsCount = static_cast<float>(_smilesPacks.size() + _virtualGiftsPacks.size());
    // An empty list still passes through both phases, so the two registries are created and IsDone
    // turns true.
    DownloadNextPack();
}

// Goes on into the gifts as well, since DownloadNextPack ends in DownloadSmilesFinished.
void DlcManager::DownloadSmiles() {
    _currentDownloadIndex = 0;
    DownloadNextPack();
}

void DlcManager::DownloadVirtualGifts() {
    _currentDownloadIndex = 0;
    DownloadNextVirtualGiftPack();
}

void DlcManager::DownloadNextPack() {
    if (_currentDownloadIndex >= static_cast<int>(_smilesPacks.size()))
        return DownloadSmilesFinished();
    DownloadNext(_smilesPacks, "DownloadNextPack", SmilesRetryDelay);
}

void DlcManager::DownloadNextVirtualGiftPack() {
    if (_currentDownloadIndex >= static_cast<int>(_virtualGiftsPacks.size()))
        return Invoke("DownloadVirtualGiftsFinished", NextPackDelay);
    DownloadNext(_virtualGiftsPacks, "DownloadNextVirtualGiftPack", GiftsRetryDelay);
}

// `packs` is one of the two member vectors, taken by reference so that the bundle lands in the
// list later handed to Init.
void DlcManager::DownloadNext(std::vector<DlcPack>& packs, const char* next, float retryDelay) {
    const std::size_t index = static_cast<std::size_t>(_currentDownloadIndex);
    const DlcPackPlatform& bundle = *packs[index].CurrentPlatform;
    // Counted up at the start of each attempt. A retry takes it back below so that the pack is not
    // counted twice, while a pack passed over stays counted.
    _currentPack += 1;
    _totalKBytes = static_cast<float>(bundle.Size);
    // The listed size is in units of 1024 bytes, so 2048 allows 2,097,152 bytes. It is widened to
    // size_t before the multiplication.
    StartRoutine(GetAssetBundle(
        bundle.Uri, bundle.Version, bundle.Crc, std::size_t{bundle.Size} * 1024,
        [this, &packs, index, next](AssetBundlePtr assetBundle) {
            packs[index].AssetBundle = std::move(assetBundle);
            _failures = 0;
            _currentDownloadIndex += 1;
            Invoke(next, NextPackDelay);
        },
        [this, &packs, index, next, retryDelay] {
            // With MostFailures at 10, nine retries follow the first attempt and the tenth failure
            // moves on. The count returns to 0 on success and on passing over, so the next pack
            // starts afresh.
            if (++_failures >= MostFailures) {
                Log::Warning("DLCManager pack " + packs[index].Id + " failed " + std::to_string(_failures) +
                             " times in a row and is passed over");
                _failures = 0;
                _currentDownloadIndex += 1;
                Invoke(next, NextPackDelay);
                return;
            }
            _currentPack -= 1;
            Invoke(next, retryDelay);
        }));
}

// As a coroutine it takes the strings and callbacks by value, so that they last across the waits.
// Once the request is done, exactly one of the two callbacks is called.
Routine DlcManager::GetAssetBundle(std::string uri, std::uint32_t version, std::uint32_t crc, std::size_t maxBytes,
                                   std::function<void(AssetBundlePtr)> onSuccess, std::function<void()> onFail) {
    // An address relative to the back end is fetched from it and kept under the address as listed, which stays the
    // same when the back end moves to another port.
    const bool relative = !uri.starts_with("http://") && !uri.starts_with("https://");
    // One leading slash is dropped because the host is expected to end in one: "/a/b" is appended
    // as "a/b".
    const std::string url =
        relative ? Managers::Instance()->Http()->Host() + (uri.starts_with('/') ? uri.substr(1) : uri) : uri;
    const auto request = AssetBundleRequest::Send(url, version, crc, maxBytes, relative ? uri : std::string());
    _currentPackProgress = 0;
    while (!request->IsDone()) {
        _currentPackProgress = request->Progress();
        co_await WaitForFrames();
    }
    if (!request->Error().empty()) {
        Log::Warning("DLCManager " + request->Error());
        onFail();
        co_return;
    }
    _currentPackProgress = 1;
    // A request that ends without an error but also without a bundle counts as failed.
    if (request->Bundle())
        onSuccess(request->Bundle());
    else
        onFail();
}

void DlcManager::DownloadSmilesFinished() {
    _smiles = std::make_unique<DlcSmilesManager>();
    _smiles->Init(_smilesPacks);
    Log::Info(std::string("DownloadSmilesFinished!  (Smiles != null): ") + TrueOrFalse(_smiles != nullptr));
    // The index now stands at the end of the smiles; after 3 of them, the first 3 gifts would be
    // skipped without this reset.
    _currentDownloadIndex = 0;
    DownloadNextVirtualGiftPack();
}

void DlcManager::DownloadVirtualGiftsFinished() {
    _gifts = std::make_unique<DlcGiftsManager>();
    _gifts->Init(_virtualGiftsPacks);
    // Comes after the registry is filled, so that code waiting for IsDone finds Gifts() ready.
    Finished();
    Log::Info(std::string("DownloadVirtualGiftsFinished!  (Gifts != null): ") + TrueOrFalse(_gifts != nullptr));
}

void DlcManager::Finished() {
    _currentPackProgress = 1;
    _isDone = true;
}

// Searches the full list, deleted packs and those without a current platform included. The pointer
// leads into _dlcPacksList and holds only until OnList replaces that list.
const DlcPack* DlcManager::GetDlcPack(std::string_view id) const {
    if (!_dlcPacksList)
        return nullptr;
    const auto found = std::ranges::find(_dlcPacksList->List, id, &DlcPack::Id);
    return found == _dlcPacksList->List.end() ? nullptr : &*found;
}

std::string DlcManager::GetNameLocalized(std::string_view tagCodename) {
    return Translate("ChatTags/" + std::string(tagCodename));
}

std::string DlcManager::GetNameLocalized(const DlcPack&) {
    return {};
}

} // namespace qv
