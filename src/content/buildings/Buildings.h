#pragma once

namespace fw::content {

/// A template and a shop icon for every row of the building catalogue.
void RegisterBuildings();

}  // namespace fw::content
