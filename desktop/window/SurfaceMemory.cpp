/*
 * Finds out once, at construction, how the current surface can tell the age of its pixels, and
 * keeps the answer as a function for `age` to call. EGL is asked first and GLX only if EGL gives
 * no function; with neither, the age stays 0. The entry points are looked up by name in libraries
 * that the process has already loaded. The functions kept hold the display and surface that were
 * current at construction, so a context must be current by then and they answer for that surface
 * alone.
 */
#include "desktop/window/SurfaceMemory.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <array>
#include <string_view>

namespace desktop {
namespace {

/// A library that is loaded already, or null.
void* loaded(const char* name) {
    // `RTLD_NOLOAD` gives null instead of loading the library. A handle found this way counts as a
    // reference, and since it is not closed here, the function pointers taken from it stay valid.
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

template <class Function>
Function* symbol(void* library, const char* name) {
    // A null library gives a null function, so callers need to check only the functions.
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// Compares whole names, so a longer name that merely begins with the wanted one does not match. A
// null list counts as empty.
bool listed(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const auto space = rest.find(' ');
        if (rest.substr(0, space) == name) return true;
        // The last name has no space after it: `substr` then took all that was left, and the empty
        // rest ends the loop.
        rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
    }
    return false;
}

/// A pixel buffer keeps its pixels, since swapping it does nothing. A window surface keeps them when asked,
/// if its configuration allows, or tells how old they are.
std::function<int()> eglAge() {
    void* const egl = loaded("libEGL.so.1");
    const auto currentDisplay = symbol<decltype(eglGetCurrentDisplay)>(egl, "eglGetCurrentDisplay");
    const auto currentSurface = symbol<decltype(eglGetCurrentSurface)>(egl, "eglGetCurrentSurface");
    const auto query = symbol<decltype(eglQuerySurface)>(egl, "eglQuerySurface");
    const auto queryString = symbol<decltype(eglQueryString)>(egl, "eglQueryString");
    const auto setAttribute = symbol<decltype(eglSurfaceAttrib)>(egl, "eglSurfaceAttrib");
    const auto chooseConfig = symbol<decltype(eglChooseConfig)>(egl, "eglChooseConfig");
    const auto configAttribute = symbol<decltype(eglGetConfigAttrib)>(egl, "eglGetConfigAttrib");
    if (!currentDisplay || !currentSurface || !query || !queryString || !setAttribute || !chooseConfig ||
        !configAttribute)
        return nullptr;
    EGLDisplay const display = currentDisplay();
    EGLSurface const surface = currentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return nullptr;

    // Only a pixel buffer has an answer to this.
    constexpr EGLint kUnanswered = -1;
    EGLint largest = kUnanswered;
    // For other kinds of surface EGL leaves the value untouched, so the -1 survives.
    query(display, surface, EGL_LARGEST_PBUFFER, &largest);
    if (largest != kUnanswered) return [] { return 1; };

    if (listed(queryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
        return [=] {
            EGLint age = 0;
            // A failed query counts as 0, which makes the next frame be drawn whole.
            return query(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE ? age : 0;
        };
    }
    EGLint configId = 0;
    EGLint kinds = 0;
    EGLConfig config = nullptr;
    EGLint found = 0;
    query(display, surface, EGL_CONFIG_ID, &configId);
    // When a configuration's ID is given, EGL ignores the other criteria, so this finds just the
    // configuration that the surface was made with.
    const std::array<EGLint, 3> byId{EGL_CONFIG_ID, configId, EGL_NONE};
    const bool preservable = chooseConfig(display, byId.data(), &config, 1, &found) == EGL_TRUE &&
                             found == 1 &&
                             configAttribute(display, config, EGL_SURFACE_TYPE, &kinds) == EGL_TRUE &&
                             (kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0;
    // Once this is granted, a swap leaves the back buffer as it was, so it holds the last frame
    // drawn: age 1.
    if (preservable && setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE)
        return [] { return 1; };
    return nullptr;
}

/// GLX's names, which need no X headers here.
constexpr int kGlxBackBufferAge = 0x20F4;
using GlxCurrentContext = void*();
using GlxCurrentDisplay = void*();
using GlxCurrentDrawable = unsigned long();
using GlxExtensions = const char*(void* display, int screen);
using GlxQueryDrawable = void(void* display, unsigned long drawable, int attribute, unsigned* value);
using XDefaultScreen = int(void* display);

std::function<int()> glxAge() {
    void* const glx = loaded("libGL.so.1");
    void* const x = loaded("libX11.so.6");
    const auto currentContext = symbol<GlxCurrentContext>(glx, "glXGetCurrentContext");
    const auto currentDisplay = symbol<GlxCurrentDisplay>(glx, "glXGetCurrentDisplay");
    const auto currentDrawable = symbol<GlxCurrentDrawable>(glx, "glXGetCurrentDrawable");
    const auto extensions = symbol<GlxExtensions>(glx, "glXQueryExtensionsString");
    const auto queryDrawable = symbol<GlxQueryDrawable>(glx, "glXQueryDrawable");
    const auto defaultScreen = symbol<XDefaultScreen>(x, "XDefaultScreen");
    // `currentContext` is called last, after the test that it was found at all.
    if (!currentContext || !currentDisplay || !currentDrawable || !extensions || !queryDrawable ||
        !defaultScreen || !currentContext())
        return nullptr;
    void* const display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    if (!display || drawable == 0 ||
        !listed(extensions(display, defaultScreen(display)), "GLX_EXT_buffer_age"))
        return nullptr;
    return [=] {
        unsigned age = 0;
        queryDrawable(display, drawable, kGlxBackBufferAge, &age);
        return static_cast<int>(age);
    };
}

}  // namespace

// An empty function converts to false, which is how `eglAge` says that it has no answer, as when
// the current context is not EGL's.
SurfaceMemory::SurfaceMemory() : age_(eglAge()) {
    if (!age_) age_ = glxAge();
}

}  // namespace desktop
