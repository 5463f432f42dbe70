#pragma once

#include "backend/packs/DlcAtlases.h"
#include "core/managers/Manager.h"
#include "core/records/DlcPacksList.h"
#include "core/records/HttpResponseResult.h"
#include "platform/time/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Downloadable content packs: fetches the pack list (the last good one is kept in the preferences), then the
// bundles of every smiles pack and of every virtual-gift pack, one at a time, and hands them to the two registries.
class DlcManager : public Manager {
public:
    // A pack whose bundle failed this many times in a row is passed over, so that one broken pack cannot hold the
    // start for ever.
    static constexpr int MostFailures = 10;

    DlcManager() : Manager("DLCManager Init") {}

    // None until their packs are fetched.
    const DlcSmilesManager* Smiles() const { return _smiles.get(); }
    const DlcGiftsManager* Gifts() const { return _gifts.get(); }

    bool IsDone() const { return _isDone; }
    // 1 when there is no pack to fetch.
    float Progress() const;
    float PackProgress() const { return _currentPackProgress; }
    float CurrentPack() const { return _currentPack; }
    float PacksCount() const { return _packsCount; }
    float TotalKBytes() const { return _totalKBytes; }
    float DownloadedKBytes() const { return _totalKBytes * _currentPackProgress; }

    void GetList();
    void StartDownloading();
    void DownloadSmiles();
    void DownloadNextPack();
    void DownloadSmilesFinished();
    void DownloadVirtualGifts();
    void DownloadNextVirtualGiftPack();
    void DownloadVirtualGiftsFinished();
    void Finished();

    // Fetches one bundle, one step a frame, keeping `PackProgress` up to date.
    platform::Routine GetAssetBundle(std::string uri, std::uint32_t version, std::uint32_t crc, std::size_t maxBytes,
                                     std::function<void(platform::AssetBundlePtr)> onSuccess,
                                     std::function<void()> onFail);

    // The first pack of the list in use with that id, or null.
    const DlcPack* GetDlcPack(std::string_view id) const;

    // The tab name of a chat tag, by the tag's codename: the term "ChatTags/" and the codename. A pack has none.
    static std::string GetNameLocalized(std::string_view tagCodename);
    static std::string GetNameLocalized(const DlcPack& pack);

private:
    void OnInit(const ManagerArgs&) override;
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnList(const HttpResponseResult& result, const std::optional<DlcPacksList>& list);
    // One step over the packs of a kind; `next` is the method that takes the following step.
    void DownloadNext(std::vector<DlcPack>& packs, const char* next, float retryDelay);

    std::unique_ptr<DlcSmilesManager> _smiles;
    std::unique_ptr<DlcGiftsManager> _gifts;
    std::optional<DlcPacksList> _dlcPacksList;
    int _currentDownloadIndex = 0;
    std::vector<DlcPack> _smilesPacks;
    std::vector<DlcPack> _virtualGiftsPacks;
    float _totalKBytes = 0;
    float _packsCount = 1;
    float _currentPack = 0;
    float _currentPackProgress = 0;
    bool _isDone = false;
    int _failures = 0; // Of the pack being fetched, in a row.
};

} // namespace qv
