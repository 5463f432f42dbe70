/*
 * Takes the canvases' draw order once and turns what it finds wrong there into lines of text.
 * Labels and images are judged graphic by graphic. Controls come after them, because a control's
 * area joins several graphics, and whether it counts depends on which graphic a press would hit
 * first. The caller's two lists are matched by path and silence the faults that are meant.
 */
#include "support/LayoutAudit.h"

#include "platform/graphics/Screen.h"
#include "platform/input/Handlers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/Text.h"
#include "platform/ui/TranslucentImage.h"
#include "platform/ui/controls/Control.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace qv::test {

using namespace platform;

namespace {

// Pixels that rounding and anti-aliasing may take.
constexpr float Tolerance = 1;
// A label, a control or an image this faint does not show.
constexpr float Faint = 0.02f;
// Presses tried over a control, on a grid this many to a side.
constexpr int Samples = 5;

std::string Show(const Rect& rect) {
    std::ostringstream text;
    text << std::lround(rect.width) << 'x' << std::lround(rect.height) << " at " << std::lround(rect.x) << ','
         << std::lround(rect.y);
    return text.str();
}

// A sliver counts as empty too: 1 by 300 pixels is empty, 1.5 by 300 is not.
bool IsEmpty(const Rect& rect) {
    return rect.width <= Tolerance || rect.height <= Tolerance;
}

// Whether `inner` lies within `outer`, give or take the tolerance.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - Tolerance && inner.y >= outer.y - Tolerance &&
           inner.Max().x <= outer.Max().x + Tolerance && inner.Max().y <= outer.Max().y + Tolerance;
}

