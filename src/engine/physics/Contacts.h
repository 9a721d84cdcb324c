#pragma once

/// Finds what the colliders of bodies and characters touch, and sends the notices.
namespace fw::Contacts {

void Report();
void Clear();

}  // namespace fw::Contacts
