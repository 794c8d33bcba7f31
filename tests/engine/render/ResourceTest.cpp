// Meshes, textures and materials on the CPU: validation, normals, combining, PNG orientation, pixels made on first
// use (painted, decoded, read from their file), per-object copies.

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// One triangle in the z = 0 plane with the same colour on its three vertices. In the combining
// test it is the source that has colours, beside one that has none.
std::shared_ptr<Mesh> Triangle(Color32 color) {
    auto mesh = std::make_shared<Mesh>("Triangle");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetColors32({color, color, color});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST(MeshTest, SetTrianglesRejectsBadIndexLists) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // With three vertices the valid indices are 0 to 2. Two indices do not fill a triangle, and in
    // the next call index 3 is one past the last vertex; both lists are refused with
    // std::logic_error.
    EXPECT_THROW(mesh.SetTriangles({0, 1}, 0), std::logic_error);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}, 0), std::logic_error);
    mesh.SetTriangles({0, 1, 2}, 2);
    // Filling sub-mesh 2 brings the count to 3 although no list was accepted for 0 or 1, so 3 is
    // the first sub-mesh index that GetTriangles refuses.
    EXPECT_EQ(mesh.SubMeshCount(), 3);
    EXPECT_EQ(mesh.GetIndexCount(2), 3);
    EXPECT_THROW(mesh.GetTriangles(3), std::logic_error);
}

TEST(MeshTest, RecalculatedNormalsPointOutOfClockwiseFrontFaces) {
    // Seen from -z (a camera looking along +z) this quad winds clockwise, so its front faces -z.
    auto quad = Primitives::Quad();
    quad->RecalculateNormals();
    for (const Vector3& n : quad->GetNormals()) {
        EXPECT_TRUE(n == Vector3::Back());
    }
    // Every sphere normal points away from the centre (pole vertices no triangle uses are skipped).
    auto sphere = Primitives::Sphere(2.0f, 12, 6);
    sphere->RecalculateNormals();
    const auto& vertices = sphere->GetVertices();
    const auto& normals = sphere->GetNormals();
    // Going through the triangle indices instead of the vertex list is what leaves out the unused
    // pole vertices. The sphere is centred on the origin, so a vertex position doubles as the
    // outward direction and a positive dot product means the normal points out.
    for (uint32_t i : sphere->GetAllTriangles()) {
        EXPECT_GT(Vector3::Dot(normals[i], vertices[i]), 0.0f) << "vertex " << i;
    }
    // Extents are half the size of the box, so 2 on each axis shows that the 2.0f given to Sphere
    // is a radius and not a diameter.
    EXPECT_TRUE(sphere->GetBounds().extents == Vector3(2, 2, 2));
}

