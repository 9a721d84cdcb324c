#pragma once

/// Moves the free rigid bodies. Bullet's world holds only them and the solids near them, and does not
/// exist while there are none.
namespace fw::Simulation {

void Step(float seconds);
/// For when the rules of who meets whom have changed.
void ForgetContacts();
void Clear();

}  // namespace fw::Simulation
