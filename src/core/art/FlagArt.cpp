#include "core/art/Artists.h"
#include "core/art/Palette.h"

#include <sstream>

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 FlagSize{60, 40};

// ISO 3166-1. A country without a design below shows its code.
constexpr const char* Countries =
    "ABW AFG AGO AIA ALA ALB AND ARE ARG ARM ASM ATA ATF ATG AUS AUT AZE BDI BEL BEN BES BFA BGD BGR BHR BHS BIH BLM "
    "BLR BLZ BMU BOL BRA BRB BRN BTN BVT BWA CAF CAN CCK CHE CHL CHN CIV CMR COD COG COK COL COM CPV CRI CUB CUW CXR "
    "CYM CYP CZE DEU DJI DMA DNK DOM DZA ECU EGY ERI ESH ESP EST ETH FIN FJI FLK FRA FRO FSM GAB GBR GEO GGY GHA GIB "
    "GIN GLP GMB GNB GNQ GRC GRD GRL GTM GUF GUM GUY HKG HMD HND HRV HTI HUN IDN IMN IND IOT IRL IRN IRQ ISL ISR ITA "
    "JAM JEY JOR JPN KAZ KEN KGZ KHM KIR KNA KOR KWT LAO LBN LBR LBY LCA LIE LKA LSO LTU LUX LVA MAC MAF MAR MCO MDA "
    "MDG MDV MEX MHL MKD MLI MLT MMR MNE MNG MNP MOZ MRT MSR MTQ MUS MWI MYS MYT NAM NCL NER NFK NGA NIC NIU NLD NOR "
    "NPL NRU NZL OMN PAK PAN PCN PER PHL PLW PNG POL PRI PRK PRT PRY PSE PYF QAT REU ROU RUS RWA SAU SDN SEN SGP SGS "
    "SHN SJM SLB SLE SLV SMR SOM SPM SRB SSD STP SUR SVK SVN SWE SWZ SXM SYC SYR TCA TCD TGO THA TJK TKL TKM TLS TON "
    "TTO TUN TUR TUV TWN TZA UGA UKR UMI URY USA UZB VAT VCT VEN VGB VIR VNM VUT WLF WSM YEM ZAF ZMB ZWE";

constexpr std::uint32_t White = 0xffffff;
constexpr std::uint32_t Black = 0x1a1a1a;
constexpr std::uint32_t Scarlet = 0xd52b1e;
constexpr std::uint32_t Blue = 0x0b47a8;
constexpr std::uint32_t Sky = 0x1aa7d8;
constexpr std::uint32_t Green = 0x12934c;
constexpr std::uint32_t Yellow = 0xffd21f;
constexpr std::uint32_t Orange = 0xf59a23;

enum class Stripes { Across, Down };

struct Design {
    const char* Country;
    Stripes Direction;
    std::vector<std::uint32_t> Colors; // From the top, or from the left.
    Shape Emblem;
    std::uint32_t EmblemColor = White;
};

Shape Cross(Vector2 center, float reach, float width) {
    return Shape::Box({center.x - reach, center.y - width / 2, 2 * reach, width}) +
           Shape::Box({center.x - width / 2, center.y - reach, width, 2 * reach});
}

std::vector<Design> Designs() {
    using enum Stripes;
    const Vector2 center = FlagSize / 2;
    const Shape nordic = Cross({22, 20}, 60, 8);
    Shape fiveCrosses = Cross(center, 60, 8);
    for (const Vector2 corner : {Vector2{13, 8.5f}, {47, 8.5f}, {13, 31.5f}, {47, 31.5f}})
        fiveCrosses = fiveCrosses + Cross(corner, 4.5f, 3);
    return {
        {"ARM", Across, {Scarlet, Blue, Orange}},
        {"AUT", Across, {Scarlet, White, Scarlet}},
        {"AZE", Across, {Sky, Scarlet, Green}, Shape::Star(center, 6, 3, 8)},
        {"BEL", Down, {Black, Yellow, Scarlet}},
        {"BGR", Across, {White, Green, Scarlet}},
        {"BLR", Across, {Scarlet, Scarlet, Green}, Shape::Box({0, 0, 8, 40})},
        {"CHE", Across, {Scarlet}, Cross(center, 12, 7)},
        {"CZE", Across, {White, Scarlet}, Shape::Polygon({{0, 0}, center, {0, 40}}), Blue},
        {"DEU", Across, {Black, Scarlet, Yellow}},
        {"DNK", Across, {Scarlet}, nordic},
        {"ESP", Across, {Scarlet, Yellow, Yellow, Scarlet}},
        {"EST", Across, {0x0072ce, Black, White}},
        {"FIN", Across, {White}, nordic, Blue},
        {"FRA", Down, {Blue, White, Scarlet}},
        {"GEO", Across, {White}, fiveCrosses, Scarlet},
        {"HUN", Across, {Scarlet, White, Green}},
        {"IRL", Down, {Green, White, Orange}},
        {"ITA", Down, {Green, White, Scarlet}},
        {"JPN", Across, {White}, Shape::Circle(center, 12), Scarlet},
        {"KAZ", Across, {Sky}, Shape::Star(center, 13, 9, 16), Yellow},
        {"KGZ", Across, {Scarlet}, Shape::Star(center, 13, 9, 16), Yellow},
        {"LTU", Across, {Yellow, Green, Scarlet}},
        {"LVA", Across, {0x9e3039, 0x9e3039, White, 0x9e3039, 0x9e3039}},
        {"NLD", Across, {Scarlet, White, Blue}},
        {"POL", Across, {White, Scarlet}},
        {"ROU", Down, {Blue, Yellow, Scarlet}},
        {"RUS", Across, {White, Blue, Scarlet}},
        {"SWE", Across, {Blue}, nordic, Yellow},
        {"UKR", Across, {Blue, Yellow}},
    };
}

Drawing Flag(std::function<void(Painter&)> drawCloth) {
    return {FlagSize, [drawCloth](Painter& painter) {
                const Rect cloth = painter.Bounds().Inset(1);
                painter.Inside(Shape::Box(cloth, 5), [&] { drawCloth(painter); });
                painter.Fill(Shape::Frame(cloth, 5, 1), Ink.WithAlpha(0.25f));
            }};
}

void DrawDesign(Painter& painter, const Design& design) {
    const float count = design.Colors.size();
    for (std::size_t i = 0; i < design.Colors.size(); ++i) { // Each stripe covers all that follow, so no seam shows.
        Rect rest = painter.Bounds();
        if (design.Direction == Stripes::Across)
            rest.height *= 1 - i / count;
        else
            rest.x = rest.width * i / count;
        painter.Fill(Shape::Box(rest), Color::FromRgb(design.Colors[i]));
    }
    painter.Fill(design.Emblem, Color::FromRgb(design.EmblemColor));
}

} // namespace

void AddFlags(SpriteAtlas& atlas) {
    std::istringstream codes(Countries);
    for (std::string code; codes >> code;) {
        atlas.Add(code, Flag([code](Painter& painter) {
                      painter.Fill(Shape::Box(painter.Bounds()), ColorOfName(code));
                      painter.Write(code, painter.Center(), {.Size = 21, .MaxWidth = 50});
                  }));
    }
    for (const Design& design : Designs())
        atlas.Add(design.Country, Flag([design](Painter& painter) { DrawDesign(painter, design); }));
}

} // namespace qv::art