TEST(MeshTest, CombineMeshesPlacesInstancesAndMergesOrKeepsSubMeshes) {
    auto red = Triangle(Color32(255, 0, 0, 255));
    auto plain = std::make_shared<Mesh>("Plain");
    // The fourth vertex is used by sub-mesh 1 alone, and vertex 0 by sub-mesh 0 alone, so the
    // checks below can tell which sub-mesh was taken and what became of vertices it does not use.
    plain->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    plain->SetTriangles({0, 1, 2}, 0);
    plain->SetTriangles({1, 3, 2}, 1);
    const std::vector<CombineInstance> instances = {
        {red, 0, Matrix4x4::Translate(Vector3(10, 0, 0))},
        {plain, 1, Matrix4x4::Scale(Vector3(2, 2, 2))},
    };
    Mesh separate("Combined");
    separate.CombineMeshes(instances, false);
    EXPECT_EQ(separate.GetName(), "Combined");
    ASSERT_EQ(separate.SubMeshCount(), 2);
    // Each source brings its whole vertex list, 3 + 4 = 7, even though vertex 0 of the second one
    // is not used by the sub-mesh taken from it.
    EXPECT_EQ(separate.VertexCount(), 7);
    EXPECT_TRUE(separate.GetVertices()[0] == Vector3(10, 0, 0));
    // Vertex 3 of the second source lands at 3 + 3 = 6, and its (5, 5, 5) is doubled by the scale
    // matrix. The same shift of 3 turns the indices 1, 3, 2 into 4, 6, 5.
    EXPECT_TRUE(separate.GetVertices()[6] == Vector3(10, 10, 10));
    // The second instance's indices are shifted past the first instance's vertices; it took sub-mesh 1.
    EXPECT_EQ(separate.GetTriangles(1), (std::vector<uint32_t>{4, 6, 5}));
    // A source without colours gets white so the channel stays one per vertex.
    ASSERT_EQ(separate.GetColors32().size(), 7u);
    EXPECT_EQ(separate.GetColors32()[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(separate.GetColors32()[4], Color32(255, 255, 255, 255));
    // The bounds cover both placed instances: x = 11 comes from the triangle moved by 10 (1 + 10),
    // while y and z = 10 come from the scaled fourth vertex.
    EXPECT_TRUE(separate.GetBounds().Max() == Vector3(11, 10, 10));

    Mesh merged;
    merged.CombineMeshes(instances, true);
    ASSERT_EQ(merged.SubMeshCount(), 1);
    // Merging puts the three indices of each instance into one sub-mesh, 3 + 3 = 6.
    EXPECT_EQ(merged.GetIndexCount(0), 6);
    // The red triangle has only sub-mesh 0, so asking for its sub-mesh 1 throws.
    EXPECT_THROW(merged.CombineMeshes({{red, 1, Matrix4x4::Identity()}}), std::logic_error);
}

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndRowZeroAtTheBottom) {
    // Opposite corners get different colours, so a flip along either axis, or a half turn, would
    // change the picture and fail the comparison.
    Texture2D texture(3, 2);
    texture.SetPixel32(0, 0, Color32(255, 0, 0, 255)); // bottom-left
    texture.SetPixel32(2, 1, Color32(0, 0, 255, 128)); // top-right
    const auto png = texture.EncodeToPNG();
    auto decoded = Texture2D::LoadFromMemory(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetPixels32(), texture.GetPixels32());
    // A PNG's first stored row is its top row.
    auto topRowFirst = Texture2D::LoadFromMemory(png);
    EXPECT_EQ(topRowFirst->GetPixel32(2, 1), Color32(0, 0, 255, 128));
}

TEST(Texture2DTest, BadImageDataIsReportedNotThrown) {
    LogCapture log;
    EXPECT_EQ(Texture2D::LoadFromMemory({1, 2, 3, 4}), nullptr);
    EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/texture.png"), nullptr);
    EXPECT_TRUE(log.Contains("[Texture2D]"));
    // A width of zero is a mistake in the calling code and not bad image data, so here the
    // constructor does throw.
    EXPECT_THROW(Texture2D(0, 4), std::logic_error);
}

TEST(Texture2DTest, DeferredPixelsAreMadeOnceWhenFirstNeededAndMatchAnEagerLoad) {
    Texture2D source(4, 3);
    source.SetPixel32(1, 2, Color32(10, 20, 30, 255));
    source.SetPixel32(3, 0, Color32(200, 100, 50, 40));
    const auto png = source.EncodeToPNG();
    // Every way of needing the pixels makes them, once, and no sooner.
    using Need = std::function<void(Texture2D&)>;
    const std::pair<const char*, Need> needs[] = {
        {"read one", [](Texture2D& t) { (void)t.GetPixel32(0, 0); }},
        {"read all (upload)", [](Texture2D& t) { (void)t.GetPixels32(); }},
        {"edit one", [](Texture2D& t) { t.SetPixel32(0, 0, Color32(1, 2, 3, 4)); }},
        {"encode", [](Texture2D& t) { (void)t.EncodeToPNG(); }},
        {"copy", [](Texture2D& t) { Texture2D copy(t); }},
    };
    for (const auto& [what, need] : needs) {
        SCOPED_TRACE(what);
        // The painter holds this counter by reference. It is declared before the texture so that
        // it outlives it.
        int painted = 0;
        auto painted1 = Texture2D::Deferred(2, 2, [&painted](Texture2D& t) {
            ++painted;
            t.SetPixel32(1, 1, Color32(9, 9, 9, 9));
        });
        EXPECT_EQ(painted1->Width(), 2);
        EXPECT_TRUE(painted1->IsDeferred());
        EXPECT_EQ(painted, 0);
        // Read while the texture is still deferred, so the later comparison covers the moment the
        // pixels are made. It has to hold for the "edit one" row too.
        const uint64_t version = painted1->Version();
        need(*painted1);
        (void)painted1->GetPixel32(1, 1);
        // By now the pixels were needed at least twice, once by the step and once by the read
        // after it, and the painter still ran a single time.
        EXPECT_EQ(painted, 1);
        EXPECT_FALSE(painted1->IsDeferred());
        EXPECT_EQ(painted1->Version(), version) << "the first pixels are no edit to upload twice";
    }
    auto deferred = Texture2D::LoadFromMemoryDeferred(png);
    ASSERT_NE(deferred, nullptr);
    EXPECT_TRUE(deferred->IsDeferred());
    EXPECT_EQ(deferred->Width(), 4); // from the header alone
    EXPECT_EQ(deferred->Height(), 3);
    EXPECT_EQ(deferred->GetPixels32(), Texture2D::LoadFromMemory(png)->GetPixels32());
    // Replacing every pixel needs no decode first.
    auto replaced = Texture2D::LoadFromMemoryDeferred(png);
    // Twelve colours are the full 4 x 3 picture. Pixel (1, 2) is one that the PNG sets itself, so
    // finding 7s there shows that the encoded picture does not come back over the replacement.
    replaced->SetPixels32(std::vector<Color32>(12, Color32(7, 7, 7, 7)));
    EXPECT_EQ(replaced->GetPixel32(1, 2), Color32(7, 7, 7, 7));
}

TEST(Texture2DTest, DeferredBadImagesAreReportedAtTheHeaderOrLeftTransparent) {
    LogCapture log;
    EXPECT_EQ(Texture2D::LoadFromMemoryDeferred({1, 2, 3, 4}), nullptr);
    EXPECT_EQ(Texture2D::LoadFromMemoryDeferred({}), nullptr);
    EXPECT_TRUE(log.Contains("[Texture2D]"));
    // A sound header over a cut-off body: the size is known, the pixels stay transparent, one line says why.
    Texture2D source(16, 16);
    for (int i = 0; i < 16; ++i) {
        source.SetPixel32(i, i, Color32(static_cast<uint8_t>(i * 13), 7, 200, 255));
    }
    std::vector<uint8_t> png = source.EncodeToPNG();
    // Half of the bytes still include the whole PNG header, which comes first, so the load
    // succeeds and the damage shows only when the pixels are decoded.
    png.resize(png.size() / 2);
    auto cut = Texture2D::LoadFromMemoryDeferred(png);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->Width(), 16);
    // Opened after the load, so the message it holds comes from the decode that the next line sets
    // off.
    LogCapture decodeLog;
    // The source has an opaque pixel here, (39, 7, 200, 255), so the transparent result shows that
    // a failed decode hands out no part of the picture.
    EXPECT_EQ(cut->GetPixel32(3, 3), Color32(0, 0, 0, 0));
    EXPECT_TRUE(decodeLog.Contains("cannot be decoded"));
}

