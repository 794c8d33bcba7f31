/*
 * Runs OpenGL with no window system: an EGL surfaceless display carries a core context, and
 * drawing goes into renderbuffers attached to a framebuffer object. Create works through display,
 * API, config and context in that order, and only then builds the object, makes it current and
 * gives it its framebuffer. The GL calls here act on whichever context is current on the thread,
 * so the destructor and Resize switch to their own context before they touch GL names.
 * AllocateFramebuffer reads its size from the members, which must be set before it runs.
 */
#include "engine/platform/OffscreenContext.h"

#include "engine/core/Log.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("[OffscreenContext] Invalid size ", width, "x", height);
        return nullptr;
    }
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        Log::Error("[OffscreenContext] EGL has no surfaceless platform (EGL_MESA_platform_surfaceless missing)");
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        Log::Error("[OffscreenContext] Could not initialise the EGL surfaceless display (error 0x", std::hex,
                   eglGetError(), ")");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        Log::Error("[OffscreenContext] EGL cannot bind desktop OpenGL");
        eglTerminate(display);
        return nullptr;
    }
    // EGL_NONE ends the list. configCount stays 0 when nothing matches, and the context is then
    // created without a config. No EGL surface is made here, so the pixel format comes from the
    // renderbuffers.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configCount);
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, configCount > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        Log::Error("[OffscreenContext] Could not create an OpenGL 3.3 core context (error 0x", std::hex, eglGetError(),
                   ")");
        eglTerminate(display);
        return nullptr;
    }
    // From here the destructor releases the context, so the failures below need only return
    // nullptr.
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    result->display = display;
    result->context = context;
    result->width = width;
    result->height = height;
    if (!result->MakeCurrent()) {
        Log::Error("[OffscreenContext] Could not make the context current");
        return nullptr;
    }
    // epoxy encodes the version as major * 10 + minor and reads it from the current context, hence
    // the MakeCurrent above. A driver with 3.1 yields 31, logged as 31 / 10 = 3 and 31 % 10 = 1.
    if (epoxy_gl_version() < 33) {
        Log::Error("[OffscreenContext] OpenGL 3.3 is needed, the driver offers ", epoxy_gl_version() / 10, ".",
                   epoxy_gl_version() % 10);
        return nullptr;
    }
    if (!result->AllocateFramebuffer()) {
        return nullptr;
    }
    return result;
}

OffscreenContext::~OffscreenContext() {
    if (display != nullptr) {
        if (context != nullptr) {
            // The framebuffer's names belong to this context, so it must be current while they are
            // deleted. It is then unbound, because EGL puts off destroying a context that is still
            // current. The thread ends with no current context: other contexts need MakeCurrent
            // before more GL calls.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
            ReleaseFramebuffer();
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
        }
        // eglTerminate is skipped on purpose: Mesa shares one display per process, and terminating it would pull
        // the display out from under other live offscreen contexts (tests create several).
    }
}

bool OffscreenContext::MakeCurrent() {
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
}

void OffscreenContext::Present() {
    glFinish();
}

// A rejected size leaves the old framebuffer untouched. Otherwise the old one goes first, its
// picture with it, and this context stays current. The GL name may change, so ask
// DefaultFramebuffer() again afterwards.
bool OffscreenContext::Resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) {
        Log::Error("[OffscreenContext] Invalid size ", newWidth, "x", newHeight);
        return false;
    }
    MakeCurrent();
    ReleaseFramebuffer();
    width = newWidth;
    height = newHeight;
    return AllocateFramebuffer();
}

// The string belongs to GL and must not be freed; the context has to be current.
const char* OffscreenContext::RendererName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

// Overwrites the three names, so any earlier framebuffer must have been released. Success leaves
// the new one bound. On failure the names are kept for ReleaseFramebuffer to delete.
bool OffscreenContext::AllocateFramebuffer() {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depthStencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    // One packed buffer serves as both depth and stencil.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[OffscreenContext] The offscreen framebuffer is incomplete at ", width, "x", height);
        return false;
    }
    // There is no window to take a viewport from, and new storage does not alter the viewport by
    // itself.
    glViewport(0, 0, width, height);
    return true;
}

// Zeroed names make a second call harmless. Deleting the bound framebuffer returns the binding to
// 0.
void OffscreenContext::ReleaseFramebuffer() {
    if (fbo != 0) {
        glDeleteFramebuffers(1, &fbo);
        fbo = 0;
    }
    if (colorBuffer != 0) {
        glDeleteRenderbuffers(1, &colorBuffer);
        colorBuffer = 0;
    }
    if (depthStencilBuffer != 0) {
        glDeleteRenderbuffers(1, &depthStencilBuffer);
        depthStencilBuffer = 0;
    }
}

} // namespace engine
