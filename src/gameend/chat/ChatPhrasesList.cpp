/*
 * Keeps a fixed pool of phrase rows and refills it for each tab. Init clones the rows once;
 * UpdatePhrases and UpdateLastPhrases then gather phrases and pass them to Fill, which reuses the
 * rows and selects the first. The current row is the single source for what gets sent, so Fill and
 * OnClick keep its IsSelected flag in step with _currentPhraseView.
 */
#include "gameend/chat/ChatPhrasesList.h"

#include "gameend/chat/ChatServices.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

const std::vector<ProductDescription>& CataloguePhrases() {
    // A static empty vector lets callers loop over the returned reference when there is no
    // catalogue.
    static const std::vector<ProductDescription> none;
    const ChatCatalogue* catalogue = chat::Catalogue();
    const auto* phrases = catalogue ? catalogue->ChatPhrases() : nullptr;
    return phrases ? *phrases : none;
}

} // namespace

ChatPhraseView& ChatPhrasesList::AddRow() {
    // Needs PhraseTemplate, which Init checks before it adds rows.
    GameObject& copy = PhraseTemplate->GetGameObject().Clone(Grid ? &Grid->GetGameObject() : nullptr);
    copy.GetTransform().SetLocalScale({1, 1, 1});
    ChatPhraseView& row = *copy.GetComponent<ChatPhraseView>();
    _phraseViews->push_back(&row);
    return row;
}

void ChatPhrasesList::Init() {
    if (!PhraseTemplate)
        return;
    const auto onClick = [self = Ref<ChatPhrasesList>(this)](ChatPhraseView& row) {
        if (self)
            self->OnClick(row);
    };
    // Rows are appended, so a second call would add another full set. Ten phrases give 14 rows,
    // spares included.
    for (const ProductDescription& phrase : CataloguePhrases()) {
        ChatPhraseView& row = AddRow();
        row.GetGameObject().SetActive(true);
        row.InitPhrase(phrase, onClick);
    }
    for (int i = 0; i < SpareRows; ++i)
        AddRow().GetGameObject().SetActive(false);
    // The spare rows guarantee a front element even for an empty catalogue. That row then has no
    // product, and GetCurrentProductDescription returns null.
    ChatPhraseView& first = *_phraseViews->front();
    _currentPhraseView = Ref<ChatPhraseView>(first);
    first.IsHidden = first.IsFavorite = false;
    first.IsSelected = true;
    first.UpdateBG();
}

void ChatPhrasesList::UpdatePhrases(const ChatTag& chatTag) {
    std::vector<ProductDescription> phrases;
    // A tag without a codename matches nothing, and Fill then empties the list.
    if (!chatTag.Codename.empty())
        for (const ProductDescription& phrase : CataloguePhrases())
            if (!phrase.Hidden && !phrase.Deleted && phrase.HasTag(chatTag.Codename))
                phrases.push_back(phrase);
    // Lowest priority value first; the order among equal values is not fixed.
    std::sort(phrases.begin(), phrases.end(),
              [](const ProductDescription& a, const ProductDescription& b) { return a.Priority < b.Priority; });
    Fill(phrases);
}

void ChatPhrasesList::UpdateLastPhrases() {
    std::vector<ProductDescription> phrases;
    const std::vector<ProductDescription>& catalogue = CataloguePhrases();
    // Keeps the order of the recent list and skips codenames the catalogue no longer has.
    for (const std::string& codename : chat::RecentOf(ChatTag::Phrases)) {
        const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&](const ProductDescription& phrase) { return phrase.Codename == codename; });
        if (found != catalogue.end())
            phrases.push_back(*found);
    }
    Fill(phrases);
}

void ChatPhrasesList::Fill(const std::vector<ProductDescription>& phrases) {
    const auto onClick = [self = Ref<ChatPhrasesList>(this)](ChatPhraseView& row) {
        if (self)
            self->OnClick(row);
    };
    std::size_t i = 0;
    // With 3 phrases and 14 rows, rows 0 to 2 are filled and 3 to 13 are switched off. Phrases
    // beyond the last row are not shown.
    for (; i < phrases.size() && i < _phraseViews->size(); ++i) {
        ChatPhraseView& row = *(*_phraseViews)[i];
        row.GetGameObject().SetActive(true);
        // Clears the selection left from the previous tab before the first row is marked below.
        row.IsHidden = row.IsFavorite = row.IsSelected = false;
        row.InitPhrase(phrases[i], onClick);
        row.UpdateBG();
    }
    for (std::size_t rest = i; rest < _phraseViews->size(); ++rest)
        (*_phraseViews)[rest]->GetGameObject().SetActive(false);
    // No phrase, no current row: sending then does nothing.
    _currentPhraseView = phrases.empty() || _phraseViews->empty() ? Ref<ChatPhraseView>() : (*_phraseViews)[0];
    if (ChatPhraseView* current = CurrentRow()) {
        current->IsSelected = true;
        current->UpdateBG();
    }
}

void ChatPhrasesList::OnClick(ChatPhraseView& phraseView) {
    chat::PlaySound("click");
    // The old row is cleared before the new one is set, so clicking the current row leaves it
    // selected.
    if (ChatPhraseView* current = CurrentRow()) {
        current->IsSelected = false;
        current->UpdateBG();
    }
    _currentPhraseView = Ref<ChatPhraseView>(phraseView);
    phraseView.IsSelected = true;
    phraseView.UpdateBG();
}

const ProductDescription* ChatPhrasesList::GetCurrentProductDescription() const {
    const ChatPhraseView* current = CurrentRow();
    // The pointer leads into the row itself and is good only until that row is filled again.
    return current && current->ProductDescription ? &*current->ProductDescription : nullptr;
}

} // namespace qv