TEST(Texture2DTest, ReleasedPixelsAreMadeAgainOnReadAndEditedOnesAreKept) {
    // What the texture went through before the renderer offers to free its pixels, and whether it may.
    using Step = std::function<void(Texture2D&)>;
    const struct {
        const char* what;
        Step before;
        // The expected answer of ReleasePixels, and with it whether the texture is deferred again
        // afterwards.
        bool freed;
        // The colour expected at (1, 1): what the painter put there, unless the step replaced the
        // whole picture. Editing only (0, 0) keeps the painter's 9s here, because the painter runs
        // before the edit is applied.
        Color32 at11;
    } cases[] = {
        {"made, not edited", [](Texture2D& t) { (void)t.GetPixels32(); }, true, Color32(9, 9, 9, 9)},
        {"made, mipmaps switched",
         [](Texture2D& t) {
             // Switching mipmaps changes no pixel, so the painter can still reproduce the picture
             // and the release is allowed.
             t.SetMipMaps(false);
             (void)t.GetPixel32(0, 0);
         },
         true, Color32(9, 9, 9, 9)},
        {"edited one pixel", [](Texture2D& t) { t.SetPixel32(0, 0, Color32(1, 2, 3, 4)); }, false, Color32(9, 9, 9, 9)},
        {"replaced wholesale", [](Texture2D& t) { t.SetPixels32(std::vector<Color32>(4, Color32(5, 5, 5, 5))); }, false,
         Color32(5, 5, 5, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int painted = 0;
        auto texture = Texture2D::Deferred(2, 2, [&painted](Texture2D& t) {
            ++painted;
            t.SetPixel32(1, 1, Color32(9, 9, 9, 9));
        });
        c.before(*texture);
        const std::vector<Color32> before = texture->GetPixels32();
        // Taken after the step and a full read, since the rows need not have painted equally often
        // by then. Only the paints caused by the release are compared.
        const int paintedBefore = painted;
        const uint64_t version = texture->Version();
        EXPECT_EQ(texture->ReleasePixels(), c.freed);
        EXPECT_EQ(texture->IsDeferred(), c.freed);
        EXPECT_EQ(texture->GetPixels32(), before) << "a read after the release sees the same picture";
        EXPECT_EQ(texture->GetPixel32(1, 1), c.at11);
        // A freed picture is painted one more time, although it was read twice since the release;
        // a kept one is not painted again.
        EXPECT_EQ(painted, paintedBefore + (c.freed ? 1 : 0));
        EXPECT_EQ(texture->Version(), version) << "making the pixels again is no edit to upload";
        EXPECT_EQ(texture->ReleasePixels(), c.freed) << "made again, it is freeable again; edited, never";
    }
    // Eager textures (and the shared white one) have nothing to make their pixels from: they keep them.
    EXPECT_FALSE(Texture2D::White()->ReleasePixels());
    EXPECT_EQ(Texture2D::White()->GetPixel32(0, 0), Color32(255, 255, 255, 255));
    // A decoded image freed after its upload decodes again to the same pixels; an edit after that pins it.
    Texture2D source(3, 2);
    source.SetPixel32(2, 1, Color32(40, 50, 60, 70));
    auto decoded = Texture2D::LoadFromMemoryDeferred(source.EncodeToPNG());
    ASSERT_NE(decoded, nullptr);
    (void)decoded->GetPixels32();
    // The full read just above stands in for the renderer's upload.
    EXPECT_TRUE(decoded->ReleasePixels());
    EXPECT_EQ(decoded->GetPixels32(), source.GetPixels32());
    decoded->SetPixel32(0, 0, Color32(1, 1, 1, 1));
    EXPECT_FALSE(decoded->ReleasePixels());
    // The refused release must leave the edit in place; decoding again would have lost it.
    EXPECT_EQ(decoded->GetPixel32(0, 0), Color32(1, 1, 1, 1));
}

TEST(Texture2DTest, APainterReplacesThePictureAndLetsItGoAfterUse) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel32(0, 0, Color32(1, 2, 3, 4)); // edited: nothing could make these pixels again
    EXPECT_FALSE(texture->ReleasePixels());
    int painted = 0;
    const uint64_t version = texture->Version();
    texture->SetPainter([&painted](Texture2D& t) {
        ++painted;
        // The painter writes through the same SetPixels32 that counts as an edit when called from
        // outside. While painting it must not count, or the ReleasePixels call below would return
        // false.
        t.SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 77)));
    });
    EXPECT_GT(texture->Version(), version) << "a new picture is an edit to upload";
    EXPECT_TRUE(texture->IsDeferred());
    EXPECT_EQ(texture->HeldBytes(), 0u) << "the old pixels went with the old picture";
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(255, 255, 255, 77));
    // The painted picture is held as 2 x 2 = 4 texels and nothing else; a painter adds no encoded
    // bytes to the sum.
    EXPECT_EQ(texture->HeldBytes(), 4 * sizeof(Color32));
    EXPECT_TRUE(texture->ReleasePixels());
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(255, 255, 255, 77));
    // One paint for the first read and one for the read after the release.
    EXPECT_EQ(painted, 2);
    // The flag of a one-channel picture is part of what is uploaded, and a copy keeps it.
    const uint64_t before = texture->Version();
    texture->SetAlphaOnly(true);
    EXPECT_GT(texture->Version(), before);
    EXPECT_TRUE(Texture2D(*texture).AlphaOnly());
    // A painter that looks before it paints starts from transparent black; one that paints nothing leaves it so.
    Color32 seen(1, 1, 1, 1);
    auto looking = Texture2D::Deferred(2, 1, [&seen](Texture2D& t) {
        // This read happens while the texture is being painted, so it has to return the blank
        // pixels and not start the painter a second time.
        seen = t.GetPixel32(1, 0);
        t.SetPixel32(0, 0, Color32(3, 3, 3, 3));
    });
    EXPECT_EQ(looking->GetPixels32(), (std::vector<Color32>{Color32(3, 3, 3, 3), Color32(0, 0, 0, 0)}));
    // The variable began as (1, 1, 1, 1), so the zeros can only have come from the read inside the
    // painter.
    EXPECT_EQ(seen, Color32(0, 0, 0, 0));
    EXPECT_EQ(Texture2D::Deferred(2, 1, [](Texture2D&) {})->GetPixels32(),
              std::vector<Color32>(2, Color32(0, 0, 0, 0)));
}

