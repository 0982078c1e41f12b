#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include "engine/base/error.h"

namespace engine::detail {
namespace {

/// The version whose headers we were built with: the layout of the structures changes between them.
void* Open(std::string_view name, int majorVersion) {
    void* library = dlopen(fmt::format("lib{}.so.{}", name, majorVersion).c_str(), RTLD_LAZY);
    if (library == nullptr) throw Error("{}", dlerror());
    return library;
}

}  // namespace

void* Ffmpeg::Find(const char* name) {
    // A search also covers what a library depends on: the codecs and the utilities.
    static void* const libraries[] = {Open("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                      Open("swscale", LIBSWSCALE_VERSION_MAJOR)};
    for (void* library : libraries)
        if (void* function = dlsym(library, name)) return function;
    throw Error("FFmpeg has no {}", name);
}

const Ffmpeg& Ffmpeg::Get() {
    static const Ffmpeg functions;
    return functions;
}

}  // namespace engine::detail
