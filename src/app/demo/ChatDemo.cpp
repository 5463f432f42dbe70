/*
 * Builds one table scene in six variants. The shared builder prepares the profile, the cloth, the
 * seats, the packs and the chat panels, and leaves a component that, a moment later, opens a panel
 * or sends messages according to its shot. Received smiles and gifts are made here as game
 * commands and given straight to the table, as if they had come from other players. The seats are
 * found by object name, so they must be added before the chat is attached to them.
 */
#include "app/demo/ChatDemo.h"

#include "app/demo/AtlasChatPacks.h"
#include "core/art/GameArt.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/chat/ChatBuilders.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "store/ProductListManager.h"
#include "table/Quorvane.h"
#include "table/cards/CardBackBank.h"
#include "table/demo/TableDemoSeats.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

enum class Shot { Phrases, Smiles, Gifts, SendGift, Flights, Smile };

// A `receiver` of 0 stands for nobody and leaves ReceiverId empty. Other numbers give ids of the
// form that Players() uses: sender 2 becomes "bot-2", which is Beatrix.
GameCommand Message(int type, int sender, int receiver, const std::string& codename, bool priv = false) {
    GameCommand message;
    message.CommandType = "chat_message";
    message.ChatType = type;
    message.Sender = sender;
    message.Receiver = receiver;
    message.SenderId = "bot-" + std::to_string(sender);
    message.ReceiverId = receiver ? "bot-" + std::to_string(receiver) : "";
    message.ChatCodename = codename;
    message.Priv = priv;
    return message;
}

// Once the seats' controller has its players: their chat settings, then the shot's panel or effect.
class ChatScene : public Component {
public:
    Ref<Quorvane> Table;
    chat::TableChat Chat;
    Shot Kind = Shot::Phrases;

    void Open() {
        const auto players = ChatDemo::Players();
        // The pickers get their players before one of them is shown, with 1 as the user's own
        // position.
        Chat.Phrases->UpdateUserList(1, players);
        Chat.Smiles->UpdateUserList(1, players);
        Chat.Gifts->UpdateUserList(1, players);
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        switch (Kind) {
        case Shot::Phrases:
            // Stored before Show, so that there is a recently used phrase when the panel opens.
            preferences.AddLastChatPhrase("thanks");
            Chat.Phrases->Show();
            Chat.Phrases->DlcPackTabs->SelectTab(1);
            break;
        case Shot::Smiles:
            preferences.AddLastChatSmile("smile_wink");
            Chat.Smiles->Show();
            break;
        case Shot::Gifts:
            Chat.Gifts->Show();
            Chat.Gifts->DlcPackTabs->SelectTab(1);
            break;
        case Shot::SendGift:
            Chat.Gifts->Show();
            // The dialog is opened through the row that the scroller has selected, as a click on
            // it would do. With no row selected the click is left out, but the count and the
            // private switch below are still set.
            if (const ChatRowCellData* rose = Chat.Gifts->Scroller->SelectedData())
                Chat.Gifts->SendChatMessageClick(*rose);
            Chat.UserGift->CountSlider->SetValue(3);
            Chat.UserGift->PrivateToggle->SetIsOn(true);
            break;
        case Shot::Flights:
            // The three gifts are sent in one call and so are in flight together. They go past the
            // pickers, so the refusal of gifts that Players() gives to seat 2 plays no part in
            // sending them.
            Table->ChatMessage(Message(2, 2, 3, "gift_star"));        // Along the top, from a seat.
            Table->ChatMessage(Message(2, 3, 2, "gift_heart", true)); // Private between others: from the middle.
            Table->ChatMessage(Message(2, 1, 2, "gift_rose"));        // Diagonal, from the user's seat.
            break;
        case Shot::Smile:
            // Smiles go out with chat type 1 and no receiver, where the gifts above have type 2
            // and a seat.
            Table->ChatMessage(Message(1, 2, 0, "smile_love"));
            Table->ChatMessage(Message(1, 3, 0, "smile_laugh"));
            break;
        }
    }

protected:
    void DeclareMethods(MethodTable& methods) const override {
        Component::DeclareMethods(methods);
        methods.Add("Open", &ChatScene::Open);
    }

    // The delay leaves the table's components time to start and the seats time to get their
    // players before Open uses them. The name must match the one in DeclareMethods.
    void Start() override { Invoke("Open", 0.1f); }
};