TEST(Texture2DTest, PictureFromAFileKeepsNoBytesAndReadsTheFileEachTimeItIsMade) {
    vexatest::TempDir dir;
    Texture2D source(5, 3);
    source.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    source.SetPixel32(4, 2, Color32(0, 40, 250, 90));
    const std::filesystem::path file = dir / "picture.png";
    ASSERT_TRUE(source.SavePNG(file.string()));
    const std::vector<uint8_t> png = source.EncodeToPNG();

    auto fromFile = Texture2D::LoadFromFileDeferred(file);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->Width(), 5); // from the header alone
    EXPECT_EQ(fromFile->Height(), 3);
    // Without any other name given, the texture is named after the path it was loaded from,
    // extension included.
    EXPECT_EQ(fromFile->GetName(), file.string());
    EXPECT_TRUE(fromFile->IsDeferred());
    EXPECT_EQ(fromFile->HeldBytes(), 0u) << "nothing of the file is kept before the pixels are made";
    // The same picture held in memory keeps its encoded bytes for as long as it may decode them.
    auto fromMemory = Texture2D::LoadFromMemoryDeferred(png);
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_EQ(fromMemory->HeldBytes(), png.size());

    const std::vector<Color32> pixels = fromFile->GetPixels32();
    EXPECT_EQ(pixels, source.GetPixels32());
    EXPECT_EQ(pixels, fromMemory->GetPixels32());
    EXPECT_EQ(fromFile->HeldBytes(), pixels.size() * sizeof(Color32));
    // The texture made from memory now holds both forms, 15 decoded texels plus the PNG. Releasing
    // gives back only the texels, because the PNG is what they are made from again.
    EXPECT_EQ(fromMemory->HeldBytes(), pixels.size() * sizeof(Color32) + png.size());
    EXPECT_TRUE(fromFile->ReleasePixels());
    EXPECT_TRUE(fromMemory->ReleasePixels());
    EXPECT_EQ(fromFile->HeldBytes(), 0u);
    EXPECT_EQ(fromMemory->HeldBytes(), png.size());
    EXPECT_EQ(fromFile->GetPixels32(), pixels) << "made again from the file";
    fromFile->SetPixel32(1, 1, Color32(9, 9, 9, 9));
    EXPECT_FALSE(fromFile->ReleasePixels()) << "edited, the pixels are no longer what the file holds";

    // A file that cannot be opened or holds no image is refused at once, with one line.
    std::ofstream(dir / "text.png") << "not an image";
    const struct {
        const char* what;
        std::filesystem::path path;
    } refused[] = {{"missing", dir / "missing.png"}, {"not an image", dir / "text.png"}, {"a folder", dir.Path()}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // A new capture for each path, so the count of one line belongs to that path alone.
        LogCapture log;
        EXPECT_EQ(Texture2D::LoadFromFileDeferred(c.path), nullptr);
        EXPECT_EQ(log.Count("[Texture2D]"), 1);
    }
}

