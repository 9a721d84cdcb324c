#pragma once

namespace fw::content {

/// What the flying pony collects, and the effect of collecting it.
void RegisterSweets();

}  // namespace fw::content
