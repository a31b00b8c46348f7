/*
 * Tells from the SDL renderer's name, and for OpenGL from the driver's own renderer text, whether
 * drawing runs on the CPU; whatever cannot be determined counts as no.
 */
#include "platform/DrawsOnTheCpu.h"

#include <string_view>

bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    std::string_view name = info.name;
    if (name == "software") return true;
    if (name.substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Looked up at run time, so this code need not link OpenGL itself.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(kGlRenderer) : nullptr;
    std::string_view gl = text ? reinterpret_cast<const char*>(text) : "";
    return gl.find("llvmpipe") != std::string_view::npos || gl.find("softpipe") != std::string_view::npos ||
           gl.find("SwiftShader") != std::string_view::npos;
}