TEST(Texture2DTest, PictureWhoseFileIsGoneOrChangedWhenMadeStaysTransparent) {
    Texture2D source(4, 4);
    for (int i = 0; i < 4; ++i) {
        source.SetPixel32(i, i, Color32(200, 100, static_cast<uint8_t>(i * 60), 255));
    }
    // Its 6 x 2 size differs from the 4 x 4 of the source, so its 12 texels could not fill the
    // picture whose size was already announced.
    Texture2D other(6, 2);
    other.SetPixel32(1, 1, Color32(1, 2, 3, 255));
    namespace fs = std::filesystem;
    // What happens to the file between the header read and the pixels being made.
    using Change = std::function<void(const fs::path&)>;
    // Only the removed file cannot be read at all; the other three can be opened but no longer
    // match what was loaded. The row that moves the write time by 5 seconds leaves the bytes
    // alone, so equal contents do not make up for a different time.
    const struct {
        const char* what;
        Change change;
        // The reason that has to follow "cannot be decoded: " in the log.
        const char* why;
    } cases[] = {
        {"removed", [](const fs::path& f) { fs::remove(f); }, "its file cannot be read"},
        {"replaced by another picture", [&other](const fs::path& f) { ASSERT_TRUE(other.SavePNG(f.string())); },
         "its file changed since it was loaded"},
        {"the same bytes, written again later",
         [](const fs::path& f) { fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5)); },
         "its file changed since it was loaded"},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
         "its file changed since it was loaded"},
    };
    // Pixels are made from the file at first use and again after a release, and the change has to
    // be noticed at both moments.
    for (const bool madeBefore : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (madeBefore ? ", after an upload let the pixels go" : ", first use"));
            vexatest::TempDir dir;
            const fs::path file = dir / "picture.png";
            ASSERT_TRUE(source.SavePNG(file.string()));
            auto texture = Texture2D::LoadFromFileDeferred(file);
            ASSERT_NE(texture, nullptr);
            if (madeBefore) {
                EXPECT_EQ(texture->GetPixels32(), source.GetPixels32());
                ASSERT_TRUE(texture->ReleasePixels());
            }
            // An ASSERT that fails inside one of these lambdas leaves only the lambda; the test
            // itself runs on.
            c.change(file);
            LogCapture log;
            // Sixteen transparent texels, the 4 x 4 of the header read at load, even where the
            // file now holds a 6 x 2 picture.
            EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(16, Color32(0, 0, 0, 0)));
            EXPECT_EQ(log.Count("[Texture2D]"), 1);
            EXPECT_TRUE(log.Contains(std::string("cannot be decoded: ") + c.why));
            EXPECT_EQ(texture->Width(), 4) << "the size stays what the header said";
        }
    }
}

