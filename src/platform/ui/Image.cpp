/*
 * Builds the mesh of an image and reports the size it would like. PopulateMesh picks one builder
 * from the type, the sprite and the fill amount. The builders append to the mesh and cut positions
 * and texture coordinates by matching parts, so the picture stays in step with its shape. Measure
 * feeds the layout, and NoteInputs names the values that its answer depends on.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Description.h"
#include "platform/scene/RectTransform.h"

#include <array>
#include <cmath>

namespace qv::platform {

namespace {

constexpr float MostTilesPerAxis = 100;

// A part of `whole`, given in fractions of it.
Rect PartOf(const Rect& whole, const Rect& fractions) {
    return Rect::From(whole.At(fractions.Min()), whole.Size() * fractions.Size());
}

// Serves positions and texture coordinates alike. With outer x from 0 to 100 and inner from 10 to
// 90, column 1 starts at 10 and is 80 wide.
Rect Slice(const Rect& outer, const Rect& inner, int column, int row) {
    const std::array cuts{outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    return {cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y};
}

// Where a ray from the middle of the unit square leaves it, `turns` clockwise from the left.
Vector2 RimPoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vector2 direction{-std::cos(angle), std::sin(angle)};
    // Dividing by twice the larger component stretches the ray to the rim: 0.25 turns give (0.5,
    // 1), the middle of the top, and 0.125 give the top left corner.
    return Vector2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Image::SetNativeSize() {
    if (_sprite)
        SetFixedSize(NativeSize());
}

// The order of the cases matters. A sliced image without borders falls through to a plain shape,
// `Round` has no effect on sliced, tiled or partly filled images, and a fill of 0 adds nothing.
void Image::PopulateMesh(Mesh& mesh) const {
    if (IsSliced())
        AddSlices(mesh);
    else if (Type == ImageType::Tiled && _sprite)
        AddTiles(mesh);
    else if (Round && (Type != ImageType::Filled || _fillAmount >= 1))
        mesh.AddEllipse(DrawnRect(), DrawColor(), Uv());
    else if (Type != ImageType::Filled || _fillAmount >= 1)
        mesh.AddQuad(DrawnRect(), DrawColor(), Uv());
    else if (_fillAmount > 0)
        Fill == FillMethod::Linear ? AddLinearFill(mesh) : AddRadialFill(mesh);
}

Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    const Vector2 native = NativeSize();
    if (!PreserveAspect || native.x <= 0 || native.y <= 0 || !GetRectTransform())
        return rect;
    // The smaller ratio makes the whole picture fit: 200 x 100 in a square of 100 is scaled by 0.5
    // to 100 x 50. The offset by the pivot below keeps the pivot at the local origin.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    return Rect::From(-(size * GetRectTransform()->Pivot), size);
}

// Borders that would overlap shrink until they meet.
Insets Image::FittedBorder() const {
    const Insets& border = _sprite->Border;
    const Vector2 size = LocalRect().Size();
    // Each axis shrinks on its own. Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20
    // each; with room to spare the scale is 1 / PixelsPerUnit.
    const auto scaleOn = [&](Axis axis) {
        const float total = border.Total()[axis];
        return total > 0 ? std::clamp(size[axis] / total, 0.0f, 1 / PixelsPerUnit) : 0;
    };
    const Vector2 scale{scaleOn(Axis::Horizontal), scaleOn(Axis::Vertical)};
    return {border.Left * scale.x, border.Bottom * scale.y, border.Right * scale.x, border.Top * scale.y};
}

void Image::AddSlices(Mesh& mesh) const {
    const Rect outer = LocalRect();
    const Rect inner = FittedBorder().Shrink(outer);
    // Uses the sprite's full border, not the fitted one, so a squeezed corner still shows its
    // whole part of the picture.
    const Rect innerUv = _sprite->Uv(_sprite->Border);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            if (FillCenter || column != 1 || row != 1)
                mesh.AddQuad(Slice(outer, inner, column, row), DrawColor(), Slice(Uv(), innerUv, column, row));
}

void Image::AddTiles(Mesh& mesh) const {
    const Rect area = LocalRect();
    // A sprite 1 unit wide on an area of 1000 gets tiles of 10. The floor also keeps the steps
    // above zero when the native size is zero, so the loops end.
    const Vector2 tile{std::max(NativeSize().x, area.width / MostTilesPerAxis),
                       std::max(NativeSize().y, area.height / MostTilesPerAxis)};
    for (float y = 0; y < area.height; y += tile.y) {
        for (float x = 0; x < area.width; x += tile.x) {
            // The last tile is cut at the edge and its texture by the same fraction: tiles of 40
            // across 100 leave a third one 20 wide that shows half the picture.
            const Vector2 size{std::min(tile.x, area.width - x), std::min(tile.y, area.height - y)};
            mesh.AddQuad(Rect::From(area.Min() + Vector2{x, y}, size), DrawColor(),
                         PartOf(Uv(), {0, 0, size.x / tile.x, size.y / tile.y}));
        }
    }
}

void Image::AddLinearFill(Mesh& mesh) const {
    const bool horizontal = Origin == FillOrigin::Left || Origin == FillOrigin::Right;
    // From the right or the top the part begins at the far end: an amount of 0.25 from the right
    // covers 0.75 to 1.
    const float start = Origin == FillOrigin::Left || Origin == FillOrigin::Bottom ? 0 : 1 - _fillAmount;
    const Rect filled = horizontal ? Rect{start, 0, _fillAmount, 1} : Rect{0, start, 1, _fillAmount};
    mesh.AddQuad(PartOf(DrawnRect(), filled), DrawColor(), PartOf(Uv(), filled));
}

// A fan about the middle, with a vertex at every corner that the sweep passes.
void Image::AddRadialFill(Mesh& mesh) const {
    const Rect area = DrawnRect();
    // The mesh may already hold vertices, so the indices count from here.
    const int center = static_cast<int>(mesh.Vertices.size());
    const auto add = [&](Vector2 at) {
        mesh.Vertices.push_back({Vector3::From(area.At(at)), DrawColor(), Uv().At(at), {}});
    };
    // Relies on FillOrigin listing the edges clockwise from the left, a quarter turn apart;
    // reordering it would move the start.
    const auto addRim = [&](float swept) {
        add(RimPoint(static_cast<int>(Origin) / 4.0f + (Clockwise ? swept : -swept)));
    };

    add({0.5f, 0.5f});
    addRim(0);
    // The sweep starts in the middle of an edge, so corners lie at 0.125 and then each quarter
    // turn. A fill of 0.5 passes two, which makes three triangles. The strict comparison avoids a
    // doubled vertex when the fill ends on a corner.
    for (float corner = 0.125f; corner < _fillAmount; corner += 0.25f)
        addRim(corner);
    addRim(_fillAmount);
    for (int i = center + 2; i < static_cast<int>(mesh.Vertices.size()); ++i)
        mesh.Indices.insert(mesh.Indices.end(), {center, i - 1, i});
}

// A sliced image asks only for room for its borders, as its middle can stretch: 12 and 12 at 2
// pixels per unit make 12.
LayoutRequest Image::Measure(Axis axis) const {
    return {.Preferred = IsSliced() ? _sprite->Border.Total()[axis] / PixelsPerUnit : NativeSize()[axis]};
}

// Has to cover what Measure reads; a new value used there needs an entry here too.
void Image::NoteInputs(LayoutInputs& inputs) const {
    inputs.AddPointer(_sprite.get()); // A sprite does not change.
    inputs.AddWord(static_cast<std::uint64_t>(Type));
    inputs.Add(PixelsPerUnit);
}

std::string Image::Describe() const {
    Description text(Graphic::Describe());
    if (_sprite)
        text.Quote("sprite", _sprite->Name);
    if (Type == ImageType::Filled)
        text.Add("fill", _fillAmount);
    return text;
}

} // namespace qv::platform
