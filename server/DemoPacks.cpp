/*
 * Draws smiles and gifts as 96-pixel pictures and keeps them as three ustar archives in memory.
 * The constructor does the drawing: MakeBundle runs each drawing on its own canvas, encodes it as
 * PNG and archives the set. Afterwards the packs are not changed; List describes them, and Bundle
 * hands out the bytes that List's checksum and size speak of.
 */
#include "server/DemoPacks.h"

#include "platform/data/Crc32.h"
#include "platform/data/Ustar.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/raster/Painter.h"
#include "platform/raster/Shape.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace qv::server {

using namespace platform;

namespace {

// The drawings below use fixed coordinates around the centre {48, 48}, so another size would leave
// them off centre.
constexpr float Side = 96;
constexpr std::string_view Version = "1";

using Drawing = std::function<void(Painter&)>;

const Color Yellow = Color::FromRgb(0xF7C948);
const Color Ink = Color::FromRgb(0x3B2A14);
const Color Red = Color::FromRgb(0xD64545);

// Walks the well-known heart curve, which is 32 units wide and reaches about 12 above and 17 below
// its centre. Dividing by 34 scales it: size 80 gives a factor of 2.35, so a heart about 75 pixels
// wide whose tip lies 40 below the centre.
Shape Heart(Vector2 center, float size) {
    Shape::Contour points;
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 64;
        // The sine is negative for the second half of the points; pow accepts that because the
        // exponent is a whole number.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back(center + Vector2{x, y} * (size / 34));
    }
    return Shape::Polygon(points);
}

// A round face; `features` draws the eyes and the mouth.
Drawing Face(Color skin, std::function<void(Painter&)> features) {
    // The drawing owns its colour and features, as it is run after Face has returned.
    return [skin, features = std::move(features)](Painter& p) {
        // The larger dark disc stays visible as an outline 3 pixels wide.
        p.Fill(Shape::Circle(p.Center(), 44), Ink);
        p.Fill(Shape::Circle(p.Center(), 41), skin);
        features(p);
    };
}

void Eyes(Painter& p, bool wink = false) {
    p.Fill(Shape::Ellipse({34, 58}, {5, 8}), Ink);
    if (wink)
        p.Fill(Shape::Line({{56, 58}, {68, 58}}, 4), Ink);
    else
        p.Fill(Shape::Ellipse({62, 58}, {5, 8}), Ink);
}

void Smile(Painter& p) {
    p.Fill(Shape::Line({{28, 38}, {38, 28}, {58, 28}, {68, 38}}, 5), Ink);
}

std::vector<std::pair<std::string, Drawing>> SmilesBasic() {
    return {
        {"smile_happy", Face(Yellow, [](Painter& p) { Eyes(p); Smile(p); })},
        {"smile_wink", Face(Yellow, [](Painter& p) { Eyes(p, true); Smile(p); })},
        {"smile_sad", Face(Yellow, [](Painter& p) {
             Eyes(p);
             // The reverse of Smile: the ends are at y 26, below the middle at 34, so the corners
             // droop.
             p.Fill(Shape::Line({{30, 26}, {40, 34}, {56, 34}, {66, 26}}, 5), Ink);
         })},
        {"smile_cool", Face(Yellow, [](Painter& p) {
             p.Fill(Shape::Box({22, 50, 52, 14}, 5), Ink);
             Smile(p);
         })},
    };
}

std::vector<std::pair<std::string, Drawing>> SmilesMore() {
    return {
        {"smile_love", Face(Color::FromRgb(0xF9A8C8), [](Painter& p) {
             p.Fill(Heart({34, 58}, 16), Red);
             p.Fill(Heart({62, 58}, 16), Red);
             Smile(p);
         })},
        {"smile_surprised", Face(Yellow, [](Painter& p) {
             Eyes(p);
             p.Fill(Shape::Ring({48, 30}, 9, 4), Ink);
         })},
        {"smile_angry", Face(Color::FromRgb(0xF08A4B), [](Painter& p) {
             Eyes(p);
             // The inner ends of the brows, at y 64, are lower than the outer ones at 70, which
             // makes the frown.
             p.Fill(Shape::Line({{26, 70}, {42, 64}}, 4), Ink);
             p.Fill(Shape::Line({{54, 64}, {70, 70}}, 4), Ink);
             p.Fill(Shape::Line({{32, 28}, {64, 28}}, 5), Ink);
         })},
    };
}

