#pragma once

namespace fw::content {

/// Makes every scene, template, model and sound known by its path. Nothing is built until it is asked for.
void RegisterAll();

}  // namespace fw::content