// Takes in the gap between the two as well: 10 by 10 at 0,0 and 10 by 10 at 20,0 give 30 by 10.
Rect Union(const Rect& a, const Rect& b) {
    const Vector2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 max{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
    return Rect::From(min, max - min);
}

Rect Clipped(const PlacedGraphic& graphic, const Rect& bounds) {
    return graphic.Clip ? graphic.Clip->Intersection(bounds) : bounds;
}

// A control that its screen has locked takes presses but does nothing with them, as a veil does.
bool HasPressHandler(const GameObject& object) {
    // One handler that would act is enough, whatever else the object holds. A handler that is no
    // `Control` has no lock to ask about, so being active and enabled decides for it.
    for (Component* component : object.GetComponents<Component>())
        if (dynamic_cast<PressHandler*>(component) && component->IsActiveAndEnabled())
            if (const auto* control = dynamic_cast<const Control*>(component); !control || control->IsUsable())
                return true;
    return false;
}

// The object that a press at `point` goes to, as the pointer router finds it, from a draw order made once.
const GameObject* PressTarget(const std::vector<PlacedGraphic>& placed, Vector2 point) {
    // Searched from the back, since what is drawn last lies on top.
    const auto hit = std::find_if(placed.rbegin(), placed.rend(), [&](const PlacedGraphic& each) {
        if (!each.BlocksRaycasts || !each.Source->RaycastTarget || (each.Clip && !each.Clip->Contains(point)))
            return false;
        // Tested in the graphic's own space, because the screen bounds of a turned graphic also
        // take in corners that it does not cover. A point that cannot be mapped back is a miss.
        const auto local = each.ToScreen.UnmapPoint(point);
        return local && each.Source->LocalRect().Contains(*local);
    });
    if (hit == placed.rend())
        return nullptr;
    // The topmost graphic alone decides. If neither it nor an ancestor handles presses, the press
    // ends there and nothing beneath is tried, which is how a plain image can block a button.
    for (const GameObject* object = &hit->Source->GetGameObject(); object; object = object->Parent())
        if (HasPressHandler(*object))
            return object;
    return nullptr;
}

struct Pressable {
    const GameObject* Object;
    std::string Path;
    Rect Bounds; // Clipped.
};

// Serves for one run: the placements are a snapshot from construction, so the scene must not
// change before `Run` returns, and `Run` moves the faults out. The two lists are held by reference
// and must outlive the audit.
class Audit {
public:
    Audit(const std::vector<MeantCover>& covers, const std::vector<MeantOutside>& outside)
        : _covers(covers), _outside(outside), _placed(Service<Canvases>().DrawOrder()),
          _screen(Rect::From({}, Service<Screen>().Size())), _safe(Service<Screen>().SafeArea()) {}

    std::vector<std::string> Run() {
        for (const PlacedGraphic& graphic : _placed) {
            if (graphic.Alpha <= Faint || !graphic.Source->GetGameObject().GetRectTransform())
                continue;
            if (const auto* text = dynamic_cast<const Text*>(graphic.Source))
                CheckLabel(graphic, *text);
            else
                CheckImage(graphic);
        }
        CheckControls();
        return std::move(_faults);
    }

private:
    void Fault(const std::string& what, const GameObject& object, const std::string& rectangles) {
        _faults.push_back(what + ": " + object.Path() + ": " + rectangles);
    }

    void CheckLabel(const PlacedGraphic& graphic, const Text& text) {
        // `Run` has already tested the alpha of the placement; this is the text's own colour, and
        // either one can hide the label.
        if (text.GetColor().a <= Faint)
            return;
        const TextLayout& layout = text.Layout();
        if (layout.Runs.empty())
            return;
        // Starts from a real box, as an empty rectangle at 0,0 would stretch the union to that
        // corner.
        Rect ink = layout.Runs.front().Box;
        for (const TextRun& run : layout.Runs)
            ink = Union(ink, run.Box);
        const Rect own = text.LocalRect();
        const Rect shownInk = Clipped(graphic, graphic.ToScreen.MapBounds(ink));
        if (IsEmpty(shownInk) || IsEmpty(shownInk.Intersection(_screen)))
            return; // Clipped away, or parked off the screen.
        const Rect shownOwn = graphic.ToScreen.MapBounds(own);
        const GameObject& object = text.GetGameObject();
        // Both rectangles are unclipped here, since a mask that cuts the text would otherwise hide
        // the overflow. With a label 100 wide and text from its left edge, 100.8 passes and 101.5
        // is a fault.
        if (!Within(graphic.ToScreen.MapBounds(ink), shownOwn) && !text.Ellipsis)
            Fault("text overflows its label", object,
                  "text " + Show(graphic.ToScreen.MapBounds(ink)) + ", label " + Show(shownOwn) + ", \"" +
                      text.GetText() + "\"");
        // Here the clipped ink counts, so text that a mask cuts off cannot reach outside. The
        // measure is the safe area, so a label wholly on the screen may still be a fault.
        if (!Within(shownInk, _safe) && !MayReachOut(object.Path()))
            Fault("label outside the screen", object, "text " + Show(shownInk) + ", screen " + Show(_safe));
    }

    void CheckImage(const PlacedGraphic& graphic) {
        if (graphic.Source->DrawColor().a <= Faint)
            return;
        bool blank = false;
        // Has to stay ahead of the `Image` test, so that a graphic that passes both casts is
        // exempt whatever its sprite. Kinds of graphic that no branch names are never blank.
        if (dynamic_cast<const TranslucentImage*>(graphic.Source))
            blank = false; // It shows what lies behind it, blurred.
        else if (const auto* image = dynamic_cast<const Image*>(graphic.Source))
            blank = !image->GetSprite();
        else if (const auto* raw = dynamic_cast<const RawImage*>(graphic.Source))
            blank = !raw->GetTexture();
        if (!blank)
            return;
        const Rect shown = Clipped(graphic, graphic.ToScreen.MapBounds(graphic.Source->LocalRect()));
        if (!IsEmpty(shown.Intersection(_screen)))
            Fault("image without a sprite", graphic.Source->GetGameObject(), Show(shown));
    }

    // The controls that a press reaches somewhere on the screen, each over the graphics through which it is pressed.
    // A graphic wholly off the screen is parked there.
    std::vector<Pressable> Reachable() const {
        // Sorted by object address, so the order of the controls, and of their faults, carries no
        // meaning.
        std::map<const GameObject*, Rect> extents;
        for (const PlacedGraphic& graphic : _placed) {
            if (!graphic.BlocksRaycasts || !graphic.Source->RaycastTarget)
                continue;
            const GameObject* owner = &graphic.Source->GetGameObject();
            // Climbs to the nearest handler as `PressTarget` does, so that a caption inside a
            // button adds to the button's area. The two must agree, or the comparison with
            // `PressTarget` below would fail for controls that work.
            while (owner && !HasPressHandler(*owner))
                owner = owner->Parent();
            if (!owner || !owner->GetRectTransform())
                continue;
            const Rect bounds = Clipped(graphic, graphic.ToScreen.MapBounds(graphic.Source->LocalRect()));
            // Skipped before the union, or a part parked off the screen would stretch the
            // control's area out to it.
            if (IsEmpty(bounds.Intersection(_screen)))
                continue;
            const auto [place, added] = extents.emplace(owner, bounds);
            if (!added)
                place->second = Union(place->second, bounds);
        }
        std::vector<Pressable> reachable;
        for (const auto& [object, extent] : extents) {
            const Rect shown = extent.Intersection(_screen);
            bool reached = false;
            // Tries the middle of each cell of the grid, at 0.1, 0.3, 0.5, 0.7 and 0.9 of each
            // side: for a shown part 200 wide, 20, 60, 100, 140 and 180 from its left. The first
            // press that arrives ends both loops. A control covered at all of these points is left
            // out.
            for (int i = 0; i < Samples && !reached; ++i)
                for (int j = 0; j < Samples && !reached; ++j)
                    reached = PressTarget(_placed, shown.At({(i + 0.5f) / Samples, (j + 0.5f) / Samples})) == object;
            // Keeps the whole extent, not the part on the screen, so that `CheckControls` can see
            // how far it reaches beyond the edge.
            if (reached)
                reachable.push_back({object, object->Path(), extent});
        }
        return reachable;
    }

    bool MayReachOut(const std::string& path) const {
        return std::ranges::any_of(_outside, [&](const MeantOutside& entry) { return PathMatches(entry.Path, path); });
    }

    // Tried both ways round, because the order of a pair does not tell which control is on top.
    bool IsMeant(const Pressable& a, const Pressable& b) const {
        return std::ranges::any_of(_covers, [&](const MeantCover& cover) {
            return (PathMatches(cover.Over, a.Path) && PathMatches(cover.Under, b.Path)) ||
                   (PathMatches(cover.Over, b.Path) && PathMatches(cover.Under, a.Path));
        });
    }

    void CheckControls() {
        const std::vector<Pressable> controls = Reachable();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Pressable& a = controls[i];
            if (!Within(a.Bounds, _safe) && !MayReachOut(a.Path))
                Fault("control outside the screen", *a.Object, Show(a.Bounds) + ", screen " + Show(_safe));
            // Starts after `i`, so that each pair is judged once and no control against itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Pressable& b = controls[j];
                if (a.Object->IsInSubtreeOf(*b.Object) || b.Object->IsInSubtreeOf(*a.Object))
                    continue;
                // The tolerance in `IsEmpty` lets neighbours share up to one pixel along an edge.
                if (IsEmpty(a.Bounds.Intersection(b.Bounds)) || IsMeant(a, b))
                    continue;
                Fault("controls overlap", *a.Object, Show(a.Bounds) + " and " + b.Path + " " + Show(b.Bounds));
            }
        }
    }

    const std::vector<MeantCover>& _covers;
    const std::vector<MeantOutside>& _outside;
    const std::vector<PlacedGraphic> _placed;
    const Rect _screen;
    const Rect _safe;
    std::vector<std::string> _faults;
};

} // namespace

bool PathMatches(std::string_view pattern, std::string_view path) {
    // Without a star the whole path has to be equal. With one, the part before it must open the
    // path, and the rest is matched by recursion, which ends because each call uses up one star.
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == path;
    if (!path.starts_with(pattern.substr(0, star)))
        return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (std::size_t from = star; from <= path.size(); ++from)
        if (PathMatches(rest, path.substr(from)))
            return true;
    return false;
}

std::vector<std::string> AuditLayout(const std::vector<MeantCover>& covers, const std::vector<MeantOutside>& outside) {
    return Audit(covers, outside).Run();
}

} // namespace qv::test
