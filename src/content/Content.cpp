#include "content/Content.h"

namespace fw::content {

void RegisterAll() {}

}  // namespace fw::content