TEST(Texture2DTest, APrefetchedFileGivesItsPicturedPixelsOnceAndOnlyWhileTheFileIsUnchanged) {
    namespace fs = std::filesystem;
    Texture2D source(5, 3);
    Texture2D other(6, 2);
    for (int i = 0; i < 3; ++i) {
        source.SetPixel32(i + 1, i, Color32(30, static_cast<uint8_t>(80 * i), 200, 255));
    }
    other.SetPixel32(4, 1, Color32(7, 8, 9, 255));
    vexatest::TempDir dir;
    const fs::path file = dir / "picture.png";
    ASSERT_TRUE(source.SavePNG(file.string()));

    // Asked for twice (the second does nothing) and taken by the first texture of the file, by any spelling of it.
    Texture2D::PrefetchFile(dir / "." / "picture.png");
    Texture2D::PrefetchFile(file);
    auto texture = Texture2D::LoadFromFileDeferred(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsDeferred());
    // The first read may use what the prefetch decoded. After the release below, the same pixels
    // have to come from the file again.
    EXPECT_EQ(texture->GetPixels32(), source.GetPixels32());
    ASSERT_TRUE(texture->ReleasePixels());
    EXPECT_EQ(texture->GetPixels32(), source.GetPixels32()) << "made again from the file";

    // A file that changes after the texture read its header is refused as without the prefetch, whichever picture
    // the worker read.
    Texture2D::PrefetchFile(file);
    // The texture must read its header before the file is overwritten, since that is the state
    // later compared with the file. Loaded after the save, it would simply be the 6 x 2 picture.
    auto changed = Texture2D::LoadFromFileDeferred(file);
    ASSERT_NE(changed, nullptr);
    ASSERT_TRUE(other.SavePNG(file.string()));
    {
        LogCapture log;
        // Fifteen texels are the 5 x 3 of the first picture, although the file now holds 6 x 2.
        EXPECT_EQ(changed->GetPixels32(), std::vector<Color32>(15, Color32(0, 0, 0, 0)));
        EXPECT_TRUE(log.Contains("cannot be decoded: its file changed since it was loaded"));
    }

    // A prefetch of a file that is missing leaves the picture to decode itself once the file is there.
    const fs::path later = dir / "later.png";
    // The save on the next line may come before or after the worker looks for the file, and the
    // texture has to give the same pixels in both cases.
    Texture2D::PrefetchFile(later);
    ASSERT_TRUE(other.SavePNG(later.string()));
    auto fromLater = Texture2D::LoadFromFileDeferred(later);
    ASSERT_NE(fromLater, nullptr);
    EXPECT_EQ(fromLater->GetPixels32(), other.GetPixels32());
}

