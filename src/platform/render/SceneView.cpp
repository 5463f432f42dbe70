/*
 * Builds the draw list of a frame: first the world as a camera sees it, sorted back to front, then
 * the canvas graphics in the order the canvases give. The order of adding is the order of
 * painting, so the world has to go in before the graphics. `ViewBuilder` does both steps,
 * refilling one scratch mesh for whatever does not draw itself. `ScreenView` keeps its frame and
 * buffers between updates, while the two free functions work in buffers of their own and leave
 * that frame alone.
 */
#include "platform/render/SceneView.h"

#include "platform/fonts/FontLibrary.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/render/BackdropBlur.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BlendModeEffect.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Text.h"
#include "platform/ui/TranslucentImage.h"

#include <tuple>

namespace qv::platform {

namespace {

constexpr float GlyphSizesPerDoubling = 4;
constexpr float LargestGlyphSize = 256;

// Glyphs come in a few sizes of nearly twice what is shown: filtered down, they can stand between pixels.
int GlyphSizeFor(float pixelsPerEm) {
    // Rounds down to a ladder of four steps per doubling, so that a slowly growing text does not
    // ask for new glyphs at each size. 20 pixels per em want 40; log2 is 5.32, which drops to
    // 5.25, and the result is 38. From 128 pixels per em upwards the size stays at 256.
    const float wanted = std::min(std::max(1.0f, 2 * pixelsPerEm), LargestGlyphSize);
    return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * GlyphSizesPerDoubling) / GlyphSizesPerDoubling));
}

using WorldItem = ViewBuffers::WorldItem;

// Appends to a frame that the caller has already sized and, if need be, cleared. It holds
// references only, so the frame and the buffers must outlive it.
class ViewBuilder {
public:
    ViewBuilder(DrawList& frame, ViewBuffers& buffers) : _frame(frame), _buffers(buffers), _mesh(buffers.Scratch) {}

    void AddWorld(const Camera& camera) {
        std::vector<WorldItem>& items = _buffers.Items;
        items.clear();
        const Affine worldToScreen = camera.WorldToViewport(_frame.Size());
        const auto consider = [&](const auto& renderer, WorldItem item) {
            const Affine toWorld = item.Cast ? item.Cast->ToWorld() : renderer.GetTransform().LocalToWorld();
            item.SortingOrder = renderer.SortingOrder;
            item.ToScreen = worldToScreen * toWorld;
            item.Order = items.size();
            // The test looks at the object's origin alone: a large sheet whose origin is out of
            // range is dropped whole, even if part of it reaches in.
            if (IsWithinDepthRange(camera, toWorld.Origin))
                items.push_back(item);
        };
        for (const SpriteRenderer* sprite : Service<LiveSet<SpriteRenderer>>().All())
            consider(*sprite, {.Flat = sprite});
        for (const MeshRenderer* sheet : Service<LiveSet<MeshRenderer>>().All())
            consider(*sheet, {.Sheet = sheet});
        for (const Projector* cast : Service<LiveSet<Projector>>().All())
            consider(*cast, {.Cast = cast});

        // A total order, so that the sort needs no buffer of its own: no depth is NaN, and ties keep their order.
        std::ranges::sort(items, {}, [](const WorldItem& item) {
            const float depth = item.ToScreen.Origin.z;
            // The sorting order decides first, then the greater depth, which is farther away. At
            // sorting order 0, an item at depth 5 is drawn before one at depth 2, and an item of
            // order 1 comes after both at any depth.
            return std::tuple(item.SortingOrder, std::isnan(depth) ? 0 : -depth, item.Order);
        });
        for (const WorldItem& item : items) {
            if (item.Flat)
                AddVisual(*item.Flat, {item.ToScreen});
            else if (item.Sheet)
                item.Sheet->Draw(_frame, item.ToScreen);
            else
                item.Cast->Draw(_frame, item.ToScreen);
        }
    }

    // `screenToFrame` is for a frame of another size than the screen.
    void AddGraphic(const PlacedGraphic& graphic, const Affine& screenToFrame = {}) {
        if (graphic.Alpha <= 0)
            return;
        Placement placement{screenToFrame * graphic.ToScreen, graphic.Alpha};
        // The clip is given in screen pixels, like the graphic's own placement, and has to move to
        // the frame with it.
        if (graphic.Clip)
            placement.Clip = screenToFrame.MapBounds(*graphic.Clip);
        if (graphic.Source->IsOfKind(drawn::IndexOf<Text>))
            AddText(static_cast<const Text&>(*graphic.Source), placement);
        else if (graphic.Source->IsOfKind(drawn::IndexOf<TranslucentImage>))
            AddTranslucent(static_cast<const TranslucentImage&>(*graphic.Source), placement);
        else
            AddVisual(*graphic.Source, placement);
    }

private:
    // What lies beside the view is left to the frame, which may be wider than the screen.
    static bool IsWithinDepthRange(const Camera& camera, Vector3 point) {
        // The culling matrix maps the near and far planes to -1 and 1 in z.
        return std::abs(camera.CullingMatrix().MapPoint(point).z) <= 1;
    }

