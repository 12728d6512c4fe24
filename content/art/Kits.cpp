/*
 * Paints player kit textures from a fixed table of colours and finds kits by name. The public
 * functions all go through that one constexpr table: findKit() turns a name into a row, makeKit()
 * paints the row onto a Canvas, and kitNames() walks the table to list what findKit() accepts.
 * Painting runs from the shirt down to the socks with each trim laid over the area it borders, so
 * the order of the fill calls decides what stays visible. Nothing is cached, so a repeated call
 * paints the kit again.
 */
#include "content/art/Kits.h"

#include <array>

#include "content/art/Canvas.h"
#include "content/art/Shape.h"

namespace vx::art {
namespace {

// Selects the branch in paintShirt(). A value added here needs a case there, otherwise the shirt
// keeps its plain colour.
enum class Pattern { Plain, Stripes, Checks, Band };

struct Kit {
    // Compared letter for letter with the requested name, so it must not be null and case matters:
    // "Brazil" finds a row, "brazil" does not. The size given for the table must match its rows,
    // since a left-over entry would have a null name here.
    const char* name;
    const char* alias;  // the same kit under a second name, or nullptr
    Rgba shirt;
    Pattern pattern;
    // Not read for Pattern::Plain, so those rows can hold kNoPattern.
    Rgba patternColour;
    Rgba trim;  // collar, side seams, shorts hem, sock tops
    Rgba shorts;
    Rgba socks;
};

constexpr Rgba kWhite{245, 245, 245};
constexpr Rgba kBlack{25, 25, 25};
constexpr Rgba kRed{205, 20, 35};
constexpr Rgba kDarkRed{150, 20, 40};
constexpr Rgba kNavy{20, 32, 85};
constexpr Rgba kBlue{10, 65, 165};
constexpr Rgba kAzure{0, 105, 195};
constexpr Rgba kSky{115, 180, 230};
constexpr Rgba kGreen{0, 135, 65};
constexpr Rgba kDarkGreen{0, 95, 50};
constexpr Rgba kYellow{255, 215, 0};
constexpr Rgba kGold{240, 180, 25};
constexpr Rgba kOrange{245, 120, 20};

constexpr Pattern kPlain = Pattern::Plain;
constexpr Rgba kNoPattern{};  // pattern colour of a plain shirt

// Home colours: the 24 tournament teams first (kit names of the team table), then the kit
// countries that have no tournament team.
constexpr std::array<Kit, 46> kKits = {{
    {"albania", nullptr, kRed, kPlain, kNoPattern, kBlack, kRed, kRed},
    {"austria", nullptr, kRed, kPlain, kNoPattern, kWhite, kWhite, kRed},
    {"belgia", "Belgium", kRed, kPlain, kNoPattern, kGold, kRed, kRed},
    {"chorwacja", "Croatia", kWhite, Pattern::Checks, kRed, kBlue, kWhite, kBlue},
    {"czechy", nullptr, kRed, kPlain, kNoPattern, kWhite, kBlue, kRed},
    {"anglia", "England", kWhite, kPlain, kNoPattern, kNavy, kNavy, kWhite},
    {"francja", "France", {20, 40, 115}, kPlain, kNoPattern, kRed, kWhite, kRed},
    {"niemcy", "Germany", kWhite, kPlain, kNoPattern, kBlack, kBlack, kWhite},
    {"wegry", nullptr, kRed, kPlain, kNoPattern, kWhite, kWhite, kGreen},
    {"islandia", nullptr, kBlue, kPlain, kNoPattern, kRed, kBlue, kBlue},
    {"wlochy", "Italy", kAzure, kPlain, kNoPattern, kGold, kWhite, kAzure},
    {"irlandia_polnocna", nullptr, kDarkGreen, kPlain, kNoPattern, kWhite, kWhite, kDarkGreen},
    {"polska", nullptr, kWhite, kPlain, kNoPattern, kRed, kRed, kWhite},
    {"portugalia", "Portugal", kDarkRed, kPlain, kNoPattern, kGreen, kGreen, kDarkRed},
    {"irlandia", nullptr, kGreen, kPlain, kNoPattern, kOrange, kWhite, kGreen},
    {"rumunia", nullptr, kYellow, kPlain, kNoPattern, kBlue, kBlue, kRed},
    {"rosja", "Russia", kWhite, kPlain, kNoPattern, kRed, kBlue, kRed},
    {"slowacja", nullptr, kWhite, kPlain, kNoPattern, kBlue, kBlue, kWhite},
    {"hiszpania", "Spain", kRed, kPlain, kNoPattern, kYellow, kNavy, kNavy},
    {"szwecja", nullptr, kYellow, kPlain, kNoPattern, kBlue, kBlue, kYellow},
    {"szwajcaria", "Switzerland", kRed, kPlain, kNoPattern, kWhite, kRed, kRed},
    {"turcja", nullptr, kRed, Pattern::Band, kWhite, kWhite, kWhite, kRed},
    {"ukraina", nullptr, kYellow, kPlain, kNoPattern, kBlue, kYellow, kYellow},
    {"walia", nullptr, kRed, kPlain, kNoPattern, kGreen, kWhite, kRed},
    {"Brazil", nullptr, kYellow, kPlain, kNoPattern, kGreen, kBlue, kWhite},
    {"Mexico", nullptr, kGreen, kPlain, kNoPattern, kRed, kWhite, kRed},
    {"Cameroon", nullptr, kGreen, kPlain, kNoPattern, kYellow, kRed, kYellow},
    {"Netherlands", nullptr, kOrange, kPlain, kNoPattern, kBlack, kWhite, kOrange},
    {"Chile", nullptr, kRed, kPlain, kNoPattern, kWhite, kBlue, kWhite},
    {"Australia", nullptr, kGold, kPlain, kNoPattern, kDarkGreen, kDarkGreen, kGold},
    {"Colombia", nullptr, kYellow, kPlain, kNoPattern, kBlue, kBlue, kRed},
    {"Greece", nullptr, kWhite, Pattern::Band, kAzure, kAzure, kWhite, kWhite},
    {"CoteDivoire", nullptr, kOrange, kPlain, kNoPattern, kGreen, kWhite, kGreen},
    {"Japan", nullptr, kNavy, kPlain, kNoPattern, kRed, kWhite, kNavy},
    {"Uruguay", nullptr, kSky, kPlain, kNoPattern, kBlack, kBlack, kBlack},
    {"CostaRica", nullptr, kRed, kPlain, kNoPattern, kWhite, kBlue, kWhite},
    {"Ecuador", nullptr, kYellow, kPlain, kNoPattern, kBlue, kBlue, kRed},
    {"Honduras", nullptr, kWhite, kPlain, kNoPattern, kAzure, kWhite, kWhite},
    {"Argentina", nullptr, kWhite, Pattern::Stripes, kSky, kBlack, kBlack, kWhite},
    {"BosniaAndHerzegovina", nullptr, kBlue, kPlain, kNoPattern, kYellow, kBlue, kBlue},
    {"Iran", nullptr, kWhite, kPlain, kNoPattern, kGreen, kWhite, kWhite},
    {"Nigeria", nullptr, kGreen, kPlain, kNoPattern, kWhite, kWhite, kGreen},
    {"Ghana", nullptr, kWhite, kPlain, kNoPattern, kGold, kWhite, kWhite},
    {"USA", nullptr, kWhite, kPlain, kNoPattern, kNavy, kNavy, kWhite},
    {"Algeria", nullptr, kWhite, kPlain, kNoPattern, kGreen, kGreen, kWhite},
    {"Korea", nullptr, kRed, kPlain, kNoPattern, kBlue, kBlue, kRed},
}};

// Tries the rows from top to bottom and returns the first whose name or alias matches, so a
// duplicate further down would not be reached. The pointer refers to the static table and stays
// valid for the whole run; nullptr means there is no such kit.
const Kit* findKit(const std::string& name) {
    for (const Kit& kit : kKits) {
        if (name == kit.name || (kit.alias != nullptr && name == kit.alias)) return &kit;
    }
    return nullptr;
}

// Works in layers: main colour, pattern, then trim, so collar and seams stay unbroken across
// stripes or checks. The fixed coordinates below assume a shirt 128 px wide and 64 px high and
// have to change together with kKitSize and kKitShirtRows.
void paintShirt(Canvas& c, const Kit& kit) {
    constexpr float w = kKitSize, h = kKitShirtRows;
    c.fill(Shape::rect(0, 0, w, h), kit.shirt);
    switch (kit.pattern) {
        case Pattern::Plain:
            break;
        case Pattern::Stripes:  // eight vertical stripes, 16 px each
            // Only the odd stripes are painted, at x 16-32, 48-64, 80-96 and 112-128; the even
            // ones keep the shirt colour.
            for (int i = 1; i < 8; i += 2) c.fill(Shape::rect(i * 16.0f, 0, (i + 1) * 16.0f, h), kit.patternColour);
            break;
        case Pattern::Checks:  // 16 px squares
            for (int row = 0; row < 4; ++row) {
                // Starting at row % 2 shifts every other row by one square: row 0 fills columns 0,
                // 2, 4 and 6, row 1 fills 1, 3, 5 and 7.
                for (int col = row % 2; col < 8; col += 2) {
                    c.fill(Shape::rect(col * 16.0f, row * 16.0f, (col + 1) * 16.0f, (row + 1) * 16.0f),
                           kit.patternColour);
                }
            }
            break;
        case Pattern::Band:  // chest band
            // Starts at y 18, level with the tip of the collar, so the two touch without
            // overlapping.
            c.fill(Shape::rect(0, 18, w, 30), kit.patternColour);
            break;
    }
    // V-neck collar at the top centre and seams down both sides.
    c.fill(Shape::polygon({{48, 0}, {64, 18}, {80, 0}, {74, 0}, {64, 11}, {54, 0}}), kit.trim);
    c.fill(Shape::rect(0, 0, 4, h), kit.trim);
    c.fill(Shape::rect(w - 4, 0, w, h), kit.trim);
}

}  // namespace

Image makeKit(const std::string& kitName) {
    const Kit* kit = findKit(kitName);
    if (kit == nullptr) return {};
    constexpr float w = kKitSize;
    constexpr float shortsTop = kKitShirtRows, socksTop = kKitShirtRows + kKitShortsRows;
    // The drawing area has the same size as the texture, so the coordinates below are texture
    // pixels.
    Canvas c(kKitSize, kKitSize, w, w, 2);
    paintShirt(c, *kit);
    c.fill(Shape::rect(0, shortsTop, w, socksTop), kit->shorts);
    // Covers y 92 to 96, inside the shorts area, so it has to follow the shorts fill.
    c.fill(Shape::rect(0, socksTop - 4, w, socksTop), kit->trim);  // shorts hem
    c.fill(Shape::rect(0, socksTop, w, w), kit->socks);
    // Covers y 100 to 105, which leaves four rows of sock colour showing above it.
    c.fill(Shape::rect(0, socksTop + 4, w, socksTop + 9), kit->trim);  // sock turnover stripe
    return c.resolve();
}

bool hasKit(const std::string& kitName) { return findKit(kitName) != nullptr; }

// A kit with an alias gives two entries, its name first: the 46 rows and their 10 aliases come out
// as 56 names.
std::vector<std::string> kitNames() {
    std::vector<std::string> names;
    for (const Kit& kit : kKits) {
        names.emplace_back(kit.name);
        if (kit.alias != nullptr) names.emplace_back(kit.alias);
    }
    return names;
}

}  // namespace vx::art
