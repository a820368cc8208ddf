/*
 * Renders models to portraits and lays pictures out on labelled sheets. `writeGallery` shoots each
 * model with a Studio, and `writeSheet` loads finished files instead; both gather cells that
 * `sheetOf` composes into one bitmap. Given names, the gallery first makes a sheet of views, with
 * one row for each model.
 */
#include "render/Gallery.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/Content.h"
#include "render/model/ModelLibrary.h"
#include "render/model/Studio.h"
#include "scene/Context.h"
#include "ui/text/Fonts.h"
#include "ui/text/Utf8.h"

namespace tessaroon {
namespace {

constexpr int portraitSize = 384;
constexpr int cellSize = portraitSize / 2;
constexpr int labelHeight = 26;
constexpr int sheetHeight = 240;  ///< About how high a screenshot stands on a contact sheet.
constexpr float letterSize = 17;
constexpr int gap = 6;
constexpr Color paper{0.93F, 0.95F, 0.98F};
constexpr Color card{0.78F, 0.86F, 0.93F};

struct Cell {
    Bitmap picture;
    std::string label;
};

// The label's colour stays zero and only its opacity is set, which in premultiplied form is black
// lettering.
Bitmap lettered(const std::string& text, Fonts& fonts) {
    const Mask mask = fonts.draw(decodeUtf8(text), letterSize, 0);
    Bitmap label({mask.width, mask.height});
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) label.at(x, y).a = mask.at(x, y);
    }
    return label;
}

/// Lays the pictures out in rows, each above its label, in cells as large as the largest.
Bitmap sheetOf(const std::vector<Cell>& cells, int columns) {
    // Sheets need at least one column, since the cells are divided by it; the writers see to that.
    // Rows are rounded up: 7 cells in 3 columns take 3 rows.
    glm::ivec2 cell{0};
    for (const Cell& each : cells) cell = glm::max(cell, each.picture.size());
    const glm::ivec2 pitch = cell + glm::ivec2(gap, labelHeight + gap);
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // The added gap closes the right and bottom edges, as each pitch holds only one gap.
    Bitmap sheet(pitch * glm::ivec2(columns, rows) + gap, paper);
    Fonts fonts;
    for (int i = 0; i < std::ssize(cells); ++i) {
        const glm::ivec2 corner = pitch * glm::ivec2(i % columns, i / columns) + gap;
        const Bitmap label = lettered(cells[i].label, fonts);
        // The card goes first, since what is laid later covers it.
        sheet.lay(Bitmap(pitch - gap, card), corner);
        sheet.lay(cells[i].picture, corner);
        // Centres the label in the strip under the cell: with a cell 192 high its middle lies at
        // (384 + 26) / 2 = 205, which is 13 into the strip.
        sheet.lay(label,
                  corner + (glm::ivec2(cell.x, 2 * cell.y + labelHeight) - label.size()) / 2);
    }
    return sheet;
}

Bitmap viewsOf(const std::vector<std::string>& names, Context& context) {
    Studio studio(context);
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        const ModelMesh& mesh = context.service<ModelLibrary>().meshed(name).mesh;
        const Vec3 size = mesh.restBounds.size();
        const std::pair<Studio::Shot, std::string> views[] = {
            {Studio::icon, name},
            {{0, 0}, fmt::format("{:.1f} wide, {:.1f} high", size.x, size.y)},
            {{90, 0}, fmt::format("{:.1f} long", size.z)},
            {{150, 25}, fmt::format("{} triangles", mesh.indices.size() / 3)},
            {Studio::face, "face"}};
        for (const auto& [shot, label] : views) {
            cells.push_back({studio.shoot(name, shot, cellSize), label});
        }
    }
    // Every name has the same number of views, so this quotient puts each model in a row of its
    // own. It needs at least one name.
    return sheetOf(cells, static_cast<int>(cells.size() / names.size()));
}

}  // namespace

void writeGallery(Context& context, const std::string& folder, std::vector<std::string> names) {
    std::filesystem::create_directories(folder);
    if (names.empty()) {
        names = context.content().names("models");
    } else {
        viewsOf(names, context).save(folder + "/views.png");
    }
    Studio studio(context);
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        const Bitmap portrait = studio.shoot(name, Studio::icon, portraitSize);
        portrait.save(fmt::format("{}/{}.png", folder, name));
        cells.push_back({portrait.shrunk(portraitSize / cellSize), name});
    }
    // Makes the sheet wider than high in cells: 24 models give 6 columns and 4 rows.
    const int columns =
        static_cast<int>(std::ceil(std::sqrt(1.5 * static_cast<double>(cells.size()))));
    sheetOf(cells, std::max(columns, 1)).save(folder + "/sheet.png");
}

void writeSheet(const std::string& path, const std::vector<std::string>& pictures, int columns) {
    std::vector<Cell> cells;
    for (const std::string& file : pictures) {
        const Bitmap picture = Bitmap::load(file);
        // Rounds to the nearest whole factor: 1080 rows give 1200 / 240 = 5, so 216 remain.
        // Pictures under 120 rows would give 0 and are kept at full size.
        const int factor = std::max(1, (picture.size().y + sheetHeight / 2) / sheetHeight);
        cells.push_back({picture.shrunk(factor), std::filesystem::path(file).stem().string()});
    }
    sheetOf(cells, std::max(columns, 1)).save(path);
}

}  // namespace tessaroon