void BuildScene(Shot kind) {
    // Comes first, so that the products are known before a chat panel is built. A missing
    // catalogue is logged and the scene is built without it.
    ChatDemo::LoadCatalogue();
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // This is a local copy, so the permissions and chips set on it take effect only through
    // SetUserRating below. That a profile exists is a flag of its own.
    UserRating profile = preferences.GetUserRating();
    profile.SetIsGameChatAllowed(true);
    profile.SetIsVirtualGiftsAllowed(true);
    profile.SetChips(1234);
    preferences.SetUserRating(profile);
    preferences.SetHasUserRating(true);

    AddCamera();
    GameObject& cloth = GameObject::Create("Table");
    cloth.GetTransform().SetPosition({0, 0, 800});
    cloth.AddComponent<SpriteRenderer>().SetSprite(
        Service<SpriteLibrary>().GetAtlas(GameArt::Tables)->GetSprite("table_standard"));
    GameObject::Create("CardBackBank").AddComponent<CardBackBank>().Atlas =
        Service<SpriteLibrary>().GetAtlas(GameArt::CardBacks);
    // Adds the objects "Seats" and "Seats Canvas", which are looked up by name below, so it has to
    // run before those lookups.
    AddTableDemoSeats();

    Quorvane& table = *GameObject::FindInScene("Seats")->GetComponent<Quorvane>();
    // The table and the chat panels share this one component, so both find the same packs. Its
    // list is filled before the panels are built from it.
    auto& packs = GameObject::Create("Packs").AddComponent<AtlasChatPacks>();
    packs.Packs = AtlasChatPacks::Drawn();
    table.Packs = packs;
    Canvas& canvas = AddCanvas("Chat Canvas", 20);
    const chat::TableChat chat = chat::BuildTableChat(canvas, &packs);
    // Gifts fly on the seats' canvas rather than the chat canvas, so that their paths are laid out
    // in the same space as the seats.
    RectTransform& flights = *GameObject::FindInScene("Seats Canvas")->GetComponent<RectTransform>();
    chat::AttachTableChat(chat, table, flights);

    // The component's Start does no more than set a timer, so the fields filled in here are in
    // place by the time Open reads them.
    auto& scene = GameObject::Create("Chat Scene").AddComponent<ChatScene>();
    scene.Table = table;
    scene.Chat = chat;
    scene.Kind = kind;
}

} // namespace

std::vector<std::shared_ptr<UserItem>> ChatDemo::Players() {
    struct Seat {
        const char* Name;
        bool Phrases, Smiles, Gifts;
    };
    const Seat seats[] = {
        {"Ann", true, true, true}, {"Beatrix Longname", true, true, false}, {"Cid", true, true, true}};
    std::vector<std::shared_ptr<UserItem>> players;
    // Positions count from 1 and the array from 0: position 2 reads seats[1], which makes Beatrix
    // "bot-2" with gifts turned off.
    for (int position = 1; position <= 3; ++position) {
        auto user = std::make_shared<UserItem>();
        user->Id = "bot-" + std::to_string(position);
        user->Position = position;
        user->Username = seats[position - 1].Name;
        user->Online = true;
        // The settings are optional; emplace creates them and returns the new object to fill.
        ChatSettings& settings = user->ChatSettings.emplace();
        settings.IsGamePhrasesAllowed = seats[position - 1].Phrases;
        settings.IsGameSmilesAllowed = seats[position - 1].Smiles;
        settings.IsVirtualGiftsAllowed = seats[position - 1].Gifts;
        players.push_back(user);
    }
    return players;
}

void ChatDemo::LoadCatalogue() {
    // LoadText wants the file name with its extension, which the constant leaves out.
    std::string file(Catalogue);
    file.append(".json");
    const std::optional<std::string> text = Service<Resources>().LoadText(file);
    // Without the file the manager keeps the catalogue it had.
    if (!text) {
        Log::Error(std::string("ChatDemo: no catalogue at ") + Catalogue);
        return;
    }
    Managers::Instance()->Products()->SetCatalogue(ServerProductList(*text));
}

void ChatDemo::Register() {
    auto& scenes = Service<SceneManager>();
    // Registration stores a builder for each name; nothing is built until the scene is loaded.
    scenes.Register(PhrasesScene, [] { BuildScene(Shot::Phrases); });
    scenes.Register(SmilesScene, [] { BuildScene(Shot::Smiles); });
    scenes.Register(GiftsScene, [] { BuildScene(Shot::Gifts); });
    scenes.Register(SendGiftScene, [] { BuildScene(Shot::SendGift); });
    scenes.Register(FlightsScene, [] { BuildScene(Shot::Flights); });
    scenes.Register(SmileScene, [] { BuildScene(Shot::Smile); });
}

} // namespace qv
