/*
 * Sets up one tab either for a tag or for the recent items, and keeps the index and callback it
 * was given. A click just reports the index. The look changes when the owner answers with
 * SetSelected, so the owner decides which tab is selected.
 */
#include "gameend/chat/DlcPackTab.h"

#include "platform/text/Localization.h"

namespace qv {

void DlcPackTab::Init(const ChatTag& tag, int index, Selected onSelected) {
    _onSelected = std::move(onSelected);
    _index = index;
    GetGameObject().SetName("Tab " + tag.Codename);
    if (Name) {
        Name->GetGameObject().SetActive(true);
        // Markup characters in a translated name show as plain text.
        Name->RichText = false;
        Name->SetText(platform::Translate("ChatTags/" + tag.Codename));
    }
    if (!Icon)
        return;
    // Phrase tabs show their name alone.
    if (tag.Type == ChatTag::Phrases) {
        Icon->GetGameObject().SetActive(false);
        return;
    }
    const ChatPackKind kind = tag.Type == ChatTag::Smiles ? ChatPackKind::Smiles : ChatPackKind::Gifts;
    // A tag of any other type leaves the icon as the template has it.
    if (tag.Type == ChatTag::Smiles || tag.Type == ChatTag::VirtualGifts) {
        Icon->GetGameObject().SetActive(true);
        Icon->SpriteNormalize(Packs ? Packs->GetSprite(kind, {}, tag.Icon) : nullptr);
    }
}

void DlcPackTab::InitLastSelected(int index, Selected onSelected) {
    _onSelected = std::move(onSelected);
    _index = index;
    GetGameObject().SetName("Tab Recent");
    if (Icon)
        Icon->SpriteNormalize(LastIconSprite);
    if (Name)
        Name->SetText({});
}

void DlcPackTab::SetSelected(bool value) {
    // The selected tab's button is disabled, so clicking it again reports nothing.
    if (Button)
        Button->SetInteractable(!value);
    if (Background)
        Background->SetSprite(value ? ActiveSprite : NeutralSprite);
    if (ContentGroup)
        ContentGroup->SetAlpha(value ? 1.0f : 0.5f);
}

void DlcPackTab::OnClick() {
    // The callback is empty until one of the Init methods has run.
    if (*_onSelected)
        (*_onSelected)(_index);
}

} // namespace qv
