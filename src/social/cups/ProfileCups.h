#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/UserCup.h"
#include "platform/ui/BlendModeEffect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/VirtualList.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The cup that every cell of one list treats as selected.
struct CurrentCup {
    std::string SelectedCupId;
};

struct CupElementInfo {
    CupElementInfo(qv::UserCup cup, std::shared_ptr<qv::CurrentCup> current,
                   std::function<void(const std::string&)> callback)
        : UserCup(std::move(cup)), CurrentCup(std::move(current)), Callback(std::move(callback)) {}

    qv::UserCup UserCup;
    std::string SelectedCupId; // Not read.
    std::shared_ptr<qv::CurrentCup> CurrentCup;
    std::function<void(const std::string&)> Callback;
};

// One cup: a cell of the list, or alone the compact view.
class CupElement : public platform::CellView {
public:
    static constexpr float FadedAlpha = 0.6f;

    platform::Ref<qv::SpriteNormalizer> SpriteNormalizer;
    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::RawImage> RawImage;
    platform::Ref<platform::BlendModeEffect> BlendModeEffect;

    void SetData(const CupElementInfo& info);
    void SetCup(const std::string& cupId);
    void RefreshCellView() override;
    void OnClick();
    void Hide();

    bool IsSelected() const;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::optional<CupElementInfo> _elementInfo;
};

// Feeds the list of cups.
class CupsScroller : public platform::Component, public platform::ListDataSource {
public:
    float CellViewSize = 84;
    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<CupElement> CellTemplate;

    void Clear() { _data.clear(); }
    void AddElement(const UserCup& cup, std::shared_ptr<CurrentCup> current,
                    std::function<void(const std::string&)> callback);
    void Reload();
    void Refresh();

    const std::vector<CupElementInfo>& Data() const { return _data; }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return CellViewSize; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

protected:
    void OnEnable() override;

private:
    void Register();

    std::vector<CupElementInfo> _data;
    bool _registered = false;
};

// A profile's cups: the count and one cup in the compact state, every cup in the order obtained in the list state,
// where a tap chooses another cup through the back end.
class ProfileCups : public platform::Component {
public:
    platform::Ref<platform::Text> TitleMini;
    platform::Ref<platform::Text> Title;
    platform::Ref<CupElement> CupMiniView;
    platform::Ref<platform::GameObject> NoCupsLabelMini;
    platform::Ref<platform::GameObject> NoCupsLabel;
    platform::Ref<qv::CupsScroller> CupsScroller;
    // Cups are chosen only on the user's own profile.
    bool AllowSelect = true;

    void SetMiniState(const std::vector<UserCup>& cups, const std::string& selectedCupId);
    void SetListState(std::vector<UserCup> cups, std::string selectedCupId, bool refresh);
    void OnSelectCup(const std::string& cupId);

    static const UserCup& FindLastCup(const std::vector<UserCup>& cups);
    static const UserCup* FindCup(const std::vector<UserCup>& cups, const std::string& id);

    const std::string& SelectedCupId() const { return _currentCup->SelectedCupId; }
    bool IsBusy() const { return _isBusy; }

private:
    std::shared_ptr<CurrentCup> _currentCup = std::make_shared<CurrentCup>();
    std::vector<UserCup> _userCups;
    bool _isBusy = false;
};

} // namespace qv
