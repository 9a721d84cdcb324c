/*
 * Keeps shader values as pairs of an integer key and a vector, and holds one global set of them.
 * KeyOf draws its keys from a single table, so a key fits every set.
 */
#include "engine/render/ShaderValues.h"

#include <map>
#include <string>

namespace fw {

ShaderValues::Key ShaderValues::KeyOf(std::string_view name) {
    static std::map<std::string, Key, std::less<>> keys;
    const auto known = keys.find(name);
    if (known != keys.end()) return known->second;
    // Keys count up from 0 in order of first use, so the third new name gets 2. They can differ
    // between runs and should not be saved.
    return keys.emplace(name, static_cast<Key>(keys.size())).first->second;
}

void ShaderValues::Set(std::string_view name, const Vector4& value) {
    const Key key = KeyOf(name);
    // Replacing a held value keeps each key unique, so Find may stop at its first match.
    for (auto& [known, held] : mValues) {
        if (known != key) continue;
        held = value;
        return;
    }
    mValues.emplace_back(key, value);
}

// The pointer leads into the list, so a Set that adds a value may invalidate it.
const Vector4* ShaderValues::Find(Key key) const {
    for (const auto& [known, value] : mValues) {
        if (known == key) return &value;
    }
    return nullptr;
}

namespace ShaderGlobals {
namespace {
ShaderValues gValues;
}

void SetFloat(std::string_view name, float value) {
    gValues.Set(name, {value, 0, 0, 0});
}

void SetVector(std::string_view name, const Vector4& value) {
    gValues.Set(name, value);
}

void SetColor(std::string_view name, const Color& value) {
    gValues.Set(name, ToVector(value));
}

Vector4 Vector(std::string_view name) {
    const Vector4* value = gValues.Find(ShaderValues::KeyOf(name));
    return value ? *value : Vector4(0);
}

const ShaderValues& All() {
    return gValues;
}

void Reset() {
    // Drops the values only; the keys stay valid.
    gValues = {};
}

}  // namespace ShaderGlobals
}  // namespace fw
