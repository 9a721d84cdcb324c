/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>

namespace fw {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fernwhistle-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace fw
