/*
 * Gathers pictures of subjects, sprites and scenes as cells, then joins them into one checkered
 * image. The adding methods append to mCells, mostly after asking Wants, and Compose and
 * PrintIndex read the list once it is filled. Both take their layout from Columns, so the printed
 * rows and columns match the image. Unless Options.Columns is set, that layout needs at least one
 * cell.
 */
#include "tools/sheet/Sheet.h"

#include <fmt/core.h>

#include "content/kit/Models.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Atlas.h"

namespace fw {
namespace {

constexpr std::array kBackgrounds{Color::Hex(0xB5DFA0), Color::Hex(0xABD898)};
constexpr float kFramesPerSecond = 60;

}  // namespace

// The map is built on first use, so file-scope NamedSheet objects can register during static
// initialization, in whatever order their sources start. A repeated name replaces the earlier
// recipe.
std::map<std::string, NamedSheet::Recipe>& NamedSheet::All() {
    static std::map<std::string, Recipe> all;
    return all;
}

bool Sheet::Wants(const std::string& name) const {
    return Options.Only.empty() ||
           std::ranges::any_of(Options.Only, [&](const auto& part) { return name.find(part) != name.npos; });
}

void Sheet::Add(const std::string& name, const kit::SubjectRecipe& build) {
    if (!Wants(name)) return;
    SceneNode* subject = SceneNode::Create("Subject");
    build(*subject);
    mEngine.Step();
    const Vector3 size = kit::BoundsOf(*subject).Size();
    // The caption goes to the cell at this index, so the options must yield at least one cell: a
    // yaw and, with a clip, a frame.
    const std::size_t first = mCells.size();
    for (const float yaw : Options.Yaws) {
        const kit::PortraitView view{.Yaw = yaw, .Pitch = Options.Pitch};
        if (Options.Clip.empty()) {
            mCells.push_back({kit::Portrait(*subject, Options.CellSize, Options.CellSize, view)});
        } else {
            AddStrip(*subject, view);
        }
    }
    // The unit that Columns keeps on one row. Three yaws without a clip give 3; a clip of 8 frames
    // gives 8 for any number of yaws, as each yaw adds its own strip.
    mCellsPerSubject = Options.Clip.empty() ? static_cast<int>(Options.Yaws.size()) : Options.Frames;
    mCells[first].Caption = fmt::format("{}  {} triangles  {:.2f} x {:.2f} x {:.2f}", name,
                                        kit::TrianglesOf(*subject), size.x, size.y, size.z);
    subject->DestroyNow();
}

void Sheet::AddStrip(SceneNode& subject, kit::PortraitView view) {
    std::vector<ClipPlayer*> players = subject.GetAllInChildren<ClipPlayer>();
    std::erase_if(players, [&](const ClipPlayer* player) { return !player->HasClip(Options.Clip); });
    if (players.empty()) fmt::print(stderr, "No clip named {}\n", Options.Clip);
    const auto pose = [&](int frame) {
        for (ClipPlayer* player : players) {
            const ClipState* state = player->State(Options.Clip);
            // Frames divide the clip evenly and leave out its end, which in a loop would repeat
            // the start: 8 frames of a 2 second clip fall at 0, 0.25 and so on to 1.75.
            if (state) player->Sample(Options.Clip, state->Length() * frame / Options.Frames);
        }
    };
    // One framing for the whole strip, or the motion would not show.
    view.Focus = Bounds();
    view.Margin = 0;
    for (int frame = 0; frame < Options.Frames; ++frame) {
        pose(frame);
        view.Focus->Include(kit::BoundsOf(subject));
    }
    for (int frame = 0; frame < Options.Frames; ++frame) {
        pose(frame);
        mCells.push_back({kit::Portrait(subject, Options.CellSize, Options.CellSize, view)});
    }
}

void Sheet::AddTemplate(const std::string& path) {
    Add(path, [&](SceneNode& parent) { Resources::Instantiate(path, &parent); });
}

void Sheet::AddShape(const std::string& name, const kit::Shape& shape) {
    Add(name, [&](SceneNode& parent) { kit::AddShape(&parent, name, shape); });
}

void Sheet::AddSprite(const std::string& name) {
    const AtlasSprite* sprite = Atlas::Default()->Find(name);
    // The lookup precedes the filter, so a missing sprite is reported even when Only would skip
    // it.
    if (!sprite) return Resources::ReportMissing(name);
    if (!Wants(name)) return;
    // Scales the longer side to the cell and keeps the proportions: 64 x 32 in a cell of 256
    // becomes 256 x 128.
    const glm::ivec2 pixels(sprite->Size * (Options.CellSize / std::max(sprite->Size.x, sprite->Size.y)));
    AddPicture(name, sprite->Paint(pixels.x, pixels.y));
}

void Sheet::AddView(const std::string& name, const std::function<void()>& recipe, float seconds) {
    if (!Wants(name)) return;
    Scenes::Register("SheetView", recipe);
    Scenes::Load("SheetView");
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    // The flag is true only for the last step, whose counts and pixels are read below.
    for (int frame = 1; frame <= frames; ++frame) mEngine.Step(frame == frames);
    const Graphics::FrameCounts counts = Graphics::LastFrameCounts();
    AddPicture(fmt::format("{}  {} triangles  {} draws", name, counts.Triangles, counts.Draws),
               Graphics::ReadFrame());
}

void Sheet::AddPicture(const std::string& name, Image picture) {
    mCells.push_back({std::move(picture), name});
}

int Sheet::Columns() const {
    if (Options.Columns > 0) return Options.Columns;
    const Image& first = mCells.front().Picture;
    // Solves columns * width = 4/3 * rows * height, taking the first picture's size for all.
    // Twelve square cells give sqrt(16) = 4 columns and 3 rows. The next line rounds this to whole
    // subjects, at least one: with 3 cells each, 4 / 3 rounds to 1, so 3 columns.
    const double columns = std::sqrt(mCells.size() * 4.0 / 3 * first.Height() / first.Width());
    return std::max(static_cast<int>(std::lround(columns / mCellsPerSubject)), 1) * mCellsPerSubject;
}

void Sheet::PrintIndex() const {
    for (std::size_t i = 0; i < mCells.size(); ++i) {
        if (!mCells[i].Caption.empty())
            fmt::print("{},{}  {}\n", i / Columns() + 1, i % Columns() + 1, mCells[i].Caption);
    }
}

Image Sheet::Compose() const {
    glm::ivec2 cell(0);
    for (const Cell& each : mCells) cell = glm::max(cell, {each.Picture.Width(), each.Picture.Height()});
    const int count = static_cast<int>(mCells.size());
    const int columns = Columns();
    // Rounds up, so 13 cells in 4 columns take 4 rows.
    const int rows = (count + columns - 1) / columns;
    Image sheet(columns * cell.x, rows * cell.y, kBackgrounds[0]);
    for (int i = 0; i < count; ++i) {
        const Image& picture = mCells[i].Picture;
        const Color& background = kBackgrounds[(i / columns + i % columns) % 2];
        const glm::ivec2 inset = (cell - glm::ivec2(picture.Width(), picture.Height())) / 2;
        Image tile(cell.x, cell.y, background);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color pixel = picture.Pixel(x, y);
                // Alpha serves only as the blending weight; the pixel itself is made opaque first,
                // so transparency doesn't carry over into the tile.
                tile.SetPixel(inset.x + x, inset.y + y, Mix(background, pixel.WithAlpha(1), pixel.a));
            }
        }
        // Rows are flipped: of 3 rows, the first goes to y = 2 * cell.y and the last to 0.
        sheet.Paste(tile, i % columns * cell.x, (rows - 1 - i / columns) * cell.y);
    }
    return sheet;
}

}  // namespace fw