TEST(SpriteTest, LoadedSpriteReadsOnlyItsHeaderUntilItsPixelsAreNeeded) {
    vexatest::TempDir dir;
    std::filesystem::create_directories(dir / "Sprites");
    Texture2D source(3, 2);
    source.SetPixel32(2, 1, Color32(10, 200, 30, 255));
    ASSERT_TRUE(source.SavePNG((dir / "Sprites/Dot.png").string()));
    std::ofstream(dir / "Sprites/Broken.png") << "not an image";
    Resources::SetRoot(dir.Path());
    // The resource root is shared state that would outlast this test. The guard resets it even
    // when an ASSERT returns early and, being declared after dir, does so before the temporary
    // folder is destroyed.
    struct RootBack {
        ~RootBack() { Resources::SetRoot({}); }
    } rootBack;
    Sprite::RegisterLoader();
    auto sprite = Resources::Load<Sprite>("Sprites/Dot");
    ASSERT_NE(sprite, nullptr);
    auto texture = std::dynamic_pointer_cast<Texture2D>(sprite->GetTexture());
    ASSERT_NE(texture, nullptr);
    // The loader names the texture by its resource path without extension, unlike
    // LoadFromFileDeferred, which uses the file path.
    EXPECT_EQ(texture->GetName(), "Sprites/Dot");
    EXPECT_EQ(texture->GetWrapMode(), TextureWrapMode::Clamp);
    // Zero bytes show that the sprite's texture is backed by the file: neither decoded texels nor
    // a copy of the PNG is held yet.
    EXPECT_EQ(texture->HeldBytes(), 0u);
    EXPECT_EQ(texture->GetPixels32(), source.GetPixels32());
    {
        LogCapture log;
        EXPECT_EQ(Resources::Load<Sprite>("Sprites/Broken"), nullptr);
        EXPECT_TRUE(log.Contains("[Sprite] Sprites/Broken is not a readable image"));
    }
}

