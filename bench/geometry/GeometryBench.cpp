// Generating a long terrain piece and a long pipe: the cost of one editor refresh of the largest pieces.

#include "geometry/GeneratorPipe.h"
#include "geometry/GeneratorTerrain.h"
#include "geometry/ShapeFactory2D.h"

#include "engine/render/Mesh.h"

#include <benchmark/benchmark.h>

namespace {

/// A winding, climbing path of about the given length (metres), 6 m wide.
Vexa::Backbone LongPath(float length) {
    Vexa::Backbone b;
    b.setZScale(length);
    b.setXWave(Vexa::WaveType::Sine);
    // Both scales follow the length, so the curve keeps its proportions: 100 gives 5 and 2.5, 1000
    // gives 50 and 25. XFinish and YFinish stay at 4 and 2 whatever the length.
    b.setXScale(length / 20.0f);
    b.setXFinish(4.0f);
    b.setYWave(Vexa::WaveType::Quad);
    b.setYScale(length / 40.0f);
    b.setYFinish(2.0f);
    b.setWidthInitial(6.0f);
    return b;
}

void BM_TerrainRenderMesh(benchmark::State& state) {
    const Vexa::Slice2D shape = Vexa::ShapeFactory2D::GetTerrainMesh();
    // The mesh and both slices outlive the loop, so every pass hands the generator the same
    // objects.
    engine::Mesh mesh;
    std::shared_ptr<Vexa::Slice3D> slice0, slice1;
    Vexa::MeshStats stats;
    for (auto _ : state) {
        // Path and settings are built again in each pass, so their set-up counts in the time, and
        // no change made to them in one pass reaches the next.
        Vexa::Backbone path = LongPath(static_cast<float>(state.range(0)));
        Vexa::GeneratorTerrain::Settings settings;
        settings.triangulation = Vexa::Triangulation::ZigZag;
        settings.fadeFrontBottom = settings.fadeRearBottom = true;
        stats = Vexa::GeneratorTerrain(settings).GenerateMesh(path, shape, mesh, slice0, slice1);
        benchmark::DoNotOptimize(stats);
    }
    // stats holds the last pass's figures; dividing by 3 treats its triangles field as an index
    // count, so 300 is reported as 100.
    state.counters["vertices"] = stats.vertices;
    state.counters["triangles"] = stats.triangles / 3;
}
BENCHMARK(BM_TerrainRenderMesh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PipeRenderMesh(benchmark::State& state) {
    const Vexa::Slice2D shape = Vexa::ShapeFactory2D::GetPipeMesh(16);
    engine::Mesh mesh;
    std::shared_ptr<Vexa::Slice3D> slice0, slice1;
    Vexa::MeshStats stats;
    for (auto _ : state) {
        Vexa::Backbone path = LongPath(static_cast<float>(state.range(0)));
        // Replaces the 6 set by LongPath, so the pipe follows the same curve as the terrain at
        // half the width.
        path.setWidthInitial(3.0f);
        stats = Vexa::GeneratorPipe(Vexa::GeneratorPipe::Settings{}).GenerateMesh(path, shape, mesh, slice0, slice1);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["vertices"] = stats.vertices;
    state.counters["triangles"] = stats.triangles / 3;
}
BENCHMARK(BM_PipeRenderMesh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The worst case of a node spacing of 0: every one of the 8,193 samples is a node (32-bit indices).
void BM_TerrainZeroSpacing(benchmark::State& state) {
    const Vexa::Slice2D shape = Vexa::ShapeFactory2D::GetTerrainMesh();
    engine::Mesh mesh;
    std::shared_ptr<Vexa::Slice3D> slice0, slice1;
    for (auto _ : state) {
        Vexa::Backbone path = LongPath(200.0f);
        Vexa::GeneratorTerrain::Settings settings;
        // At eight vertices a node, 8,193 nodes would already make 65,544, past the 65,536 that
        // 16-bit indices can reach.
        settings.lengthRezolution = 0.0f;
        benchmark::DoNotOptimize(Vexa::GeneratorTerrain(settings).GenerateMesh(path, shape, mesh, slice0, slice1));
    }
}
BENCHMARK(BM_TerrainZeroSpacing)->Unit(benchmark::kMillisecond);

} // namespace
