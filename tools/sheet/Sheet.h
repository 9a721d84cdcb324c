#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/kit/Portraits.h"

namespace fw {

class Engine;

namespace kit {
class Shape;
}

struct SheetOptions {
    /// The side of a cell in pixels.
    int CellSize = 256;
    /// 0 makes the sheet about 4 to 3.
    int Columns = 0;
    /// Each subject gets a cell for each; see PortraitView.
    std::vector<float> Yaws{30};
    float Pitch = 22;
    /// When set, each subject gets a strip of this clip.
    std::string Clip;
    int Frames = 8;
    /// Only subjects whose name contains one of these, if there are any.
    std::vector<std::string> Only;
};

/// A contact sheet. It prints the row, column, name and triangle count of each subject that it takes.
class Sheet {
public:
    Sheet(Engine& engine, SheetOptions options) : Options(std::move(options)), mEngine(engine) {}

    SheetOptions Options;

    /// Builds the subject, lets a frame pass, pictures it as the options say and destroys it.
    void Add(const std::string& name, const kit::SubjectRecipe& build);
    void AddTemplate(const std::string& path);
    void AddShape(const std::string& name, const kit::Shape& shape);
    /// A sprite of the default atlas.
    void AddSprite(const std::string& name);
    /// Runs a scene's recipe and draws what its cameras see that much later, at the screen's size.
    void AddView(const std::string& name, const std::function<void()>& recipe, float seconds = 1);
    /// Cells grow to hold the largest picture.
    void AddPicture(const std::string& name, Image picture);

    bool IsEmpty() const { return mCells.empty(); }
    void PrintIndex() const;
    Image Compose() const;

private:
    struct Cell {
        Image Picture;
        /// Empty for a subject's further cells.
        std::string Caption;
    };

    bool Wants(const std::string& name) const;
    int Columns() const;
    void AddStrip(SceneNode& subject, kit::PortraitView view);

    Engine& mEngine;
    std::vector<Cell> mCells;
    int mCellsPerSubject = 1;
};

/// Define one at file scope, in any source of this folder, and `sheet NAME` runs it.
struct NamedSheet {
    using Recipe = std::function<void(Sheet& sheet)>;

    NamedSheet(const std::string& name, Recipe recipe) { All()[name] = std::move(recipe); }
    static std::map<std::string, Recipe>& All();
};

}  // namespace fw