    void AddVisual(const Visual& visual, const Placement& placement) {
        _mesh.Clear();
        visual.PopulateMesh(_mesh);
        _frame.Add(_mesh, BlendModeEffect::DrawnTexture(visual), placement);
    }

    void AddTranslucent(const TranslucentImage& image, const Placement& placement) {
        if (image.BlurStrength() <= 0 || image.Alpha() <= 0)
            return;
        _mesh.Clear();
        image.PopulateMesh(_mesh);
        // The backdrop is as large as the frame, so each vertex samples it at its own place on
        // screen: at pixel 480 of 1920, u is 0.25. This replaces the coordinates that the image
        // itself put in the mesh.
        for (Vertex& vertex : _mesh.Vertices) {
            const Vector3 point = placement.ToScreen.MapPoint(vertex.Position);
            vertex.Uv = {point.x / _frame.Size().x, point.y / _frame.Size().y};
        }
        // The blur is given the frame before this image joins it, so it can take in only what was
        // added earlier.
        _frame.Add(_mesh, Service<BackdropBlur>().Blur(_frame, image.BlurStrength()), placement);
    }

    void AddText(const Text& text, const Placement& placement) {
        // The length of the mapped y axis, which includes the canvas scale. It picks the
        // resolution of the glyphs and does not change the layout.
        const float pixelsPerUnit = placement.ToScreen.Y.XY().Magnitude();
        for (const TextRun& run : text.Layout().Runs) {
            const Color color = text.ColorOf(run);
            if (run.Picture) {
                AddQuad(run.Box, color, run.Picture->Source, run.Picture->Uv(), placement);
                continue;
            }
            const float size = run.Font.Size;
            Typeface& face = Service<FontLibrary>().Get(run.Font.Name);
            face.Set(run.Content, GlyphSizeFor(size * pixelsPerUnit), _buffers.Glyphs);
            for (const auto& [picture, box] : _buffers.Glyphs) {
                // Glyph boxes are in ems, measured from the start of the run on its baseline. At
                // size 20, a box that starts at (0.1, -0.2) in a run at x 100 with baseline 50
                // lands at (102, 46).
                const Rect area = Rect::From(Vector2{run.Box.x, run.Baseline} + box.Min() * size, box.Size() * size);
                AddQuad(area, color, picture, {0, 0, 1, 1}, placement);
            }
        }
    }

    void AddQuad(const Rect& area, Color color, const TexturePtr& texture, const Rect& uv, const Placement& placement) {
        _mesh.Clear();
        _mesh.AddQuad(area, color, uv);
        _frame.Add(_mesh, texture, placement);
    }

    DrawList& _frame;
    ViewBuffers& _buffers;
    Mesh& _mesh;
};

void MakeViewOfScreen(DrawList& frame, ViewBuffers& buffers) {
    const Screen& screen = Service<Screen>();
    frame.Clear(screen.Width(), screen.Height());
    ViewBuilder view(frame, buffers);
    // Without a main camera the frame still gets its canvases.
    if (const Camera* camera = Camera::Main())
        view.AddWorld(*camera);
    Service<Canvases>().DrawOrder(buffers.Graphics);
    for (const PlacedGraphic& graphic : buffers.Graphics)
        view.AddGraphic(graphic);
}

} // namespace

const DrawList& ScreenView::Update() {
    MakeViewOfScreen(_frame, _buffers);
    // The caller gets a reference to the kept frame, which the next `Update` overwrites.
    return _frame;
}

DrawList ViewOfScreen() {
    DrawList frame(0, 0);
    ViewBuffers buffers;
    MakeViewOfScreen(frame, buffers);
    return frame;
}

DrawList ViewOfCamera(const Camera& camera, int width, int height) {
    DrawList frame(width, height);
    ViewBuffers buffers;
    ViewBuilder view(frame, buffers);
    view.AddWorld(camera);

    const Vector2 screen = Service<Screen>().Size();
    const float scale = frame.Size().y / screen.y;
    // The screen is fitted by height and centred across. A 1920 x 1080 screen on a 1000 x 540
    // frame is scaled by 0.5 to 960 x 540 and shifted right by 20 pixels. On a frame narrower than
    // that the shift is negative, and the sides fall outside.
    const Affine screenToFrame =
        Affine::FromPose(Vector3::From((frame.Size() - screen * scale) / 2), {}, Vector3::All(scale));
    for (const PlacedGraphic& graphic : Service<Canvases>().DrawOrder())
        if (graphic.Layer->ViewCamera() == &camera)
            view.AddGraphic(graphic, screenToFrame);
    return frame;
}

} // namespace qv::platform
