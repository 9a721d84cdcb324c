#pragma once

#include "content/dresses/Garment.h"
#include "content/ponies/Breeds.h"

namespace fw::content::pony {

/// The body with its ears, in the breed's colours and markings.
Ref<Look> CoatLook(const Breed& breed);

}  // namespace fw::content::pony
