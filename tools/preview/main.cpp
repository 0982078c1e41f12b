// Renders templates, models and views to a PNG: one as a picture, several as a contact sheet.

#include <CLI/CLI.hpp>

#include "components.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen.h"
#include "engine/scene/resources.h"
#include "stage.h"

namespace preview {
namespace {

// The size of each picture on a sheet when nothing else settles it. A sheet 1920 wide then has six
// in a row.
constexpr Vec2i kSheetCell{320};
constexpr int kSheetWidth = 1920;

/// A folder stands for its templates, or for its models when it has no templates.
std::vector<std::string> Expand(const std::vector<std::string>& arguments) {
    // Serves the lookup only and is gone before the first Stage makes an engine of its own.
    const Engine engine({});
    std::vector<std::string> paths;
    for (const std::string& argument : arguments) {
        std::vector<std::string> found;
        // A path that is itself a template or a model is not searched as a folder. Models are
        // listed only if the search for templates found nothing.
        if (!Resources::Exists(argument, "json") && !Resources::Exists(argument, "glb"))
            for (const std::string_view extension : {"json", "glb"})
                if (found.empty()) found = Resources::List(argument, extension);
        // An argument that matches nothing stays in the list, so it is tried later under its own
        // name and not silently dropped.
        if (found.empty()) found = {argument};
        paths.insert(paths.end(), found.begin(), found.end());
    }
    return paths;
}

// Each cell is as wide as the widest picture and as high as the highest. There must be at least
// one picture, since the cell's width is a divisor. A single picture gives a sheet of just its own
// size.
Texture ContactSheet(const std::vector<Texture>& pictures, int columns) {
    Vec2i cell;
    for (const Texture& picture : pictures) cell = glm::max(cell, picture.Size());
    const int count = static_cast<int>(pictures.size());
    // Seven pictures of 320x320 give 1920 / 320 = 6 columns and (7 + 6 - 1) / 6 = 2 rows. The
    // clamp avoids empty columns when there are few pictures, and gives one column when a cell is
    // wider than the sheet.
    columns = Clamp(columns > 0 ? columns : kSheetWidth / cell.x, 1, count);
    Texture sheet(cell * Vec2i(columns, (count + columns - 1) / columns));
    // Copies line by line, because the sheet's lines are longer than a picture's. With six columns
    // of 320 pixels, the picture with index 7 starts 320 pixels across and 320 lines down.
    for (int i = 0; i < count; ++i)
        for (int row = 0; row < pictures[i].Size().y; ++row)
            std::ranges::copy(pictures[i].Rows(row, 1), sheet.EditRows(i / columns * cell.y + row, 1).begin() +
                                                            i % columns * cell.x * int(Texture::Format::Rgba));
    return sheet;
}

struct Job {
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    // Holds a single 0, so each subject is taken once, before any frame has run, unless times are
    // given.
    std::vector<float> times{0};
    int columns = 0;
    StageSettings stage;

    void Run() {
        const std::vector<std::string> paths = Expand(subjects);
        const bool sheet = paths.size() * times.size() > 1;
        // Small squares are only for subjects without a size of their own: not for the battle's
        // view, a size from the command line, or views. The first path decides for the whole
        // sheet.
        if (sheet && !stage.battle && !stage.size && !paths.front().starts_with("UI/")) stage.size = kSheetCell;
        // A stage can only run forward, so the times must rise. Shoot also relies on the last one
        // being the longest.
        std::ranges::sort(times);
        Offscreen screen;
        std::vector<Texture> pictures;
        for (const std::string& path : paths) Guard(path, [&] { Shoot(path, sheet, screen, pictures); });
        // ContactSheet cannot work with no pictures, so nothing is written then.
        if (!pictures.empty()) ContactSheet(pictures, columns).SavePng(output);
    }

    void Shoot(const std::string& path, bool captioned, Offscreen& screen, std::vector<Texture>& pictures) const {
        // A rehearsal finds out how much room the subject takes over the whole time.
        const Bounds extent = [&] {
            // The lambda returns a copy of the extent, and the rehearsal with its engine is
            // destroyed before the real take is built.
            Stage rehearsal(path, stage);
            rehearsal.RunUntil(times.back());
            return rehearsal.Extent();
        }();
        Stage take(path, stage);
        // Aimed once for all the times, so the subject keeps its scale from one picture to the
        // next.
        take.Frame(extent);
        for (const float time : times) {
            take.RunUntil(time);
            // Drawn before the caption is set, so the counts for the first time leave it out. At
            // later times the caption of the time before is still there.
            const DrawStats stats = screen.Draw();
            fmt::print("{} at {} s: {} triangles, {} draw calls\n", path, time, stats.triangles, stats.drawCalls);
            // "UI/Shop" gives "Shop". Without a slash, npos + 1 wraps round to 0 and the whole
            // path is the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            if (captioned) take.Caption(times.size() > 1 ? fmt::format("{} {}s", name, time) : name);
            pictures.push_back(screen.Capture());
        }
    }
};

}  // namespace
}  // namespace preview

int main(int argc, char** argv) try {
    using namespace engine;
    preview::Job job;
    preview::StageSettings& stage = job.stage;
    std::string size;
    // The parser fills this pair from one "yaw,pitch"; it starts from the default angle and goes
    // back into the settings below.
    std::array angle{stage.angle.x, stage.angle.y};

    CLI::App app("Renders templates, models and views to a PNG; several make a contact sheet.");
    app.add_option("subjects", job.subjects, "Resource paths, or folders of them")->required();
    app.add_option("-o,--output", job.output, "The PNG to write")->capture_default_str();
    app.add_option("--size", size, "WxH of each picture");
    app.add_option("--time", job.times, "Seconds to simulate first; a list gives a picture for each")->delimiter(',');
    app.add_option("--columns", job.columns, "Pictures in a row of the sheet");
    app.add_option("--angle", angle, "The camera's yaw,pitch; yaw 0 looks along +z")->delimiter(',');
    app.add_option("--zoom", stage.zoom, "Above 1 is nearer")->check(CLI::PositiveNumber);
    app.add_option("--speed", stage.speed, "Drive the subject along +z, to see its trails");
    app.add_option("--sky", stage.skybox, "The name of a sky box, which also gives the light");
    app.add_option("--with", stage.with, "More templates to put beside it: PATH or PATH@x,y,z");
    app.add_option("--show", stage.show, "Nodes to activate")->delimiter(',');
    app.add_option("--hide", stage.hide, "Nodes to deactivate")->delimiter(',');
    app.add_option("--language", stage.language, "The system language's name")->capture_default_str();
    app.add_flag("--battle", stage.battle, "Look through the battle's camera, with fog and the curved world");
    app.add_flag("--canvas", stage.overlay, "Put it under a canvas even if it is no view");
    app.add_flag("--transparent", stage.transparent, "No floor and no background");
    CLI11_PARSE(app, argc, argv);

    // Set up before the work starts. A captured line makes the exit status 1 even if the PNG was
    // written.
    const LogCapture errors;
    Guard("preview", [&] {
        if (!size.empty()) stage.size = Screen::ParseSize(size);
        stage.angle = {angle[0], angle[1]};
        RegisterAllComponents();
        job.Run();
    });
    return errors.Lines().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
