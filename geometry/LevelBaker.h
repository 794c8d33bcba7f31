#pragma once
// Turns authored level sources into run-time level templates, as the bake tool (vexa-bake) and its tests do.
//
// A source is a template of the authoring tree: the root "LEVEL" with its LevelController and one object per item
// carrying the item's component and fields (anchoring references between items are references inside the tree;
// generated objects are not stored, the items make them again). Baking loads the source into the current scene
// as an authoring scene, wakes every item in scene order, runs the controller's refresh and bake, removes the
// controller and writes the tree, now a root with its Level and the run-time parts, as the template text. The same
// source always gives the same text.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Vexa {

/// Authoring sources in, run-time templates out.
class LevelBaker {
public:
    /// Result of one bake.
    struct Result {
        std::optional<std::string> templateText; ///< The template, or none when the source did not load.
        std::string errors;                      ///< What the bake reported, one problem per line.
    };

    /// Bakes a source into a template whose root is named templateName; leaves the scene as it found it. The item
    /// and controller types the source names must be registered (RegisterAllTypes).
    static Result BakeSource(std::string_view sourceText, const std::string& templateName);
    /// Bakes the authoring tree under root (named "LEVEL") in place and writes it; the tree is destroyed.
    static Result BakeTree(engine::GameObject& root, const std::string& templateName);
    /// The source text of an authoring tree: generated objects and the light are left out; the tree is unchanged.
    static std::string WriteSource(engine::GameObject& root);
};

} // namespace Vexa
