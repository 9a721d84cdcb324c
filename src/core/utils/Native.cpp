/*
 * Passes links to the host and converts text to and from plain C strings.
 */
#include "core/utils/Native.h"

#include "engine/platform/Host.h"

namespace fw::ToolUtils {

void OpenURL(std::string_view url) {
    Host::OpenLink(url);
}

char* CreateAnsi(std::string_view text) {
    // The extra byte is zeroed by the `()` and ends the copied text.
    char* copy = new char[text.size() + 1]();
    text.copy(copy, text.size());
    return copy;
}

void ReleaseAnsi(char* text) {
    delete[] text;
}

std::string AnsiToStr(const char* text) {
    return text ? text : "";
}

}  // namespace fw::ToolUtils
