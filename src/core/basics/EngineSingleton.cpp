/*
 * Completes the waking of a singleton component: it runs the set-up and logs the outcome under the
 * class's readable name.
 */
#include "core/basics/EngineSingleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace fw {
namespace {

/// Without the namespace.
std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    // The result is allocated with malloc, hence the copy and the free below. If demangling fails
    // it is null, and the raw name serves instead.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : mangled;
    std::free(readable);
    // "fw::Test" becomes "Test". Without a colon rfind gives npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void EngineSingletonBase::FinishRegistration(const Component* registered) {
    // Set before OnAwake, or a failure reported there would be overwritten.
    InitSucceed = registered != nullptr;
    if (!registered) return Log::Error("instance is null");
    OnAwake();
    if (InitSucceed) {
        Log::Info("{} Init Succeed.", ClassName(*registered));
    } else {
        Log::Error("{} Init Failed!", ClassName(*registered));
    }
}

}  // namespace fw
