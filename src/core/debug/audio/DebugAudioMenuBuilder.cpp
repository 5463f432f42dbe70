/*
 * Builds the audio menu's widgets and connects them to the fields and handlers of the menu and its
 * rows. AddVolumeLine gives the master volumes and the list rows the same label, slider and value.
 * DebugAudioMenu uses its references without testing them, so every one must be filled here before
 * the menu is opened.
 */
#include "core/debug/audio/DebugAudioMenuBuilder.h"

#include "core/debug/audio/PercentSlider.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float Margin = 28;
constexpr float LineHeight = 56;

// Holds references only; the callers store the widgets in the menu or the row.
struct VolumeLine {
    Text& Name;
    Slider& Volume;
    Text& Value;
};

// The target's type is a parameter so that the handler can be a method of the menu or of a row.
// The handler takes no value, so the wired function drops the slider's number and the method reads
// the slider itself.
template <class T>
VolumeLine AddVolumeLine(Parent line, const Caption& name, T& target, void (T::*onChanged)()) {
    Text& label = AddLabel(line, "Name", At(Align::Left, {20, 0}, {330, LineHeight}), name,
                           {.Alignment = Align::Left, .Shrink = true});
    // The slider starts at 360 and is 400 wide, so the value label follows directly at 760.
    Slider& slider = AddSlider(line, "Slider", At(Align::Left, {360, 0}, {400, LineHeight}), 0, PercentSlider::Full);
    slider.WholeNumbers = true;
    slider.ValueChanged.Wire(&target, [onChanged](T& self, float) { (self.*onChanged)(); });
    return {label, slider, AddLabel(line, "Value", At(Align::Left, {760, 0}, {80, LineHeight}))};
}

DebugAudioMenuItem& AddRowTemplate(VirtualList& list) {
    auto& row = AddCellTemplate<DebugAudioMenuItem>(list);
    AddImage(row, "Back", Fill({.Bottom = 3, .Top = 3}), WidgetSprites::Field, Theme::Raised);
    // A row has no fixed caption, so its name label starts empty and is handed over as
    // `CodenameLabel`.
    const VolumeLine line = AddVolumeLine(row, {}, row, &DebugAudioMenuItem::OnSliderValueChanged);
    row.CodenameLabel = line.Name;
    row.VolumeSlider = line.Volume;
    row.VolumeLabel = line.Value;
    AddButton(row, "Play", At(Align::Right, {-12, 0}, {130, LineHeight}), Term("Debug/Audio/Play"), Theme::Secondary)
        .Clicked.Wire(&row, &DebugAudioMenuItem::Play);
    return row;
}

void AddMasterVolumes(DebugAudioMenu& menu, Parent panel) {
    const auto add = [&](const char* name, const char* term, float top, void (DebugAudioMenu::*onChanged)()) {
        return AddVolumeLine(AddBox(panel, name, Strip(Align::Top, LineHeight, top, Margin)), Term(term), menu,
                             onChanged);
    };
    const VolumeLine music = add("Music", "GamePlay/Menu/Music", 84, &DebugAudioMenu::OnMusicSliderValueChanged);
    menu.MusicSlider = music.Volume;
    menu.MusicVolumeLabel = music.Value;
    // The second line starts at 84 + 56 = 140 and ends at 196, which leaves 16 above the list's
    // top inset of 212. A new line or another height needs a new inset.
    const VolumeLine sounds =
        add("Sounds", "GamePlay/Menu/Sound", 84 + LineHeight, &DebugAudioMenu::OnSoundSliderValueChanged);
    menu.SoundSlider = sounds.Volume;
    menu.SoundVolumeLabel = sounds.Value;
}

} // namespace

DebugAudioMenu& AddDebugAudioMenu(Parent parent) {
    auto& menu = Add<DebugAudioMenu>(parent, "Audio Menu");
    menu.Container = AddBackdrop(menu, "Container").GetGameObject();
    // Hides the container and not the menu's own object, so `Container` must be set first.
    menu.Hide();

    Image& panel = AddPanel(*menu.Container, "Panel", Sized(1060, 690));
    AddLabel(panel, "Title", Strip(Align::Top, LineHeight, 16), Term("Debug/Audio/Title"), TitleStyle());
    AddIconButton(panel, "Close", At(Align::TopRight, {-Margin, -24}, {40, 40}), WidgetSprites::Close)
        .Clicked.Wire(&menu, &DebugAudioMenu::Hide);
    AddMasterVolumes(menu, panel);

    VirtualList& list = AddList(panel, "List", Fill({Margin, Margin, Margin, 212}));
    // The scroller and the row template are set before the menu is returned, ahead of the first
    // opening, which reloads this panel.
    menu.JoinPanel = list.GetGameObject().AddComponent<DebugAudioMenuPanel>();
    menu.JoinPanel->Scroller = list;
    menu.JoinPanel->CellViewTemplate = AddRowTemplate(list);
    return menu;
}

} // namespace qv
