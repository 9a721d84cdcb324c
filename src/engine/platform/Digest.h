#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fw {

/// A fingerprint for telling contents apart. It protects nothing against someone who means harm.
std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes);

}  // namespace fw
