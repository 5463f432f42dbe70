#pragma once

#include "core/records/catalogue/ChatTag.h"
#include "gameend/chat/ChatPhraseView.h"

#include <vector>

namespace qv {

// The rows of the phrase picker: one per catalogue phrase and four spare ones, refilled for each tab.
class ChatPhrasesList : public platform::Component {
public:
    static constexpr int SpareRows = 4;

    platform::Ref<ChatPhraseView> PhraseTemplate;
    platform::Ref<platform::RectTransform> Grid;

    void Init();
    void UpdatePhrases(const ChatTag& chatTag);
    void UpdateLastPhrases();
    void OnClick(ChatPhraseView& phraseView);
    // None when the list holds no phrase.
    const ProductDescription* GetCurrentProductDescription() const;

    const std::vector<platform::Ref<ChatPhraseView>>& Rows() const { return *_phraseViews; }
    ChatPhraseView* CurrentRow() const { return _currentPhraseView->Get(); }

private:
    ChatPhraseView& AddRow();
    void Fill(const std::vector<ProductDescription>& phrases);

    platform::Transient<platform::Ref<ChatPhraseView>> _currentPhraseView;
    platform::Transient<std::vector<platform::Ref<ChatPhraseView>>> _phraseViews;
};

} // namespace qv