TEST(MaterialTest, PropertiesFallBackToShaderDefaultsAndHasPropertyFollowsTheShader) {
    auto overlay = Material::Create("Standard/Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->HasProperty("_OverlayTex"));
    EXPECT_FALSE(Material::Create("Standard")->HasProperty("_OverlayTex"));
    // Nothing has been set on this material yet, so the value comes from the shader's defaults, as
    // does the white colour below.
    EXPECT_FLOAT_EQ(overlay->GetFloat("_Saturation"), 1.0f);
    EXPECT_TRUE(overlay->GetColor() == Color::White());
    overlay->SetTextureOffset("_OverlayTex", Vector2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(overlay->GetTextureOffset("_OverlayTex").y, 0.5f);
    // Offset and scale are kept apart: setting the offset leaves the scale at its default of 1.
    EXPECT_FLOAT_EQ(overlay->GetTextureScale("_OverlayTex").x, 1.0f);
    // Until a queue is set on the material, the shader's own queue is reported; the value set next
    // takes its place and is carried over to copies.
    EXPECT_EQ(overlay->GetRenderQueue(), RENDER_QUEUE_GEOMETRY);
    overlay->SetRenderQueue(3002);
    EXPECT_EQ(overlay->GetRenderQueue(), 3002);
    // A copy is independent of its source.
    Material copy(*overlay);
    copy.SetFloat("_Saturation", 0.25f);
    EXPECT_FLOAT_EQ(overlay->GetFloat("_Saturation"), 1.0f);
    EXPECT_EQ(copy.GetRenderQueue(), 3002);
}

TEST(MaterialTest, UnknownShaderNamesAreReported) {
    LogCapture log;
    EXPECT_EQ(Shader::Find("No/Such Shader"), nullptr);
    EXPECT_EQ(Material::Create("No/Such Shader"), nullptr);
    EXPECT_TRUE(log.Contains("[Shader] No shader named \"No/Such Shader\""));
    // A name that does exist is found, so the null results above are due to the name and not to an
    // empty shader table.
    EXPECT_NE(Shader::Find("Unlit/PortalShader"), nullptr);
}

TEST(RendererMaterialsTest, GetMaterialsCopiesSharedSlotsOnceAndOwnSlotsNever) {
    vexatest::HeadlessWorld world;
    auto* renderer = world.CreateObject("Thing")->AddComponent<MeshRenderer>();
    auto shared = Material::Create("Standard");
    auto own = Material::Create("Unlit/Color");
    // The same material fills both slots, so one copy made per material instead of per slot would
    // show up as two equal pointers below.
    renderer->SetSharedMaterials({shared, shared});
    EXPECT_EQ(renderer->GetSharedMaterial(), shared);
    const auto first = renderer->GetMaterials();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], shared);
    EXPECT_NE(first[0], first[1]) << "each slot gets its own copy";
    // The vectors compare shared pointers, so equality means the very same copies came back and
    // not just equal materials.
    EXPECT_EQ(renderer->GetMaterials(), first) << "copies are made once";
    renderer->SetMaterial(1, own);
    EXPECT_EQ(renderer->GetMaterials()[1], own) << "a material set as the renderer's own is not copied";
    // Setting shared materials replaces the earlier copies and the renderer's own material alike,
    // and the next access makes a copy of the new slot.
    renderer->SetSharedMaterials({shared});
    EXPECT_NE(renderer->GetMaterial(), shared) << "new shared slots are copied again";
}

} // namespace
