#pragma once

#include "app/demo/AtlasChatPacks.h"
#include "app/demo/ChatDemo.h"
#include "gameend/chat/ChatBuilders.h"
#include "platform/text/Localization.h"
#include "store/ProductListManager.h"
#include "table/TableFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// A chat item of the catalogue, as the back end writes it.
inline platform::Json Item(const std::string& codename, int priority, std::vector<std::string> tags = {},
                           platform::Json more = platform::Json::object()) {
    platform::Json item = {{"codename", codename}, {"priority", priority}, {"tags", tags}};
    item.update(more);
    return item;
}

inline platform::Json Tag(const std::string& codename, const std::string& type, int priority,
                          platform::Json more = platform::Json::object()) {
    platform::Json tag = {{"codename", codename}, {"type", type}, {"priority", priority}};
    tag.update(more);
    return tag;
}

// What another player at the table accepts.
struct Accepts {
    bool Phrases = true;
    bool Gifts = true;
};

// The real table chat on an online table of recording views, the local user at `position`, the packs the sprite
// generator draws, and a catalogue that each test chooses before it starts the table.
class ChatFixture : public TableFixture {
protected:
    void UseCatalogue(const platform::Json& catalogue) {
        Registry().Products()->SetCatalogue(ServerProductList(catalogue.dump()));
    }
    void UseDemoCatalogue() { ChatDemo::LoadCatalogue(); }

    void AllowChat(bool chat = true, bool gifts = true, int chips = 0) {
        UserRating profile = Preferences().GetUserRating();
        profile.SetIsGameChatAllowed(chat);
        profile.SetIsVirtualGiftsAllowed(gifts);
        profile.SetChips(chips);
        Preferences().SetUserRating(profile);
        Preferences().SetHasUserRating(true);
    }

    // Starts the table with the chat attached; players 2 and 3 accept everything unless told otherwise, and seats the
    // players through a full update.
    void StartChat(int position = 1, Accepts second = {}, Accepts third = {}, bool withSettings = true) {
        StartOnline();
        Build([&] {
            platform::Canvas& seats = platform::ui::AddCanvas("Seats Canvas");
            packs = &platform::GameObject::Create("Packs").AddComponent<AtlasChatPacks>();
            packs->Packs = packList;
            table->Packs = packs;
            chat = chat::InstallTableChat(*table, *seats.GetGameObject().GetComponent<platform::RectTransform>());
        });
        command = MakeCommand(qv::GameState::Play, position);
        command.WaitFor = position;
        const Accepts accepts[] = {{}, second, third};
        for (const auto& player : command.Players) {
            if (!withSettings)
                continue;
            ChatSettings& settings = player->ChatSettings.emplace();
            const Accepts& a = player->Position == position ? accepts[0] : player->Position == 2 ? second : third;
            settings.IsGamePhrasesAllowed = a.Phrases;
            settings.IsVirtualGiftsAllowed = a.Gifts;
        }
        table->UpdateGame(command);
        Step();
        startCalls = std::exchange(calls, {});
    }

    // Whether each radio item of a strip can be chosen, and which is on, by anchor.
    static std::vector<bool> Interactable(const ChatDestinations& strip) {
        std::vector<bool> states;
        for (const auto& item : strip.RadioItems)
            states.push_back(item->Toggle->Interactable());
        return states;
    }
    static int OnItem(const ChatDestinations& strip) {
        for (std::size_t i = 0; i < strip.RadioItems.size(); ++i)
            if (strip.RadioItems[i]->Toggle->IsOn())
                return static_cast<int>(i);
        return -1;
    }

    // The codenames of the active phrase rows, in order.
    std::vector<std::string> ActivePhrases() const {
        std::vector<std::string> codenames;
        for (const auto& row : chat.Phrases->PhrasesList->Rows())
            if (row->GetGameObject().ActiveSelf() && row->ProductDescription)
                codenames.push_back(row->ProductDescription->Codename);
        return codenames;
    }

    template <class Scroller>
    static std::vector<std::string> Codenames(const Scroller& scroller) {
        std::vector<std::string> codenames;
        for (const ChatRowCellData& record : scroller.Records())
            codenames.push_back(record.ProductDescription.Codename);
        return codenames;
    }

    std::vector<AtlasChatPacks::Pack> packList = AtlasChatPacks::Drawn();
    Journal startCalls; // What the table did while it started.
    chat::TableChat chat;
    AtlasChatPacks* packs = nullptr;
    GameCommand command;
};

} // namespace qv::test