std::vector<std::pair<std::string, Drawing>> GiftsBasic() {
    return {
        {"gift_box", [](Painter& p) {
             p.Fill(Shape::Box({14, 10, 68, 56}, 6), Color::FromRgb(0x3D7DD8));
             p.Fill(Shape::Box({42, 10, 12, 56}), Color::FromRgb(0xF2D14B));
             p.Fill(Shape::Box({10, 60, 76, 16}, 4), Color::FromRgb(0x2F62AD));
             p.Fill(Shape::Ellipse({36, 82}, {12, 8}) + Shape::Ellipse({60, 82}, {12, 8}), Color::FromRgb(0xF2D14B));
         }},
        {"gift_star", [](Painter& p) { p.Fill(Shape::Star(p.Center(), 44, 19), Color::FromRgb(0xF2B705)); }},
        {"gift_heart", [](Painter& p) { p.Fill(Heart(p.Center(), 80), Red); }},
        {"gift_flower", [](Painter& p) {
             p.Fill(Shape::Line({{48, 8}, {48, 48}}, 6), Color::FromRgb(0x3E8E41));
             for (int i = 0; i < 6; ++i) {
                 // Steps of 60 degrees: the first petal is centred at {68, 60}. Petals of radius
                 // 13 on a ring of radius 20 come within 7 of the middle, and the disc of radius
                 // 11 drawn last covers the gap.
                 const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 6;
                 p.Fill(Shape::Circle({48 + 20 * std::cos(a), 60 + 20 * std::sin(a)}, 13), Color::FromRgb(0xE86FA5));
             }
             p.Fill(Shape::Circle({48, 60}, 11), Color::FromRgb(0xF7C948));
         }},
        {"gift_cup", [](Painter& p) {
             const Color gold = Color::FromRgb(0xE0A526);
             p.Fill(Shape::Polygon({{22, 86}, {74, 86}, {64, 46}, {32, 46}}), gold);
             p.Fill(Shape::Box({44, 22, 8, 26}), gold);
             p.Fill(Shape::Box({28, 10, 40, 12}, 3), gold);
             p.Fill(Shape::Ring({20, 72}, 10, 4) + Shape::Ring({76, 72}, 10, 4), gold);
         }},
    };
}

std::string MakeBundle(const std::vector<std::pair<std::string, Drawing>>& pictures) {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& [name, draw] : pictures) {
        Painter painter({Side, Side});
        draw(painter);
        files.emplace_back("atlas/" + name + ".png", EncodePng(painter.ToTexture(name)));
    }
    // The string holds raw archive bytes, zero bytes included, so its size counts and not a
    // terminating zero.
    return ToText(WriteUstar(files).value());
}

} // namespace

DemoPacks::DemoPacks() {
    _packs.push_back({"1", "smiles_basic", "smiles", 1, MakeBundle(SmilesBasic())});
    _packs.push_back({"2", "smiles_more", "smiles", 2, MakeBundle(SmilesMore())});
    _packs.push_back({"3", "gifts_basic", "virtual_gifts", 1, MakeBundle(GiftsBasic())});
}

Json DemoPacks::List() const {
    Json data = Json::array();
    for (const Pack& pack : _packs) {
        // Taken from the stored bundle on each call, so the checksum matches the bytes that Bundle
        // returns.
        const std::uint32_t crc = Crc32(ToBytes(pack.Bundle));
        // Rounds up: 1024 bytes make 1 kilobyte, 1025 make 2.
        const std::size_t kilobytes = (pack.Bundle.size() + 1023) / 1024;
        data.push_back({{"id", pack.Id},
                        {"codename", pack.Codename},
                        {"icon", pack.Codename},
                        {"priority", pack.Priority},
                        {"type", pack.Type},
                        {"hidden", false},
                        {"deleted", false},
                        {"platforms",
                         Json::array({{{"name", "Android"},
                                       {"version", Version},
                                       {"uri", std::string(BundlePrefix) + pack.Codename + std::string(BundleSuffix)},
                                       {"crc", std::to_string(crc)},
                                       {"size", std::to_string(kilobytes)}}})}});
    }
    return Json{{"data", data}};
}

// Needs the exact codename, without the prefix and suffix of the address. The pointer is into this
// object and is good only while it lives.
const std::string* DemoPacks::Bundle(std::string_view codename) const {
    for (const Pack& pack : _packs)
        if (pack.Codename == codename)
            return &pack.Bundle;
    return nullptr;
}

} // namespace qv::server
