// Shaders that assemble the same sources (they differ only in render state: blend, culling, queue) share one linked
// program; it goes when the last of them goes, and a shader of other sources gets a program of its own.

#include "engine/render/GLDevice.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderFixture.h"

#include <epoxy/gl.h>

using namespace engine;

namespace vexatest {
namespace {

class ProgramTest : public RenderFixture {};

TEST_F(ProgramTest, ShadersOfTheSameSourcesShareOneProgramUntilTheLastGoes) {
    gpu::Device* device = gpu::Device::Current();
    ASSERT_NE(device, nullptr);
    const std::shared_ptr<Shader> base = Shader::Find("Sprites/Default");
    ASSERT_NE(base, nullptr);
    ShaderDescription additive = base->Description();
    additive.name = "Test/Additive";
    additive.blend = BlendMode::Additive;
    ShaderDescription lit = base->Description();
    lit.name = "Test/Lit";
    lit.defines.push_back("LIT");

    auto first = std::make_unique<Shader>(base->Description());
    auto second = std::make_unique<Shader>(additive);
    auto other = std::make_unique<Shader>(lit);
    const gpu::Program* a = device->GetProgram(*first);
    const gpu::Program* b = device->GetProgram(*second);
    const gpu::Program* c = device->GetProgram(*other);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    const GLuint shared = a->id;
    EXPECT_EQ(b->id, shared);
    EXPECT_NE(c->id, shared);

    first.reset(); // one user left: the program stays and still answers for the other shader
    EXPECT_EQ(glIsProgram(shared), GL_TRUE);
    const gpu::Program* again = device->GetProgram(*second);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->id, shared);
    EXPECT_GE(again->Location("_Color"), 0);

    second.reset();
    EXPECT_EQ(glIsProgram(shared), GL_FALSE);
    EXPECT_EQ(glIsProgram(c->id), GL_TRUE);
    // Made again from the same sources after all its users went: a program of its own, linked anew.
    auto later = std::make_unique<Shader>(additive);
    const gpu::Program* relinked = device->GetProgram(*later);
    ASSERT_NE(relinked, nullptr);
    EXPECT_EQ(glIsProgram(relinked->id), GL_TRUE);
}

} // namespace
} // namespace vexatest
